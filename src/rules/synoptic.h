#pragma once

#include <QString>
#include <vector>

namespace kelvio {

struct PacValues;

// A live value on a circuit diagram.
struct ValueBox {
    int slot = 0;      // 1 to 20
    int x = 0, y = 0;  // on the 480 × 272 grid, one font size right of and below the box's corner
    QString text;      // lines are separated by "\r\n"

    bool centred() const { return slot > 12; }
    bool operator==(const ValueBox&) const = default;
};

struct Synoptic {
    QString picture;
    std::vector<ValueBox> boxes;  // only those that have a text

    bool operator==(const Synoptic&) const = default;
};

enum class SynopticSheet { First, Second };

bool hasSecondSheet(const PacValues& values);

// The diagram of this heat pump in its present state. A model with one sheet gives it for both.
Synoptic synopticOf(const PacValues& values, SynopticSheet sheet);

}  // namespace kelvio
