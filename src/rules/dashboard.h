#pragma once

#include <QString>
#include <optional>

#include "rules/text.h"

// What the home screen makes of the heat pump's status.
namespace kelvio {

struct PacValues;
struct S_STATUT_PAC;

// What the heat pump is doing, by S_STATUT_PAC.S_Mode.
QString statePicture(int runState);

// The backup heater that runs or, failing that, the exception in force; empty when there is neither.
QString stateIcon(const S_STATUT_PAC& status);

// The most pressing special condition, if there is one.
std::optional<Text> banner(const PacValues& store);

// The hot-water tank: below its comfort set-point or not, with its heater on or off.
QString tankPicture(const PacValues& store);

// A ground-source unit with a closed loop has a second pressure to watch.
bool hasGroundLoop(const PacValues& store);

// With three zones or more, one tile shows them in turn.
bool cyclesThroughZones(const PacValues& store);

// The zone that has the upper (0) or the lower (1) zone tile to itself.
std::optional<int> zoneOfTile(const PacValues& store, int place);

}  // namespace kelvio
