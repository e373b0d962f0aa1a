#pragma once

#include <array>

namespace kelvio {

// The current faults of one board, coded as FaultBits tells; 0 is an empty slot.
using FaultWords = std::array<int, 5>;

}  // namespace kelvio
