/*
 * Turns the stored status and settings into picture names, a banner and the zone shown on each
 * tile. It reads the store and changes nothing in it. cyclesThroughZones and zoneOfTile share the
 * list of installed zones, so a tile gets no fixed zone while the zones rotate.
 */
#include "rules/dashboard.h"

#include "paccom/pac_values.h"
#include "rules/zones.h"

namespace kelvio {
namespace {

constexpr int zoneTileCount = 2;

// A row for each mode: alone, with the pool, with hot water, with both.
constexpr const char* statePictures[RunState::ModeMask + 1][4]{
    {"Arret", "Piscine", "Chauffe_Eau", "Simu_ECS_Pisc"},
    {"Off", "Piscine", "Chauffe_Eau", "Simu_ECS_Pisc"},
    {"Regul_Merlix_Chaud", "Simu_Ch_Pisc", "Simu_Ch_ECS", "Simu_Ch_ECS_Pisc"},
    {"Regul_Merlix_Froid", "Simu_Fr_Pisc", "Simu_Fr_ECS", "Simu_Fr_ECS_Pisc"},
    {"Regul_Merlix_Hors_Gel", "Regul_Merlix_Hors_Gel", "Regul_Merlix_Hors_Gel", "Regul_Merlix_Hors_Gel"},
    {"Regul_Externe_Chaud", "Simu_Ch_Pisc_Ball", "Simu_Ch_ECS_Ball", "Simu_Ch_ECS_Pisc_Ball"},
    {"Regul_Externe_Froid", "Regul_Externe_Froid", "Regul_Externe_Froid", "Regul_Externe_Froid"},
    {"Chaud_Froid", "Simu_Ch_Fr_Pisc", "Simu_Ch_Fr_ECS", "Simu_Ch_Fr_ECS_Pisc"},
};

bool isMultiZone(const PacValues& store) {
    return store.sParam_PAC_III.TypeRegul == RegulationType::BufferMultiZone;
}

}  // namespace

QString statePicture(int runState) {
    // Pool counts 1 and hot water 2, which gives the column: both together give 3, the last one.
    // The mask keeps the row within the table whatever other bits are set.
    const int uses = (runState & RunState::Pool ? 1 : 0) + (runState & RunState::HotWater ? 2 : 0);
    return QString("Picto_Etat_L55xh39_") + statePictures[runState & RunState::ModeMask][uses];
}

QString stateIcon(const S_STATUT_PAC& status) {
    const QString family = "Picto_Etat_L25xh25_";
    // A running backup hides the exception. Every type other than None and Electric gets the
    // boiler picture.
    if (status.Appoint == BackupType::Electric) return family + "Appoint_Elec";
    if (status.Appoint != BackupType::None) return family + "Appoint_Chaudiere";
    switch (status.Exception) {
        case ModeException::Holiday: return family + "Vacances";
        case ModeException::Override: return family + "Sablier";
        case ModeException::SlabHeatUp: return family + "Dalle_Plancher";
        case ModeException::AntiLegionella: return family + "Anti_Legionel";
        default: return {};
    }
}

// The order of the tests is the priority: the first condition that holds hides those after it, so
// moving a line changes what the user sees.
std::optional<Text> banner(const PacValues& store) {
    const S_STATUT_PAC& status = store.cyclRegT1.sStatutPac;
    if (status.Mode_Secours != 0) return "SECOURS"_key;
    if (status.Test == TestState::HeatPump) return "TEST_PAC"_key;
    if (store.sParam_SAV_III.bShuntTempo != 0) return "SHUNT_TEMPO"_key;
    if (status.sFonctionInTor.bTorEJP != 0) return "E J P";
    if (status.bDerogationPression != 0) return "DEROGATION_PRESSION"_key;
    return std::nullopt;
}

QString tankPicture(const PacValues& store) {
    const S_STATUT_ECS& tank = store.cyclRegT1.sStatutEcs;
    QString name = "Picto_L85xh53_Temperature_Chauffe_Eau";
    // The comparison is strict, so a tank exactly at its set-point gets no suffix. The suffixes
    // must stay in this order, as they form the picture's name.
    if (tank.i16TeauMilieu < store.sMode_ECS_III.i16Consigne_ECS_Confort) name += "_Relance";
    if (tank.bOutTorAppointECS == 1) name += "_Point";
    return name;
}

bool hasGroundLoop(const PacValues& store) {
    return store.sModele_PAC_III.u8ModelePAC == Model::GroundSource &&
           store.sConfig_PAC_III.TypeCaptage != SourceType::DirectGroundwater;
}

bool cyclesThroughZones(const PacValues& store) {
    return isMultiZone(store) && std::ssize(installedZones(store)) > zoneTileCount;
}

std::optional<int> zoneOfTile(const PacValues& store, int place) {
    if (hasExternalRegulation(store) || cyclesThroughZones(store)) return std::nullopt;
    if (isMultiZone(store)) {
        // Installed zones fill the tiles from the top without gaps, and a place beyond the list
        // stays empty.
        const std::vector<int> zones = installedZones(store);
        return place < std::ssize(zones) ? std::optional(zones[place]) : std::nullopt;
    }
    // The other regulations drive zones 1 and 2 only, and each keeps its own place.
    const int mask = store.sOption_PAC_III.sZone;
    // Mask 2 leaves tile 0 empty and gives tile 1 to zone index 1; mask 3 fills both. A mask of 4
    // or more names a zone beyond the two tiles, and then neither is shown.
    const bool shown = mask < (1 << zoneTileCount) && (mask & (1 << place)) != 0;
    return shown ? std::optional(place) : std::nullopt;
}

}  // namespace kelvio
