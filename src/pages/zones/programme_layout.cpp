/*
 * Arranges the rows and buttons of a programme page side by side, with gaps measured from the
 * theme.
 */
#include "pages/zones/programme_layout.h"

#include "widgets/buttons.h"

namespace kelvio {

Control* programmeLayout(const Controls& rows, const Controls& buttons) {
    // This gap keeps the content below the top and title bars.
    const auto bars = [](const PacThemeSize& theme) { return theme.topbarHeight + theme.titleBarHeight; };
    const auto validate = [](const PacThemeSize& theme) { return PacValidButton::sizeIn(theme).height(); };
    Control* left = centered(column(rows)->withGap(0));
    Control* right =
        column({centered(column(buttons)->withGap(spacings(3))), gap(validate)})->withMargins(spacings(2), 0);
    // Weight 4 for the rows against the buttons' single share gives the four fifths.
    return column({gap(bars), row({left->withWeight(4), right})->withGap(0)})->withGap(0);
}

}  // namespace kelvio
