#include "pages/usine/nameplate.h"

#include "paccom/codes.h"
#include "widgets/number_select.h"

namespace kelvio {

Control* powerSelector(const Text& title, int& power) {
    constexpr int usualPower = 4;
    if (power == 0) power = usualPower;
    return number(title, power, {.min = 2, .max = 100, .display = Display::Int});
}

Control* supplySelector(int& supply) {
    return list("ALIM_MONOTRI"_key, supply,
                {{Supply::SinglePhase, "Mono 1~"}, {Supply::ThreePhase, "Tri 3~"}});
}

}  // namespace kelvio
