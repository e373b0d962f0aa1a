#pragma once

#include <QDateTime>
#include <optional>

// The controller's clock as a calendar moment. It knows no time zone, so these moments are all in UTC.
namespace kelvio {

struct S_DATE;

// The years that the two digits of a record can stand for.
inline constexpr int firstYear = 2000;
inline constexpr int lastYear = 2099;

// To the minute. None for a clock that was never received, or that no calendar has.
std::optional<QDateTime> momentOf(const S_DATE& date);
S_DATE recordOf(const QDateTime& moment);

// Where the date editor starts: an invalid clock gives the first minute of `firstYear`.
QDateTime editableMoment(const S_DATE& date);

enum class DateField { Day, Month, Year, Hour, Minute };

// Carries into the other fields; a day that the new month lacks runs on into the next one.
// A step that would leave the years above changes nothing.
QDateTime stepped(const QDateTime& moment, DateField field, int steps);

}  // namespace kelvio
