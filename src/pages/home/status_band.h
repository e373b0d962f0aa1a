#pragma once

#include "widgets/control.h"

namespace kelvio {

struct PacValues;

// The foot of the dashboard: the on/off button, then the state, the water pressure, the outdoor temperature
// and the hot-water tank.
Control* statusBand(const PacValues& store, Control* onOffButton);

}  // namespace kelvio
