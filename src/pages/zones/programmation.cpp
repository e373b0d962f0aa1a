/*
 * Shows a week as one bar per day, over a layer of unsent changes. Edit, copy and paste work on
 * the selected day and touch only that layer; hoursOf() merges it with the store for the bars, the
 * editor and the final write. Validation puts the merged week in the store, then builds the frame
 * from there.
 */
#include "pages/zones/programmation.h"

#include "pages/kit/kit.h"
#include "pages/zones/programmation_edit.h"
#include "pages/zones/programme_layout.h"
#include "widgets/programmation.h"

namespace kelvio {

ProgrammationPage::ProgrammationPage(const Context& context, const Text& title, Programme programme,
                                     Action validated)
    : Page(context, title), programme_(programme) {
    if (programme_.kind == ProgrammeKind::None) {
        // A stopped zone runs no programme: there is no week to show or to edit.
        setContent(middleColumn({paragraph("PROG_ZONE_ARRETEE"_key, 4)}));
    } else {
        Controls week;
        for (int day = 0; day < daysPerWeek; ++day) week.push_back(dayBar(day));
        week.push_back(new PacBarreGraduation);

        const auto copied = [this] { return copiedDay_.has_value(); };
        // The paste button appears once a day has been copied.
        setBackdrop(programmeLayout(week, {button("EDITER"_key, [this, title] { edit(title); }),
                                           button("COPIER"_key, [this] { copy(); }),
                                           keepingPlace(copied, button("COLLER"_key, [this] { paste(); }))}));
    }

    onValidate([this, validated = std::move(validated)] {
        sendWeek();
        if (validated) validated();
        close();
    });
}

Control* ProgrammationPage::dayBar(int day) {
    const auto look = [this, day] {
        return PacBarreProgrammation::Look{
            .hours = hoursOf(day), .bits = programme_.barBits(store()), .selected = day == currentDay_};
    };
    return new PacBarreProgrammation(PacBarreProgrammation::Form::Week, day, programme_.traits().barPictures,
                                     look, [this, day](int) { currentDay_ = day; });
}

DayProgramme ProgrammationPage::hoursOf(int day) const {
    const WeekProgramme* week = programme_.weekIn(store());
    // A changed day wins over the store; without a week in the store, an unchanged day is blank.
    return changedDays_[day].value_or(week ? (*week)[day] : DayProgramme{});
}

void ProgrammationPage::edit(const Text& title) {
    // The day is fixed here, so the editor's reports keep going to it whatever is selected later.
    const int day = currentDay_;
    const Binding<DayProgramme> hours(
        [this, day] { return hoursOf(day); },
        [this, day](const DayProgramme& edited) { changedDays_[day] = edited; });
    open<ProgrammationEditPage>(title, programme_, day, hours);
}

void ProgrammationPage::copy() {
    copiedDay_ = hoursOf(currentDay_);
    // Moves on to the next day, ready for a paste; after the last day comes the first.
    currentDay_ = (currentDay_ + 1) % daysPerWeek;
}

void ProgrammationPage::paste() {
    // The copied day is kept, so repeated pastes fill successive days.
    changedDays_[currentDay_] = copiedDay_;
    currentDay_ = (currentDay_ + 1) % daysPerWeek;
}

void ProgrammationPage::sendWeek() {
    if (WeekProgramme* week = programme_.weekIn(store())) {
        // Unchanged days are written back with their own value. This must precede the building of
        // the frame, which reads the store.
        for (int day = 0; day < daysPerWeek; ++day) (*week)[day] = hoursOf(day);
    }
    announce();
    if (auto frame = programme_.frame(store(), CONTROL::Write)) send(std::move(*frame));
}

}  // namespace kelvio
