#pragma once

#include "pages/kit/page.h"
#include "rules/programme_zoom.h"

namespace kelvio {

// One day of a programme, down to the quarter-hour. Each change is reported at once, so it is kept however
// the editor is left. Sending it is the business of the week's page.
class ProgrammationEditPage final : public Page {
public:
    ProgrammationEditPage(const Context& context, const Text& title, Programme programme, int day,
                          Binding<DayProgramme> dayProg);

private:
    Control* levelButtons();
    Control* hourMarks();
    Control* dayBar(int day);
    Control* zoomButton(Key label, void (ProgrammeZoom::*change)(), bool (ProgrammeZoom::*atLimit)() const);

    // The cells change only by the user's own actions, so a tap always starts from the level that was seen.
    void checkValues();
    void advance(int cell);

    Programme programme_;
    Binding<DayProgramme> dayProg_;
    ProgrammeZoom zoom_;
    std::array<ProgrammeZoom::Cell, ProgrammeZoom::cellCount> cells_;
};

}  // namespace kelvio
