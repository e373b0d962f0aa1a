/*
 * Builds translatable day, month and date texts from the numbers in a date record. Both name
 * lookups go through nameAt, which turns an index outside its table into an empty text.
 */
#include "rules/calendar.h"

#include "paccom/records/date.h"
#include "rules/format.h"

namespace kelvio {
namespace {

constexpr Key days[]{"LUNDI"_key,    "MARDI"_key,  "MERCREDI"_key, "JEUDI"_key,
                     "VENDREDI"_key, "SAMEDI"_key, "DIMANCHE"_key};
constexpr Key months[]{"JANVIER"_key,   "FEVRIER"_key, "MARS"_key,     "AVRIL"_key,
                       "MAI"_key,       "JUIN"_key,    "JUILLET"_key,  "AOUT"_key,
                       "SEPTEMBRE"_key, "OCTOBRE"_key, "NOVEMBRE"_key, "DECEMBRE"_key};

Text nameAt(std::span<const Key> names, int index) {
    return index >= 0 && index < std::ssize(names) ? Text(names[index]) : Text();
}

}  // namespace

Text dayName(int weekDay) {
    return nameAt(days, weekDay);
}

Text monthName(int month) {
    // Months count from 1 and the table from 0: month 2 reads index 1, FEVRIER, and month 0 gives
    // index -1, so an empty text.
    return nameAt(months, month - 1);
}

Text dateLine(const S_DATE& date) {
    return dayName(date.WeekDay) + " " + decimal(date.Date) + " " + monthName(date.Month) + " 20" +
           twoDigits(date.Year);
}

}  // namespace kelvio
