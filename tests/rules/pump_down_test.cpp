/*
 * Checks the order and next step that pumpDownTurn gives for a step, a low pressure and a
 * compressor state, then the gauge level.
 */
#include "rules/pump_down.h"

#include <gmock/gmock.h>

#include "paccom/pac_values.h"

namespace kelvio {
namespace {

TEST(PumpDown, StepsTurnOnThePressureThresholds) {
    using enum PumpDownStep;
    using enum PumpDownOrder;
    // Pumping ends at -4, not at -3. Settling waits while the compressor status is not 0, then 10
    // gives Done and 11 gives Failed.
    const std::tuple<PumpDownStep, int, int, PumpDownTurn> cases[] = {
        {Stopped, -4, 0, {Stop, Stopped}},  {Pumping, -3, 0, {Pump, Pumping}},
        {Pumping, -4, 0, {Pump, Settling}}, {Settling, 10, 0, {Stop, Done}},
        {Settling, 11, 0, {None, Failed}},  {Settling, 10, 1, {None, Settling}},
        {Done, 50, 0, {None, Done}},        {Failed, 0, 0, {None, Failed}}};
    for (const auto& [step, lowPressure, compressor, expected] : cases) {
        PacValues values;
        values.i16In_Pression_BP410 = lowPressure;
        values.sStatut_Compresseur.u5Statut = compressor;
        EXPECT_EQ(pumpDownTurn(step, values), expected) << int(step) << " at " << lowPressure;
    }
}

TEST(PumpDown, GaugeRunsFromAVacuumToTwentyBars) {
    // The width is 7.5 + 0.75 × pressure, held between 0 and 160: 204 would give 160.5.
    for (const auto& [pressure, width] : {std::pair{-11, 0.0}, {0, 7.5}, {203, 159.75}, {204, 160.0}})
        EXPECT_DOUBLE_EQ(pumpDownGaugeLevel(pressure) * 160, width) << pressure;
}

}  // namespace
}  // namespace kelvio
