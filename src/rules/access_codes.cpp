/*
 * Checks a typed code against stored bytes or against one computed from the date.
 */
#include "rules/access_codes.h"

#include <algorithm>

#include "paccom/records/date.h"
#include "rules/format.h"

namespace kelvio {

bool matchesStoredCode(const QString& typed, std::span<const std::uint8_t> stored) {
    return std::ranges::equal(typed, stored,
                              [](QChar character, std::uint8_t byte) { return character.unicode() == byte; });
}

bool matchesFactoryCode(const QString& typed, const S_DATE& today, int offset) {
    constexpr int length = 4;
    // Day 3 with offset 10, Year 20 and Month 2 gives "13" + "22", so "1322" matches.
    const QString code = decimal(std::int64_t{today.Date} + offset) + decimal(today.Year + today.Month);
    return typed.size() == length && code.startsWith(typed);
}

}  // namespace kelvio
