#pragma once

#include <optional>
#include <vector>

namespace kelvio {

struct PacValues;

// Whole degrees.
struct TemperatureScale {
    int lower = 0, upper = 0;

    // From 0 at the lower bound to 1 at the upper. None outside the scale, or when it has no height.
    std::optional<double> levelOf(int tenths) const;
    bool operator==(const TemperatureScale&) const = default;
};

// The last hour as the history graph draws it.
struct LiveHistory {
    // The oldest first, in tenths. The temperatures start at their oldest sample; a slot after it that
    // holds none has `S_PARAM_TPS_REEL::noSample`.
    using Samples = std::vector<int>;

    // Without an outdoor sample there are no temperatures at all, and no scales.
    Samples outdoor, flow, waterReturn;
    Samples first, second;  // zone 1 or the buffer tank, and zone 2; empty when not installed
    TemperatureScale outdoorScale, roomScale, waterScale;
    bool bufferTank = false, zone1 = false, zone2 = false;

    // These keep every slot of the ring, the newest last.
    Samples hotWater, backup, state;

    bool operator==(const LiveHistory&) const = default;
};

LiveHistory liveHistory(const PacValues& store);

// Writes zeros, which are drawn as such until new samples replace them.
void resetLiveHistory(PacValues& store);

}  // namespace kelvio
