/*
 * Checks how numbers become text and how a text goes through a fixed-size byte field.
 */
#include "rules/format.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace kelvio {
namespace {

TEST(Format, NumbersKeepTheirSignAndTheirDecimals) {
    EXPECT_EQ(tenths(215), "21.5");
    EXPECT_EQ(tenths(200), "20.0");
    // Integer division of -5 by 10 gives 0, which would lose the sign.
    EXPECT_EQ(tenths(-5), "-0.5");
    EXPECT_EQ(tenths(-52), "-5.2");
    EXPECT_EQ(fixed(64.5, 0), "65");
    EXPECT_EQ(fixed(-0.04, 1), "0.0");
}

TEST(Format, RecordTextsArePaddedCutAndTrimmed) {
    std::array<std::uint8_t, 5> field{1, 1, 1, 1, 1};
    // The field starts full of 1s, so the final 0 proves that the tail is overwritten.
    storeText(field, " Été");
    EXPECT_THAT(field, testing::ElementsAre(' ', 0xC9, 't', 0xE9, 0));
    EXPECT_EQ(shownText(field), "Été");
    storeText(field, "Cuisine");
    EXPECT_EQ(shownText(field), "Cuisi");
    EXPECT_TRUE(fitsBytes("é"));
    EXPECT_FALSE(fitsBytes("€"));
}

}  // namespace
}  // namespace kelvio
