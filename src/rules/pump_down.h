#pragma once

namespace kelvio {

struct PacValues;

// A pump-down draws the refrigerant out of the low-pressure side, so that the circuit can be opened.
enum class PumpDownStep { Stopped, Pumping, Settling, Done, Failed };

enum class PumpDownOrder { None, Pump, Stop };

struct PumpDownTurn {
    PumpDownOrder order;
    PumpDownStep next;

    bool operator==(const PumpDownTurn&) const = default;
};

// What to send now, and the step that follows. The first two steps repeat their order at every turn.
PumpDownTurn pumpDownTurn(PumpDownStep step, const PacValues& values);

// The filled part of the low-pressure gauge, from 0 to 1. `lowPressure` in tenths of a bar.
double pumpDownGaugeLevel(int lowPressure);

}  // namespace kelvio
