/*
 * Derives the sizes of the screens from the window in one pass. processSize takes the paddings off
 * the two sides first; after that many heights follow the short side, and font sizes mainly the
 * long one. The assignments must keep their order, because later ones read spacing, pictoHeight,
 * topbarHeight and listSelectHeight.
 */
#include "style/pac_theme.h"

#include <algorithm>

namespace kelvio {

void PacThemeSize::processSize(QSizeF window, const QMarginsF& paddings, bool desktop) {
    const double verticalPadding = paddings.top() + paddings.bottom();
    shortSide = std::min(window.width(), window.height()) - verticalPadding;
    longSide = std::max(window.width(), window.height()) - paddings.left() - paddings.right();
    // Factors of `unit` are sizes on a screen 640 wide: with 1280 usable pixels, 15 * unit is 30.
    const double unit = longSide / 640;
    const bool large = desktop && longSide > 1200;

    spacing = shortSide * 5 / 640;
    thumbRadius = shortSide * 16 / 640;
    topbarHeight = titleBarHeight = shortSide * 0.09;
    pictoHeight = shortSide * 0.18;

    listSelectHeight = shortSide * 0.27;
    listSelectWidth = longSide * 0.5 - 2 * spacing;
    listSelectLowerHeight = listSelectLowerWidth = listSelectHeight / 2 - spacing;
    boolSelectLowerHeight = boolSelectLowerWidth = listSelectLowerHeight;

    validButtonWidth = nextButtonWidth = backButtonWidth = sliderTemperatureButtonWidth = 40 * unit;
    validButtonHeight = nextButtonHeight = backButtonHeight = sliderTemperatureButtonHeight = 29 * unit;

    const double programmeHeight = shortSide - topbarHeight - titleBarHeight - 8 * (spacing + 2);
    progBarHeight = (programmeHeight - verticalPadding) / 8;
    progButtonHeight = programmeHeight / 6;

    textFormFieldContainerHeight = shortSide * 0.15;
    if (large) textFormFieldContainerWidth = longSide * 0.3;

    textFormFieldFontSize = listSelectTopFontSize = listSelectBottomFontSize = 15 * unit;
    boolSelectBottomFontSize = 14 * unit;
    titleBarFontSize = topbarHourFontSize = 20 * unit;
    topbarNumberFontSize = 24 * unit;
    topbarDotFontSize = 30 * unit;
    // At 1280 × 720 without paddings the large layout gives 720 * 0.18 / 4 = 32.4, where 15 * unit
    // would give 30.
    buttonFontSize = large ? pictoHeight / 4 : 15 * unit;
}

}  // namespace kelvio
