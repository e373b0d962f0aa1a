/*
 * Edits the lower and upper hysteresis around a set-point, with a range slider laid over a chart.
 * One page serves five probes: fields() picks the pair in the store and command() the frame that
 * carries it. The slider moves pair_, a copy, and validation writes it back.
 */
#include "pages/installation/hysteresis.h"

#include "pages/kit/chart.h"
#include "pages/kit/kit.h"
#include "rules/installation.h"
#include "widgets/slider_hysteresis.h"

namespace kelvio {
namespace {

constexpr double reach = 200;  // of the axis on either side of the set-point, on the grid
constexpr double axisY = 167;

}  // namespace

// fields() reads probe_ and entry_, and opening() needs scale_, so these must be initialised
// before pair_.
HysteresisPage::HysteresisPage(const Context& context, const Text& title, HysteresisOf probe, int entry)
    : Page(context, title),
      probe_(probe),
      entry_(entry),
      scale_(probe == HysteresisOf::Room ? roomHysteresis : wideHysteresis),
      pair_(scale_.opening({fields().first, fields().second})) {
    setBackdrop(chart());
    onValidate([this] {
        // fields() returns references, so this assignment writes into the store's own record.
        fields() = std::pair(pair_.lower, pair_.upper);
        // A room's pair belongs to a working entry, which is committed before command() builds the
        // frame from the store.
        if (probe_ == HysteresisOf::Room) commitEntry(store(), entry_);
        announce();
        send(command());
        close();
    });
}

Control* HysteresisPage::chart() {
    auto* board = new Chart("Planche_Graphique_Hysteresis");
    const double centre = getHorizontalCenter();
    board->caption({centre - reach / 2, 84}, "HYSTERESIS_ECART_BAS"_key, 140);
    board->caption({centre, 84}, "HYSTERESIS_CONSIGNE"_key, 60);
    board->caption({centre + reach / 2, 84}, "HYSTERESIS_ECART_HAUT"_key, 140);
    // Nine captions, 50 apart. The bound is in tenths of a degree: with a bound of 20, quarter -1
    // stands for -0.5 °C and quarter 2 for +1 °C.
    for (int quarter = -4; quarter <= 4; ++quarter) {
        board->caption({centre + reach * quarter / 4, 204},
                       (quarter > 0 ? "+" : "") + tenths(scale_.bound * quarter / 4) + "°C");
    }

    // The slider works in degrees and pair_ in tenths: 12 is shown as 1.2. Moves pass through the
    // scale, which decides the resulting pair.
    const Binding<Band> band{[this] {
                                 return Band{pair_.lower / 10.0, pair_.upper / 10.0};
                             },
                             [this](Band moved) { pair_ = scale_.moved(moved.lower, moved.upper); }};
    const double bound = scale_.bound / 10.0;
    auto* slider = new RangeSlider("HYSTERESIS_PLAGE"_key, band, -bound, bound, HysteresisScale::divisions);
    slider->layOver(*board, {centre - reach, axisY, 2 * reach, 0});
    return board;
}

std::pair<int&, int&> HysteresisPage::fields() const {
    auto& zone = workingEntry(store(), entry_);
    auto& pac = store().sParam_PAC_III;
    auto& ecs = store().sParam_ECS_III;
    auto& pool = store().sParam_Piscine_III;
    switch (probe_) {
        case HysteresisOf::Room: return {zone.i8HysteresisMoins, zone.i8HysteresisPlus};
        case HysteresisOf::Water: return {pac.i8HysteresisEauMoins, pac.i8HysteresisEauPlus};
        case HysteresisOf::HotWater: return {ecs.i8HysteresisECSMoins, ecs.i8HysteresisECSPlus};
        case HysteresisOf::Outdoor: return {pac.i8HysteresisTextMoins, pac.i8HysteresisTextPlus};
        case HysteresisOf::Pool: return {pool.i8HysteresisEauMoins, pool.i8HysteresisEauPlus};
    }
    Q_UNREACHABLE();
}

// Water and Outdoor share a command because both pairs are in sParam_PAC_III. Zones count from 1
// in SC_PARAM_Z, so entry 0 is sent as zone 1. A new probe needs a case here and in fields(), as
// running past either switch is undefined behaviour.
Frame HysteresisPage::command() const {
    switch (probe_) {
        case HysteresisOf::Room: return SC_PARAM_Z::build(store(), entry_ + 1);
        case HysteresisOf::Water:
        case HysteresisOf::Outdoor: return SC_INSTALL_PARAM::build(store());
        case HysteresisOf::HotWater: return SC_PARAM_ECS::build(store());
        case HysteresisOf::Pool: return SC_PARAM_PISCINE::build(store());
    }
    Q_UNREACHABLE();
}

}  // namespace kelvio
