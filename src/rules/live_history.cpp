/*
 * Turns the heat pump's ring buffers into series and scales for the history graph. liveHistory
 * rotates each ring into time order, trims the temperatures up to their first sample, and derives
 * the scales from what is left. Each temperature series is trimmed on its own, so lengths may
 * differ, but the last elements belong to the same moment.
 */
#include "rules/live_history.h"

#include <algorithm>

#include "paccom/pac_values.h"

namespace kelvio {
namespace {

using Samples = LiveHistory::Samples;
using Ring = S_PARAM_TPS_REEL;

constexpr int headroom = 5;  // degrees above the spread of the outdoor and room samples

// ring.indice is the slot of the oldest sample: with indice 2, slots a b c d become c d a b.
Samples inTimeOrder(const Ring& ring, const Ring::Series& series) {
    Samples samples(series.size());
    std::ranges::rotate_copy(series, series.begin() + ring.indice, samples.begin());
    return samples;
}

bool isSample(int value) {
    return value != Ring::noSample;
}

// From the oldest sample on. A slot without a sample after it keeps its place, so that every sample keeps
// its age.
Samples temperatures(const Ring& ring, const Ring::Series& series) {
    Samples samples = inTimeOrder(ring, series);
    // A series without any sample is erased whole and comes out empty.
    samples.erase(samples.begin(), std::ranges::find_if(samples, isSample));
    return samples;
}

// Of the slots that hold a sample, of which there is one at least.
auto extremes(Samples samples) {
    std::erase(samples, Ring::noSample);
    return std::ranges::minmax(samples);
}

Samples joined(Samples first, const Samples& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Division truncates toward zero, which would leave a negative minimum below its scale.
int lowerBound(int minimum) {
    return minimum / 10 - (minimum < 0 ? 1 : 0);
}

// From -25 to 83 tenths the scale is -3 to 13: (30 + 83 + 25) / 10, truncated.
TemperatureScale outdoorScale(const Samples& samples) {
    const auto [min, max] = extremes(samples);
    return {lowerBound(min), ((min / 10 + headroom) * 10 + max - min) / 10};
}

TemperatureScale roomScale(const Samples& samples) {
    if (samples.empty()) return {};
    const auto [min, max] = extremes(samples);
    // Samples from 185 to 214 tenths give 18 to 26.
    return {lowerBound(min), lowerBound(min) + max / 10 - min / 10 + headroom};
}

TemperatureScale waterScale(const Samples& samples) {
    if (samples.empty()) return {};
    const auto [min, max] = extremes(samples);
    return {lowerBound(min), max / 10 + 1};
}

}  // namespace

// Both bounds are inside the scale. On 18 to 26, 220 tenths gives 40 / 80, or 0.5.
std::optional<double> TemperatureScale::levelOf(int tenths) const {
    if (upper <= lower || tenths < lower * 10 || tenths > upper * 10) return std::nullopt;
    return (tenths - lower * 10) / (10.0 * (upper - lower));
}

LiveHistory liveHistory(const PacValues& store) {
    const Ring& ring = store.sParamTpsReel;
    const int zones = store.sOption_PAC_III.sZone;
    LiveHistory history{.outdoor = temperatures(ring, ring.tabText),
                        .bufferTank = store.sParam_PAC_III.TypeRegul >= RegulationType::BufferMultiZone,
                        .zone1 = (zones & 0b01) != 0,
                        .zone2 = (zones & 0b10) != 0,
                        .hotWater = inTimeOrder(ring, ring.tabPwRelec),
                        .backup = inTimeOrder(ring, ring.tabAppoint),
                        .state = inTimeOrder(ring, ring.tabSMode)};
    // outdoorScale needs at least one sample, so this return must come before it.
    if (history.outdoor.empty()) return history;

    history.flow = temperatures(ring, ring.tabTeauDepart);
    history.waterReturn = temperatures(ring, ring.tabTeauRetour);
    if (history.bufferTank || history.zone1) history.first = temperatures(ring, ring.tabZone1);
    if (history.zone2) history.second = temperatures(ring, ring.tabZone2);

    history.outdoorScale = outdoorScale(history.outdoor);
    history.roomScale = roomScale(history.bufferTank ? history.first : joined(history.first, history.second));
    history.waterScale = waterScale(joined(history.flow, history.waterReturn));
    return history;
}

void resetLiveHistory(PacValues& store) {
    for (Ring::Series* series : store.sParamTpsReel.series()) series->fill(0);
}

}  // namespace kelvio
