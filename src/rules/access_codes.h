#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace kelvio {

struct S_DATE;

// Compares character codes: a stored byte of 1 is not the digit "1".
bool matchesStoredCode(const QString& typed, std::span<const std::uint8_t> stored);

// The factory code is stored nowhere. It is the first four characters of the day of the month plus `offset`,
// followed by the year plus the month; on a day that gives fewer than four, nothing matches.
bool matchesFactoryCode(const QString& typed, const S_DATE& today, int offset);

}  // namespace kelvio
