/*
 * Turns zone records into what the screens show: names, pictogram names and readings. zonePicto
 * and externalRegulationPicto share demandSuffix and differ in their source and prefix. Pictograms
 * follow the reported status, while the reading of a contact thermostat also looks at the mode set
 * for the zone.
 */
#include "rules/zones.h"

#include "paccom/pac_values.h"
#include "rules/format.h"

namespace kelvio {

namespace {

QString demandSuffix(int mode, int waterSetPoint) {
    // A water set point of 0 means that no water is supplied: cooling then gives "_DdeFroid", and
    // any other set point "_EtatFroid_DdeFroid". Modes that do not cool count as heating.
    const bool supplied = waterSetPoint != 0;
    if (isCoolingMode(mode)) return supplied ? "_EtatFroid_DdeFroid" : "_DdeFroid";
    return supplied ? "_EtatChaud_DdeChaud" : "_DdeChaud";
}

}  // namespace

std::vector<int> installedZones(const PacValues& store) {
    std::vector<int> zones;
    for (int zone = 0; zone < zoneCount; ++zone) {
        // Bit 0 is the first zone, so a mask of 0b101 gives 0 and 2.
        if (store.sOption_PAC_III.sZone & (1 << zone)) zones.push_back(zone);
    }
    return zones;
}

bool hasExternalRegulation(const PacValues& store) {
    const int type = store.sParam_PAC_III.TypeRegul;
    return type == RegulationType::ExternalBuffer || type == RegulationType::Slave;
}

bool isCoolingMode(int zoneMode) {
    return zoneMode == ZoneMode::Cooling || zoneMode == ZoneMode::CoolingProgrammed;
}

QString zoneName(const PacValues& store, int zone) {
    return shownText(store.sParam_Zx_III.at(zone).u8NomZone);
}

QString zonePicto(const PacValues& store, int zone) {
    const S_STATUT_ZX& status = store.zoneStatus(zone);
    // Stop has to be caught first, since demandSuffix would take it for heating.
    if (status.Mode == ZoneMode::Stop) return "Maison";
    return "Maison" + demandSuffix(status.Mode, status.i16ConsigneTeau);
}

QString externalRegulationPicto(const PacValues& store) {
    const S_STATUT_REG_EXT& status = store.cyclRegT1.sStatutRegExt;
    if (status.Mode == ZoneMode::Stop) return "Temperature";
    return "RegulExt" + demandSuffix(status.Mode, status.i16ConsigneTeau);
}

Text zoneReading(const PacValues& store, int zone) {
    const S_STATUT_ZX& status = store.zoneStatus(zone);
    if (store.sParam_Zx_III.at(zone).TypeThermostat != ThermostatType::Contact) {
        return QString(tenths(status.i16Tint) + "°C");
    }
    // The set mode comes before the contact: a stopped zone reads "ARRET" even if its contact is
    // closed.
    if (store.sMode_Zx_III.at(zone).Mode == ZoneMode::Stop) return "ARRET"_key;
    return status.bTorThermostat == 1 ? "ON"_key : "OFF"_key;
}

}  // namespace kelvio
