/*
 * Advances a pump-down by one turn from the low pressure and the compressor status; the caller
 * keeps the step and passes back the `next` it was given.
 */
#include "rules/pump_down.h"

#include <algorithm>

#include "paccom/pac_values.h"

namespace kelvio {
namespace {

// Low pressures, in tenths of a bar.
constexpr int emptyBelow = -3;
constexpr int tightUpTo = 10;  // above it, refrigerant has flowed back
constexpr int vacuum = -10;

}  // namespace

PumpDownTurn pumpDownTurn(PumpDownStep step, const PacValues& values) {
    using enum PumpDownStep;
    const int lowPressure = values.i16In_Pression_BP410;
    if (step == Stopped) return {PumpDownOrder::Stop, Stopped};
    // At -3 pumping goes on; at -4 the next step is Settling, though this turn still orders Pump.
    if (step == Pumping) return {PumpDownOrder::Pump, lowPressure < emptyBelow ? Settling : Pumping};
    // Done and Failed leave here unchanged, as does Settling until the compressor status is 0.
    if (step != Settling || values.sStatut_Compresseur.u5Statut != 0) return {PumpDownOrder::None, step};
    if (lowPressure <= tightUpTo) return {PumpDownOrder::Stop, Done};
    return {PumpDownOrder::None, Failed};
}

double pumpDownGaugeLevel(int lowPressure) {
    constexpr double unitsPerTenth = 0.75, fullWidth = 160;
    return std::clamp((lowPressure - vacuum) * unitsPerTenth / fullWidth, 0.0, 1.0);
}

}  // namespace kelvio
