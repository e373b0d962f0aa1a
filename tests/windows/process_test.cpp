/*
 * Compares WideToUtf8 with a table of characters that take one to four bytes, then with empty,
 * null and ill-formed input. A lone surrogate empties the whole result, even the letters around
 * it.
 */
#include "runner/windows/process.h"

#include <gtest/gtest.h>

namespace kelvio {
namespace {

TEST(WideToUtf8, ConvertsValidTextAndEmptiesTheRest) {
    const struct {
        const wchar_t* wide;
        std::string utf8;
    } cases[] = {
        {L"zone 1", "zone 1"},
        {L"\x00E9", "\xC3\xA9"},
        {L"\x20AC", "\xE2\x82\xAC"},
        {L"\xD83D\xDD25", "\xF0\x9F\x94\xA5"},
        {L"", ""},
        {nullptr, ""},
        {L"z\xD83Dz", ""},  // half a surrogate pair
        {L"\xDD25", ""},
    };
    for (const auto& [wide, utf8] : cases) EXPECT_EQ(WideToUtf8(wide), utf8);
}

}  // namespace
}  // namespace kelvio
