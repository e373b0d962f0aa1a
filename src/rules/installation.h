#pragma once

#include <QString>
#include <vector>

#include "rules/text.h"

// The hydraulic installation as the wizard edits it. An `entry` is an index of sParam_Zx_III.
namespace kelvio {

struct PacValues;
struct S_PARAM_ZX;
struct S_PARAM_REG_EXT;

// The wizard's working list and external regulation: while it is open, what the installer has changed there
// laid over the heat pump's records; otherwise those records themselves.
S_PARAM_ZX& workingEntry(PacValues& store, int entry);
const S_PARAM_ZX& workingEntry(const PacValues& store, int entry);
S_PARAM_REG_EXT& workingExternal(PacValues& store);
const S_PARAM_REG_EXT& workingExternal(const PacValues& store);
// Puts the working entry into the heat pump's records, for a page that sends it on its own.
void commitEntry(PacValues& store, int entry);
// The name of a working entry, as it is shown.
QString workingName(const PacValues& store, int entry);
void commitExternal(PacValues& store);

// What the wizard has chosen or, before it first opens, what the heat pump holds.
int pendingRegulationType(const PacValues& store);
int pendingZoneMask(const PacValues& store);

// The mask of zones 1 and 2 and no other.
inline constexpr int bothZones = 0b11;

bool isZonePending(const PacValues& store, int zone);
// Returns the new mask.
int setZonePending(PacValues& store, int zone, bool active);

// The same for the choice between zones 1 and 2, to which a mask with any other zone means neither.
bool isZoneChosen(const PacValues& store, int zone);
void chooseZone(PacValues& store, int zone, bool active);

// Two zones straight on the heat pump get the same water: both are floors, on one law.
bool hasTwoDirectZones(const PacValues& store);

// Floor, fan coils and radiators: a ducted emitter or a sub-station needs a water group.
std::vector<int> allZoneEmitters();

// The emitters that a zone of a one- or two-zone installation may have. Zone 2 of two mixes zone 1's water
// down, so it cannot have an emitter that needs hotter water. `shown` is what zone 2 offered until now: it
// stays while zone 1 has an emitter that is no zone's own.
std::vector<int> offeredEmitters(const PacValues& store, int zone,
                                 std::vector<int> shown = allZoneEmitters());

// One or two zones, each with a button in the wizard.
bool isTwoZoneType(int regulationType);
// The heat pump may be the first of several.
bool leadsCascade(int regulationType);

// What the wizard offers. A two-zone module is built in: it can neither be chosen nor left.
std::vector<int> offeredRegulationTypes(const PacValues& store);

// Takes the pending values from the records, and starts the working list.
void beginInstallation(PacValues& store);
// Drops whatever the wizard has not validated.
void endInstallation(PacValues& store);
// What the wizard works out again at every update. A two-zone module stays one; heating and cooling at once
// needs a buffer tank, so a type without one is pending as multi-zone.
void settleRegulationType(PacValues& store);

// Starts the zones and groups afresh for another regulation type, in the records themselves.
void changeRegulationType(PacValues& store, int type);

bool hasActiveGroup(const PacValues& store);
// Detaches every zone, and switches off all zones, both groups and cooling.
void resetGrouping(PacValues& store);

struct Cascade {
    int nombrePac = 1;  // heat pumps, this one included
    int numeroPac = 2;  // of this heat pump as a slave
};

Cascade storedCascade(const PacValues& store);

// Writes the pending values and the working list into the records, and clears what the regulation type
// rules out.
void commitInstallation(PacValues& store, const Cascade& cascade);

// A direct installation cannot have a boiler: it then has no backup.
int usableBackup(int regulationType, int backupType);

bool canCool(const PacValues& store);
// Neither a radiator nor a sub-station has cooling settings of its own.
bool hasCoolingSettings(int emitter);

// Cooling water, in whole degrees. The records hold it as degrees above the coldest.
namespace CoolingWater {
enum : int { Coldest = 7, ColdestForFloor = 17, WarmestForAir = 17, Warmest = 22 };
}
int coldestCoolingWater(int emitter);
// Water meant for air would make a floor sweat: an entry that cools a floor is raised to the floor's coldest.
void protectCooledFloor(S_PARAM_ZX& entry);

// Zone 2 is never cooled with colder water than zone 1: the other zone follows the `edited` one, as
// far as a floor can.
void alignCoolingWater(PacValues& store, int edited);

// A probe hysteresis without any width becomes ±0.3 °C.
void widenEmptyHysteresis(S_PARAM_ZX& zone);

// Shares of the power between two direct zones, in %.
inline constexpr int smallestPowerShare = 35;
// Zone 1's stored share, or half when the two stored shares make no sense.
int firstZonePowerShare(const PacValues& store);

// Spaces aside, one or more of the letters and digits of ASCII and "_-@.+".
bool isValidZoneName(const QString& name);

// Empty for an unknown code.
Text emitterName(int emitter);

QString receptionPicture(int rssi);

}  // namespace kelvio
