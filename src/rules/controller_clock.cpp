/*
 * Converts between the controller's date record and a UTC QDateTime, and steps one field of such a
 * moment. Both the conversion from a record and a step pass through fitsRecord, which keeps the
 * year within two digits.
 */
#include "rules/controller_clock.h"

#include "paccom/records/date.h"

namespace kelvio {
namespace {

bool fitsRecord(const QDate& day) {
    return day.year() >= firstYear && day.year() <= lastYear;
}

QDateTime monthsLater(const QDateTime& moment, int months) {
    // addMonths alone would shorten 31 January to the end of February. Counting from the first of
    // the month instead, 31 January 2021 becomes 1 February plus 30 days, 3 March.
    const int daysIntoMonth = moment.date().day() - 1;
    return moment.addDays(-daysIntoMonth).addMonths(months).addDays(daysIntoMonth);
}

QDateTime moved(const QDateTime& moment, DateField field, int steps) {
    switch (field) {
        case DateField::Day: return moment.addDays(steps);
        case DateField::Month: return monthsLater(moment, steps);
        case DateField::Year: return monthsLater(moment, steps * 12);
        case DateField::Hour: return moment.addSecs(steps * 3600);
        case DateField::Minute: return moment.addSecs(steps * 60);
    }
    Q_UNREACHABLE();
}

}  // namespace

std::optional<QDateTime> momentOf(const S_DATE& date) {
    const QDate day(firstYear + date.Year, date.Month, date.Date);
    const QTime time(date.Hours, date.Minutes);
    // A Year of 100 makes a valid date in 2100, so the range needs its own test.
    if (!day.isValid() || !fitsRecord(day) || !time.isValid()) return std::nullopt;
    return QDateTime(day, time, Qt::UTC);
}

S_DATE recordOf(const QDateTime& moment) {
    return {.Year = moment.date().year() - firstYear,
            .Month = moment.date().month(),
            .Date = moment.date().day(),
            .Hours = moment.time().hour(),
            .Minutes = moment.time().minute()};
}

QDateTime editableMoment(const S_DATE& date) {
    return momentOf(date).value_or(QDate(firstYear, 1, 1).startOfDay(Qt::UTC));
}

QDateTime stepped(const QDateTime& moment, DateField field, int steps) {
    const QDateTime result = moved(moment, field, steps);
    // The check follows the move because even a minute can carry into another year.
    return fitsRecord(result.date()) ? result : moment;
}

}  // namespace kelvio
