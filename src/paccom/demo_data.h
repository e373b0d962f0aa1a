#pragma once

#include <string_view>

namespace kelvio {

struct PacValues;

// Fills the store, in place, with the demonstration: a house with two zones, hot water and a pool, on a
// cold Sunday morning in March. `accessCode` becomes both the installer's and the maintenance code.
void addDemoData(PacValues& store, std::string_view accessCode);

}  // namespace kelvio
