/*
 * Reads the embedded screen's margins from the preferences and limits each to a quarter of the
 * window along its axis.
 */
#include "style/screen_paddings.h"

#include <algorithm>

#include "platform/console.h"
#include "services/config.h"
#include "services/preferences_service.h"

namespace kelvio {

void ScreenPaddings::load(const Config& config, const PreferencesService& preferences, QSize window) {
    *this = {};
    // The reset comes before this return, so a second load on a desktop drops earlier margins.
    if (!config.isEmbedded()) return;
    const auto saved = [&preferences](PreferenceKey<double> key, int extent) {
        return boundedMargin(preferences.getValue(key).value_or(0), extent);
    };
    top = saved(preference::paddingTop, window.height());
    bottom = saved(preference::paddingBottom, window.height());
    right = saved(preference::paddingRight, window.width());
    left = saved(preference::paddingLeft, window.width());
    printLine("paddingTop " + QString::number(top));
}

// Integer division: 480 pixels allow 120. A negative extent counts as 0, which keeps the bounds of
// std::clamp in boundedMargin in order.
int maximumMargin(int extent) {
    return std::max(extent, 0) / 4;
}

double boundedMargin(double margin, int extent) {
    return std::clamp(margin, 0.0, double(maximumMargin(extent)));
}

}  // namespace kelvio
