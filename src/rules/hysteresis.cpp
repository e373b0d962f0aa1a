/*
 * Clamps stored hysteresis pairs for display and keeps two edited bounds one division apart.
 */
#include "rules/hysteresis.h"

#include <algorithm>
#include <cmath>

namespace kelvio {

HysteresisPair HysteresisScale::opening(HysteresisPair stored) const {
    // A pair of two zeros counts as never set.
    if (stored == HysteresisPair{}) return {-usual, usual};
    const int upper = std::clamp(stored.upper, -bound, bound);
    return {std::clamp(stored.lower, -bound, upper), upper};
}

HysteresisPair HysteresisScale::moved(double lower, double upper) const {
    // In whole hundredths, where the comparisons are exact.
    long low = std::lround(lower * 100), high = std::lround(upper * 100);
    const long floor = -10 * bound, gap = 20 * bound / divisions;
    // On the room scale the gap is 10 hundredths, so 0.3 and 0.2 give 0.1 and 0.2, stored as {1,
    // 2}.
    if (low >= high - gap) {
        if (low >= floor + gap) low = std::max(high - gap, floor);
        high = low + gap;
    }
    const auto inTenths = [](long hundredths) { return static_cast<int>(std::lround(hundredths / 10.0)); };
    return {inTenths(low), inTenths(high)};
}

}  // namespace kelvio
