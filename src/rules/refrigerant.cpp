/*
 * Converts between refrigerant pressure and saturation temperature with polynomial fits. The curve
 * selects the coefficients, a threshold picks between two fits where a curve has a pair, and the
 * sum is cut to an int in tenths.
 */
#include "rules/refrigerant.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace kelvio {
namespace {

// Every polynomial lists its coefficients from the constant term up.
struct SaturationFit {
    SaturationCurve curve;
    // The first pressure that uses `high`: with 50, a reading of 49 takes `low` and 50 takes
    // `high`.
    int highFrom;  // tenths of a bar
    std::array<double, 8> low, high;
};

constexpr SaturationFit saturationFits[] = {
    {SaturationCurve::GroundSourceHigh,
     100,
     {-440.89, 20.0314, -0.577171, 0.0157434, -2.89235e-4, 3.21508e-6, -1.93876e-8, 4.84923e-11},
     {-315.126, 8.83384, -0.0548563, 2.80008e-4, -9.57202e-7, 2.04109e-9, -2.44626e-12, 1.25703e-15}},
    {SaturationCurve::GroundSourceLow,
     50,
     {-368.083, 20.4559, -0.732898, 0.030192, -9.45452e-4, 1.90519e-5, -2.14951e-7, 1.023417e-9},
     {-284.147, 10.6022, -0.0915881, 6.57693e-4, -3.18556e-6, 9.64081e-9, -1.63942e-11, 1.19249e-14}},
    {SaturationCurve::R410A,
     50,
     {-525.2, 19.82, -0.7059, 0.0289, -8.989e-4, 1.801e-5, -2.023e-7, 9.6e-10},
     {-433.6, 9.663, -0.0734, 4.492e-4, -1.809e-6, 4.462e-9, -6.091e-12, 3.513e-15}},
    {SaturationCurve::R134a,
     50,
     {-264.2, 21.71, -0.7734, 0.03172, -9.877e-4, 1.98e-5, -2.225e-7, 1.056e-9},
     {-153.8, 10.12, -0.07154, 4.112e-4, -1.564e-6, 3.657e-9, -4.744e-12, 2.603e-15}},
};

// Tenths of a degree to tenths of a bar.
constexpr int r410aWarmFrom = -87;
// Used below -8.7 degrees, the warm fit from there up. At 0 degrees the warm fit leaves its
// constant, 69.84, which gives 69, or 6.9 bar.
constexpr std::array r410aCold{69.84, 0.2512, 3.007e-4, 1.592e-7, 2.815e-11, -2.036e-15};
constexpr std::array r410aWarm{69.84, 0.2512, 3.006e-4, 1.66e-7, 1.677e-11, 2.867e-14};

// Whole degrees to bars.
constexpr std::array r32{9.13255,     0.2605,      0.00316,     1.67946e-5,  3.85638e-8,
                         1.01611e-10, 1.58448e-12, 1.01062e-14, 3.90334e-16, 3.04627e-18};

// Summed from the constant term up: the result is truncated, so another order could move its last digit.
double polynomial(std::span<const double> coefficients, int x) {
    double sum = 0;
    // Powers build up as doubles, so a large reading cannot overflow an int on the way.
    double power = 1;
    for (double coefficient : coefficients) {
        sum += coefficient * power;
        power *= x;
    }
    return sum;
}

// Clamps before the cast, since converting a double outside the range of an int is undefined
// behaviour.
int truncated(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

int convertPressionToTemperature(SaturationCurve curve, int pressure) {
    const auto fit = std::ranges::find(saturationFits, curve, &SaturationFit::curve);
    // 0 is also a possible temperature, so a caller cannot tell an unlisted curve by the result.
    if (fit == std::end(saturationFits)) return 0;
    return truncated(polynomial(pressure < fit->highFrom ? fit->low : fit->high, pressure));
}

int convertTemperatureToPression(PressureCurve curve, int temperature) {
    switch (curve) {
        case PressureCurve::R410AFromTenths:
            return truncated(polynomial(temperature < r410aWarmFrom ? r410aCold : r410aWarm, temperature));
        // Scaled before truncation to keep the tenth: at 0 degrees 9.13255 bar gives 91, where
        // truncating first would give 90.
        case PressureCurve::R32FromDegrees: return truncated(polynomial(r32, temperature) * 10);
    }
    return 0;
}

}  // namespace kelvio
