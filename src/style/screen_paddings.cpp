#include "style/screen_paddings.h"

#include "platform/console.h"
#include "services/config.h"
#include "services/preferences_service.h"

namespace kelvio {

void ScreenPaddings::load(const Config& config, const PreferencesService& preferences) {
    *this = {};
    if (!config.isEmbedded()) return;
    top = preferences.getValue(preference::paddingTop).value_or(0);
    bottom = preferences.getValue(preference::paddingBottom).value_or(0);
    right = preferences.getValue(preference::paddingRight).value_or(0);
    left = preferences.getValue(preference::paddingLeft).value_or(0);
    printLine("paddingTop " + QString::number(top));
}

}  // namespace kelvio
