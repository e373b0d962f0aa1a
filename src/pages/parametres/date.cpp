/*
 * Edits a date and time in edited_, a local copy taken from the controller's clock, and asks for
 * confirmation before anything is sent. The step buttons replace edited_, and the labels read it
 * through functions, so they follow each step. Validating hands the moment to a yes/no page, which
 * writes it to the store and sends it on a yes.
 */
#include "pages/parametres/date.h"

#include "pages/kit/kit.h"
#include "pages/parametres/parametres_page.h"
#include "pages/parametres/step_button.h"
#include "rules/calendar.h"

namespace kelvio {
namespace {

// The editor has a grid of its own: the date above the time, each a picture and its step columns.
constexpr QSizeF editorGrid(240, 180);
// Two rows fill the grid's height of 180: the first spans 0 to 84, the second 96 to 180, with 12
// between them. A change here must keep to that sum.
constexpr double rowPitch = 96;
constexpr double rowHeight = 84;

QRectF pictureArea(int row) {
    return {0, row * rowPitch, rowHeight, rowHeight};
}

QRectF columnArea(int row, int column) {
    // Columns are 36 wide and start every 52 units, right of the picture. Column 2 runs from 204
    // to 240, the grid's right edge.
    return {100 + column * 52.0, row * rowPitch + 3, 36, rowHeight - 6};
}

QRectF separatorAfter(int row, int column) {
    // Centred in the gap of 16 between two columns: after column 0, which ends at 136, it spans
    // 138 to 150, and column 1 starts at 152.
    return {columnArea(row, column).right() + 2, row * rowPitch, 12, rowHeight};
}

}  // namespace

Date::Date(const Context& context)
    : Page(context, "DATE_HEURE"_key), edited_(editableMoment(store().cyclRegT1.sDate)) {
    using enum DateField;
    // Takes a pointer to the record's field, so one lambda serves day, month, hours and minutes.
    // The year has its own text below because it is not cut to two digits.
    const auto digits = [this](int S_DATE::*field) -> Text {
        return [this, field] { return twoDigits(recordOf(edited_).*field); };
    };
    const Text year = [this] { return decimal(recordOf(edited_).Year); };

    Board* editor =
        (new Board(editorGrid))
            ->place(pictureArea(0), calendar())
            ->place(columnArea(0, 0), stepColumn("DATE_JOUR"_key, Day, digits(&S_DATE::Date)))
            ->place(separatorAfter(0, 0), picture("date_separator"))
            ->place(columnArea(0, 1), stepColumn("DATE_MOIS"_key, Month, digits(&S_DATE::Month)))
            ->place(separatorAfter(0, 1), picture("date_separator"))
            ->place(columnArea(0, 2), stepColumn("DATE_ANNEE"_key, Year, year))
            ->place(pictureArea(1), picture("date_clock"))
            ->place(columnArea(1, 0), stepColumn("DATE_HEURES"_key, Hour, digits(&S_DATE::Hours)))
            ->place(separatorAfter(1, 0), picture("hour_separator"))
            ->place(columnArea(1, 1), stepColumn("DATE_MINUTES"_key, Minute, digits(&S_DATE::Minutes)));
    setContent(padded((new Board)->place([](const QRectF& room) { return fitted(editorGrid, room); }, editor),
                      spacings(2)));
    setFooter(label("MESSAGE_DATE_HEURE_AUTO"_key, {.maxLines = 3}));
    onValidate([this] { open<DateValidation>(edited_); });
}

Control* Date::calendar() {
    const LabelStyle small{.size = ofHeight(0.045)};
    return (new Board(QSizeF(60, 60)))
        ->fill(picture("date_calendar"))
        ->place(QRectF(4, 5, 52, 15), label([this] { return decimal(edited_.date().year()); }, small))
        ->place(QRectF(4, 22, 52, 22), label([this] { return decimal(edited_.date().day()); },
                                             {.size = ofHeight(0.09), .bold = true}))
        ->place(QRectF(4, 44, 52, 13), label([this] { return monthName(edited_.date().month()); }, small));
}

Control* Date::stepColumn(Key name, DateField field, const Text& value) {
    const auto step = [this, field](int steps) {
        return [this, field, steps] { edited_ = stepped(edited_, field, steps); };
    };
    // Three equal cells: plus, value, minus. The buttons get no held step, so holding one does not
    // repeat it.
    return (new Board(QSizeF(1, 3)))
        ->place(QRectF(0, 0, 1, 1), new StepButton("date_plus", "AUGMENTER"_key, step(+1)))
        ->place(QRectF(0, 1, 1, 1), label(value, {.size = ofHeight(0.065)}))
        ->place(QRectF(0, 2, 1, 1), new StepButton("date_moins", "DIMINUER"_key, step(-1)))
        ->named(name)
        ->described(value);
}

DateValidation::DateValidation(const Context& context, const QDateTime& date)
    : YesNoPage(context, {"DATE_HEURE"_key, "DATE_HEURE_TEXTE"_key, "DATE_HEURE_VALIDATION"_key}) {
    // The moment is captured by value, so the one confirmed is the one that was handed over,
    // whatever happens to the editor beneath.
    onValidate([this, date] {
        if (answer()) {
            // Written before the announcement, so that whoever reacts to it finds the new moment
            // in the store. On a no, the store is left alone.
            store().sDate_Mise_Heure = recordOf(date);
            announceAndSend<C_USER_DATE>();
        }
        open<ParametresPage>();
    });
}

}  // namespace kelvio
