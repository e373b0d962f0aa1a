#pragma once

#include "pages/kit/page.h"
#include "rules/programme.h"

namespace kelvio {

// The week of one programme. Edited and pasted days stay here until the page is validated, so that the store
// never shows a week that the heat pump does not run; the other days follow the store.
class ProgrammationPage final : public Page {
public:
    // `validated` runs once the week has been sent.
    ProgrammationPage(const Context& context, const Text& title, Programme programme, Action validated = {});

private:
    Control* dayBar(int day);
    DayProgramme hoursOf(int day) const;
    void edit(const Text& title);
    void copy();
    void paste();
    void sendWeek();

    Programme programme_;
    std::array<std::optional<DayProgramme>, daysPerWeek> changedDays_;
    std::optional<DayProgramme> copiedDay_;
    int currentDay_ = DayOfWeek::Monday;
};

}  // namespace kelvio
