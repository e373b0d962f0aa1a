#pragma once

#include <vector>

#include "rules/text.h"

namespace kelvio {

struct PacValues;

// Something that can take part in a holiday.
struct HolidayLine {
    enum class Kind { Zone, Pool, HotWater };

    Kind kind;
    int zone = 0;  // an index; only Kind::Zone has one
    Text name;
    bool ticked = false;
    int setPoint = 0;  // tenths; hot water has none
};

struct Holiday {
    bool active = false;
    int days = 0;
    std::vector<HolidayLine> lines;  // the installed zones, then the pool, then hot water
};

// With defaults for whatever has never been set.
Holiday readHoliday(const PacValues& store);

// A zone that is not ticked loses its exception, even a temporary override.
void writeHoliday(PacValues& store, const Holiday& holiday);

}  // namespace kelvio
