#pragma once

#include <QString>
#include <vector>

#include "rules/text.h"

// What the screens show of a zone. `zone` is an index from 0 to 7.
namespace kelvio {

struct PacValues;

// The indices of the zones that are installed, in increasing order.
std::vector<int> installedZones(const PacValues& store);

// The heat pump only keeps a buffer tank warm, and knows no zones.
bool hasExternalRegulation(const PacValues& store);

bool isCoolingMode(int zoneMode);

QString zoneName(const PacValues& store, int zone);

// Pictograms that tell the mode and whether water is supplied, as what follows "Picto_L85xh53_".
QString zonePicto(const PacValues& store, int zone);
QString externalRegulationPicto(const PacValues& store);

// The room temperature or, behind a contact thermostat, the state of the contact.
Text zoneReading(const PacValues& store, int zone);

}  // namespace kelvio
