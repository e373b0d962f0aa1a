#pragma once

#include <optional>
#include <span>
#include <vector>

#include "paccom/records/parameters.h"

// Water laws, in whole degrees. A law that is edited never decreases from its first point to its last.
namespace kelvio {

struct PacValues;

// An emitter without a law of its own gets the floor's.
WaterLawPoints defaultWaterLaw(int emitter);

// Makes the entry a floor on the floor's default law, cooled with no colder water than a floor takes.
void resetToFloor(S_PARAM_ZX& entry);

// What holds the points of one law.
class WaterLawLimits {
public:
    // `entry` is the index of a zone or a group; the external law has none.
    WaterLawLimits(const PacValues& store, std::optional<int> entry, int emitter);

    // The law after a drag that asks for these six values. A moved point stops at its neighbour.
    WaterLawPoints dragged(const WaterLawPoints& law, std::span<const double> asked) const;
    // What a value typed for a point (0 to 5) becomes.
    int checkIfValueIsValid(const WaterLawPoints& law, int point, int value) const;

private:
    int ceiling(int point) const;

    int emitter_;
    int modelMaximum_;
    std::optional<WaterLawPoints> firstZone_;  // zone 2 of two is fed from zone 1's water
};

// Stores the law of a zone or a group with the emitter that it was drawn for, and keeps zone 2 of two under
// zone 1. Returns the entries to send, in order.
std::vector<int> storeWaterLaw(PacValues& store, int entry, int emitter, const WaterLawPoints& law);

}  // namespace kelvio
