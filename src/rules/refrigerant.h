#pragma once

namespace kelvio {

// The curves from a pressure to its saturation temperature. The ground-source unit's usual refrigerant boils
// and condenses at different temperatures under one pressure, so each side of its circuit has a curve.
enum class SaturationCurve { GroundSourceHigh = 0, GroundSourceLow = 1, R410A = 2, R134a = 3 };

// The curves from a condensing temperature to its pressure. They differ in the unit that they take.
enum class PressureCurve { R410AFromTenths = 1, R32FromDegrees = 4 };

// Both conversions give tenths, truncated toward zero, and 0 for a curve that is not listed. Nothing is held
// to a physical range: a broken sensor shows as an absurd figure, which stops only at the limits of an int.

// `pressure` in tenths of a bar.
int convertPressionToTemperature(SaturationCurve curve, int pressure);

int convertTemperatureToPression(PressureCurve curve, int temperature);

}  // namespace kelvio
