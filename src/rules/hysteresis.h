#pragma once

namespace kelvio {

// How far a temperature may stray below and above its set-point, in tenths of a degree.
struct HysteresisPair {
    int lower = 0, upper = 0;

    bool operator==(const HysteresisPair&) const = default;
};

// What may be chosen for one probe, in tenths.
struct HysteresisScale {
    static constexpr int divisions = 40;

    int bound;  // on either side of the set-point
    int usual;  // likewise, for a pair that was never set

    // A stored pair, brought within the bounds and into order.
    HysteresisPair opening(HysteresisPair stored) const;
    // Two temperatures in °C, kept one division apart: the lower one gives way while it has room.
    HysteresisPair moved(double lower, double upper) const;
};

inline constexpr HysteresisScale roomHysteresis{.bound = 20, .usual = 3};
inline constexpr HysteresisScale wideHysteresis{.bound = 40, .usual = 10};

}  // namespace kelvio
