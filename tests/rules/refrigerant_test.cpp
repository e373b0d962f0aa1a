/*
 * Checks the conversions between pressure and saturation temperature in both directions, first at
 * chosen points and then with inputs far outside the normal range.
 */
#include "rules/refrigerant.h"

#include <gmock/gmock.h>

#include <limits>

namespace kelvio {
namespace {

TEST(Refrigerant, PressureGivesItsSaturationTemperature) {
    using enum SaturationCurve;
    // Neighbouring pressures such as 49 and 50 show that the curve does not jump between them:
    // R410A goes from -92 to -87. Curve 5 gives 0.
    const struct {
        SaturationCurve curve;
        std::vector<std::pair<int, int>> points;
    } cases[] = {
        {GroundSourceHigh, {{0, -440}, {45, -9}, {99, 219}, {100, 222}, {380, 771}}},
        {GroundSourceLow, {{10, -214}, {49, 76}, {50, 82}, {100, 280}, {380, 856}}},
        {R410A, {{-10, -833}, {49, -92}, {50, -87}, {70, 0}, {380, 602}}},
        {R134a, {{30, 89}, {49, 210}, {50, 216}, {380, 983}}},
        {SaturationCurve{5}, {{70, 0}}},
    };
    for (const auto& [curve, points] : cases)
        for (const auto& [pressure, temperature] : points)
            EXPECT_EQ(convertPressionToTemperature(curve, pressure), temperature) << pressure;
}

TEST(Refrigerant, CondensingTemperatureGivesItsPressure) {
    using enum PressureCurve;
    // The curves differ in their input unit: 100 means 10.0 °C for R410AFromTenths, while 40 means
    // 40 °C for R32FromDegrees. The two directions are not exact inverses, as pressure 70 gives 0
    // but temperature 0 gives 69.
    const struct {
        PressureCurve curve;
        int temperature, pressure;
    } cases[] = {
        {R410AFromTenths, -88, 49}, {R410AFromTenths, -87, 50}, {R410AFromTenths, 0, 69},
        {R410AFromTenths, 100, 98}, {R32FromDegrees, 0, 91},    {R32FromDegrees, 40, 258},
        {PressureCurve{2}, 40, 0},
    };
    for (const auto& [curve, temperature, pressure] : cases)
        EXPECT_EQ(convertTemperatureToPression(curve, temperature), pressure) << temperature;
}

TEST(Refrigerant, TheReadingOfABrokenSensorSaturates) {
    using Limits = std::numeric_limits<int>;
    // The curve leaves the range of int here, and the result must stop at the limit. The 327670
    // below is 32767 in tenths.
    EXPECT_EQ(convertPressionToTemperature(SaturationCurve::R410A, 32767), Limits::max());
    EXPECT_EQ(convertPressionToTemperature(SaturationCurve::R410A, -32768), Limits::min());
    EXPECT_EQ(convertTemperatureToPression(PressureCurve::R410AFromTenths, 327670), Limits::max());
    EXPECT_EQ(convertTemperatureToPression(PressureCurve::R32FromDegrees, -32768), Limits::min());
}

}  // namespace
}  // namespace kelvio
