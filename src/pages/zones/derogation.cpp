/*
 * Edits a temporary override on local copies of the store's values. load() picks the record that
 * matches the type, the controls change the copies, and only a validation writes them back through
 * save(), which also sends the matching frame. Leaving the page any other way therefore changes
 * nothing in the store.
 */
#include "pages/zones/derogation.h"

#include "pages/kit/kit.h"

namespace kelvio {
namespace {

constexpr int warmestRoom = 30;  // °C

}  // namespace

Derogation::Derogation(const Context& context, int zone, OverrideKind type, Report<bool> callback)
    : Page(context, type == OverrideKind::Ecs ? "CYCLE_ECS"_key : "DEROGATION"_key),
      zone_(zone),
      type_(type) {
    load();
    if (type == OverrideKind::Ecs) {
        setContent(middleColumn({yesNo("DEROGATION_CYCLE"_key, active_, NoFirst)}));
    } else {
        const bool water = type == OverrideKind::ExtChaud;
        // A water set-point is bounded by the limit held in the store, which is read at each call;
        // a room by the fixed one.
        const auto warmest = [this, water] {
            return water ? store().sModele_PAC_III.u8ThermoMaxPac : warmestRoom;
        };
        // The set-point is stored in tenths and edited in degrees, so a stored 215 is 21.5 °C. A
        // duration runs from half an hour to twelve hours.
        setContent(columns(
            {yesNo("DEROGATION_ACTIVATION"_key, active_, NoFirst)},
            {number("DEROGATION_DUREE"_key, duration_, {.min = 30, .max = 720, .display = Display::Duration}),
             number(water ? "DEROGATION_EAU"_key : "DEROGATION_CONSIGNE"_key, inTenths(setPoint_),
                    {.min = 7, .max = warmest, .pas = 0.1, .display = Display::Decimal, .addText = "°C"})}));
    }

    // save() comes first, so the store already holds the new state when the callback runs. The
    // callback may be empty.
    onValidate([this, callback = std::move(callback)] {
        save();
        if (callback) callback(active_);
        close();
    });
}

void Derogation::load() {
    if (type_ == OverrideKind::Ecs) {
        active_ = store().sMode_ECS_III.Exception == ModeException::Override;
    } else if (type_ == OverrideKind::ExtChaud) {
        const S_MODE_REG_EXT& mode = store().sMode_RegulExt_III;
        active_ = mode.Exception == ModeException::Override;
        duration_ = mode.u16Time_RegExt_Sablier;
        setPoint_ = mode.i16Consigne_Eau_Sablier;
    } else {
        const S_MODE_ZX& mode = store().sMode_Zx_III[zone_];
        const int secondsLeft = store().zoneStatus(zone_).u16CTime_Sablier;
        active_ = mode.Exception == ModeException::Override;
        // A running override shows the time it has left, rounded down to the minute: 5430 seconds
        // give 90. Otherwise the duration last set is shown.
        duration_ = secondsLeft > 0 ? secondsLeft / 60 : mode.u16Time_Sablier;
        // Both sides are in tenths, so the cap is 300.
        setPoint_ = std::min(mode.i16Consigne_Tint_Sablier, warmestRoom * 10);
    }
}

// The duration and the set-point are kept even when the override ends.
void Derogation::save() {
    const int exception = active_ ? ModeException::Override : ModeException::None;
    if (type_ == OverrideKind::Ecs) {
        store().sMode_ECS_III.Exception = exception;
        announceAndSend<C_USER_ECS>();
    } else if (type_ == OverrideKind::ExtChaud) {
        S_MODE_REG_EXT& mode = store().sMode_RegulExt_III;
        mode.Exception = exception;
        mode.u16Time_RegExt_Sablier = duration_;
        mode.i16Consigne_Eau_Sablier = setPoint_;
        announceAndSend<C_USER_REG_EXT>();
    } else {
        S_MODE_ZX& mode = store().sMode_Zx_III[zone_];
        mode.Exception = exception;
        mode.u16Time_Sablier = duration_;
        mode.i16Consigne_Tint_Sablier = setPoint_;
        // The frame numbers zones from 1, while `zone_` indexes the array from 0.
        announceAndSend<C_USER_Z>(zone_ + 1);
    }
}

}  // namespace kelvio
