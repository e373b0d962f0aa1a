/*
 * Writes numbers and record texts for the screens, and puts texts back into records. fitsBytes()
 * is to be asked before storeText(), which keeps only the low byte of each character.
 */
#include "rules/format.h"

#include <algorithm>
#include <cmath>

namespace kelvio {

QString tenths(std::int64_t value) {
    // The sign is taken first because -5 / 10 is 0 and would lose it.
    const QString sign = value < 0 ? "-" : "";
    return sign + decimal(std::abs(value / 10)) + '.' + decimal(std::abs(value % 10));
}

QString decimal(std::int64_t value) {
    return QString::number(static_cast<qlonglong>(value));
}

QString twoDigits(int value) {
    return decimal(value).rightJustified(2, '0');
}

QString fixed(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    const double rounded = std::round(value * scale) / scale;
    // Rounding -0.04 to one decimal gives a negative zero, which equals 0 and is replaced here.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString shownText(std::span<const std::uint8_t> bytes) {
    QString text;
    for (const std::uint8_t byte : bytes) text += QChar(byte == 0 ? u' ' : char16_t{byte});
    return text.trimmed();
}

bool fitsBytes(const QString& text) {
    return std::ranges::all_of(text, [](QChar character) { return character.unicode() <= 0xFF; });
}

void storeText(std::span<std::uint8_t> field, const QString& text) {
    for (qsizetype i = 0; i < std::ssize(field); ++i) field[i] = i < text.size() ? text[i].cell() : 0;
}

}  // namespace kelvio
