#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/text.h"

// What the energy charts show of the histories and counters that the controller keeps.
namespace kelvio {

struct PacValues;
struct S_DATE;

// clang-format off
namespace EnergyUse { enum : int { Total, Heating, Cooling, HotWater, Pool, Count }; }
namespace EnergyPeriod { enum : int { Months, Days, Hours }; }
namespace EnergySpan { enum : int { SinceCommissioning, ThisYear, Partial }; }
// clang-format on

// The next multiple of 10 above the largest value or, from 100 on, of 100.
std::int64_t energyScale(std::int64_t largest);

struct EnergyBars {
    std::vector<int> values;  // the oldest first; Wh for hours, else kWh
    std::int64_t scale = 0;

    bool operator==(const EnergyBars&) const = default;
};

int barCount(int period);
EnergyBars energyBars(const PacValues& store, bool consumed, int period, int use);

// The month, day or hour of a bar; the last bar is the current one. Blank while the clock is invalid.
Text barLabel(const S_DATE& now, int period, int bar);

struct EnergyCounters {
    std::array<std::int64_t, EnergyUse::Count> kWh{};
    QString since;  // "7/3/2022"

    std::int64_t scale() const { return energyScale(kWh[EnergyUse::Total]); }
    bool operator==(const EnergyCounters&) const = default;
};

EnergyCounters energyCounters(const PacValues& store, bool consumed, int span);

}  // namespace kelvio
