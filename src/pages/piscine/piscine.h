#pragma once

#include "pages/zones/control_page.h"
#include "services/outstanding_writes.h"
#include "widgets/slider_temperature.h"

namespace kelvio {

// Pool heating. The page reads the records when it opens, after each change made on it and when the heat pump
// answers one.
class Piscine final : public ControlPage {
public:
    explicit Piscine(const Context& context);

private:
    Control* slider(Key name, SliderColor color, int S_MODE_PISCINE::*setPoint, double whenUnset);
    void getTemps();
    void chooseMode(int mode);
    void openProgramme();

    S_MODE_PISCINE shown_;
    bool threeLevels_ = false;
    AnswerWatch answers_;
};

}  // namespace kelvio
