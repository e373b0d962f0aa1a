#pragma once

#include <vector>

#include "paccom/pac_values.h"
#include "rules/text.h"

namespace kelvio {

// A fault word holds a number, a severity and a factory-only mark (FaultBits).

inline int faultNumber(int word) {
    return word & FaultBits::Number;
}

// A severe fault stops the heat pump; any other is a warning.
inline bool isSevereFault(int word) {
    return (word & FaultBits::Severity) != 0;
}

// "ERR_<number>" where the translations have it; otherwise only the number.
Text faultText(int word);

// The current faults that this user may see: slot 0 of every board, then slot 1, and so on.
std::vector<int> activeFaults(const PacValues& store);

// The same faults in the order of the alarm list: all those of one board, then those of the next.
std::vector<int> faultsByBoard(const PacValues& store);

}  // namespace kelvio
