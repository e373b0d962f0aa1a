/*
 * Checks that escaped() turns control and direction-changing characters into visible codes and
 * leaves printable text alone, accents and backslashes included.
 */
#include <gtest/gtest.h>

#include "platform/console.h"

namespace kelvio {
namespace {

TEST(Console, TextFromOutsideStaysOnItsLine) {
    // Escaped codes up to 0xFF get two hex digits, larger ones four; newline, return and tab get
    // their short forms.
    const std::pair<QString, QString> cases[]{
        {"AB12-é€ \\n", "AB12-é€ \\n"},
        {"1234\n\x1B[2J5678", "1234\\n\\x1b[2J5678"},
        {"a\rb\tc", "a\\rb\\tc"},
        {QString::fromLatin1("\0\x7F\x85", 3), "\\x00\\x7f\\x85"},
        {"x\u202Ey\u2028z", "x\\u202ey\\u2028z"},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(escaped(text), line) << qPrintable(line);
}

}  // namespace
}  // namespace kelvio
