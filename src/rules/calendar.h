#pragma once

#include "rules/text.h"

namespace kelvio {

struct S_DATE;

// Both are empty for a number that is no day of the week (0 is Monday), or no month (1 is January).
Text dayName(int weekDay);
Text monthName(int month);

// "Lundi 3 février 2020"
Text dateLine(const S_DATE& date);

}  // namespace kelvio
