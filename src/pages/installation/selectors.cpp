/*
 * Builds selectors for the installer's pages, which edit the caller's variable directly through a
 * reference or a binding.
 */
#include "pages/installation/selectors.h"

#include "pages/kit/kit.h"

namespace kelvio {

Items itemsInOrder(const std::vector<Text>& texts) {
    Items items;
    // The size is read before the item is added, so the first text gets 0 and the second 1.
    for (const Text& text : texts) items.push_back({static_cast<int>(items.size()), text});
    return items;
}

Control* valveRotationTime(int& seconds) {
    return number("TEMPS_ROTATION_VANNE_DIRECTIONNELLE"_key, seconds,
                  {.min = 20, .max = 240, .display = Display::MinSec});
}

Control* circulatorType(Binding<int> type) {
    return list("TYPE_CIRCULATEUR"_key, std::move(type),
                {{CirculatorType::Controlled, "CIR_PILOTE"_key}, {CirculatorType::Relay, "RELAIS"_key}});
}

// The place in the list is the speed code, so the order must stay: V_100 comes eighth and gives 7,
// which is fullCirculatorSpeed.
Control* circulatorSpeed(int& speed) {
    return list("VALUE"_key, speed,
                itemsInOrder({"PAR_DEFAUT"_key, "V_40"_key, "V_50"_key, "V_60"_key, "V_70"_key, "V_80"_key,
                              "V_90"_key, "V_100"_key}));
}

Control* sideNote(const Text& text, int lines) {
    return column({label(text, {.align = Qt::AlignLeft | Qt::AlignVCenter, .maxLines = lines})})
        ->withMargins(spacings(3), 0)
        ->withHeight(&PacThemeSize::listSelectHeight);
}

}  // namespace kelvio
