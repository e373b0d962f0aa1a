#pragma once

#include "widgets/selector.h"

// The power and the supply of a heat pump or of an outdoor unit.
namespace kelvio {

// In whole kW. A power of 0, which was never set, is first replaced by the usual one.
Control* powerSelector(const Text& title, int& power);

Control* supplySelector(int& supply);

}  // namespace kelvio
