/*
 * Runs window sizes through processSize and compares the measures it leaves in the theme's fields
 * with worked values. A theme carries state from one call to the next, so it matters whether a
 * test builds a new one or reuses one.
 */
#include "style/pac_theme.h"

#include <gmock/gmock.h>

namespace kelvio {
namespace {

TEST(Theme, ScalesFromTheShortAndTheLongSideInEitherOrientation) {
    for (const QSizeF window : {QSizeF(640, 480), QSizeF(480, 640)}) {
        PacThemeSize theme;
        theme.processSize(window);
        const std::pair<double, double> sizes[] = {
            {theme.spacing, 3.75},
            {theme.topbarHeight, 43.2},
            {theme.pictoHeight, 86.4},
            {theme.listSelectHeight, 129.6},
            {theme.listSelectWidth, 312.5},
            {theme.boolSelectLowerHeight, 61.05},
            {theme.validButtonHeight, 29},
            {theme.progBarHeight, 43.45},
            {theme.progButtonHeight, 57.9333},
            {theme.textFormFieldContainerHeight, 72},
            {theme.buttonFontSize, 15},
            {theme.thumbRadius, 12},
        };
        for (const auto& [actual, expected] : sizes) EXPECT_NEAR(actual, expected, 1e-3);
    }
}

TEST(Theme, OnlyADesktopWindowWiderThan1200IsLarge) {
    // One theme takes all three calls, because the last check reads a width left by the second.
    PacThemeSize theme;
    theme.processSize({1920, 1080}, {}, false);
    EXPECT_DOUBLE_EQ(theme.buttonFontSize, 45);
    theme.processSize({1920, 1080});
    // 48.6 is 1080 * 0.045, while the 45 above and the 28.125 below are 24/1024 of the long side.
    EXPECT_DOUBLE_EQ(theme.buttonFontSize, 48.6);
    // Exactly 1200 still counts as not large.
    theme.processSize({1200, 700});
    EXPECT_DOUBLE_EQ(theme.buttonFontSize, 28.125);
    EXPECT_DOUBLE_EQ(theme.textFormFieldContainerWidth, 576);  // kept from the large window
}

TEST(Theme, TheEmbeddedMarginsShortenBothSides) {
    PacThemeSize theme;
    theme.processSize({1024, 600}, {20, 20, 10, 10}, false);
    // Each side loses 20 + 10 = 30, so 600 becomes 570 and 1024 becomes 994.
    EXPECT_DOUBLE_EQ(theme.shortSide, 570);
    EXPECT_DOUBLE_EQ(theme.longSide, 994);
    EXPECT_DOUBLE_EQ(theme.progBarHeight, 48.221875);
}

}  // namespace
}  // namespace kelvio
