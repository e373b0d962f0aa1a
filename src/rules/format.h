#pragma once

#include <QString>
#include <cstdint>
#include <span>

// Numbers and texts as the screens write them, whatever the system's locale.
namespace kelvio {

// 215 is "21.5", 200 is "20.0", -5 is "-0.5".
QString tenths(std::int64_t value);

QString decimal(std::int64_t value);

// 7 is "07".
QString twoDigits(int value);

// Halves round away from zero, and there is no "-0".
QString fixed(double value, int decimals);

// A fixed-length text of a record: one character for each byte, NUL as a space, trimmed.
QString shownText(std::span<const std::uint8_t> bytes);

// Whether each character fits the one byte that a record has for it.
bool fitsBytes(const QString& text);

// Writes one byte for each character, cut to the field and padded with NUL.
void storeText(std::span<std::uint8_t> field, const QString& text);

}  // namespace kelvio
