#pragma once

#include "paccom/pac_values.h"

// What follows from the installer's choices for the pool, the floor slab and the regulation.
namespace kelvio {

// The hottest water that a model may send to the pool's exchanger, in °C.
int hottestPoolSupply(int model);

// With comfort management: reduced at night, normal by day, comfort in the evening. Without: on by day only.
WeekProgramme defaultPoolWeek(bool comfort);

// Only some hydraulic configurations of the ground-source model can heat a slab up; every other model can.
bool offersSlabHeatUp(const PacValues& store);
// As the heat pump reports it.
bool slabHeatUpRuns(const PacValues& store);
// As the zones' modes ask for it, whether or not those zones are installed.
bool slabHeatUpIsAsked(const PacValues& store);
// Starts or ends it in the installed floor zones, in place of any holiday or override.
void askSlabHeatUp(PacValues& store, bool wanted);

// Heating and cooling at once needs a buffer tank, so a direct installation becomes a multi-zone one. It
// stays so when the choice is withdrawn.
void setSimultaneousHeatingAndCooling(PacValues& store, int configuration);

}  // namespace kelvio
