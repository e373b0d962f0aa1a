#pragma once

#include "pages/zones/control_page.h"
#include "services/outstanding_writes.h"

namespace kelvio {

// Domestic hot water. The highlights are read when the page opens, and then follow only what is done from
// here and what the heat pump answers to it.
class ChauffeEau final : public ControlPage {
public:
    explicit ChauffeEau(const Context& context);

private:
    std::vector<MenuTile> tiles();
    Control* sliders();

    void takeHighlights();
    void getTemps();
    Report<bool> highlighting(bool& highlight);
    void chooseMode(int mode);
    void toggleTopUp();
    void changeSetPoint(int& field, int value);

    bool isProg_ = false, isDerogation_ = false, isLegionnel_ = false, isAppoint_ = false;
    int consigne_ = 0, relance_ = 0;  // as shown, in tenths of a degree
    AnswerWatch answers_;
};

}  // namespace kelvio
