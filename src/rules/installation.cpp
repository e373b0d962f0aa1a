/*
 * Holds the rules by which the installation wizard edits regulation type, zones, groups, emitters
 * and cooling water. Edits go through workingEntry and workingExternal, which resolve to a draft
 * while one exists and to the heat pump's records otherwise; regulation type, zone mask and backup
 * wait in the store's temp fields. beginInstallation fills both, the setters change them, and
 * commitInstallation writes them to the records, after which endInstallation drops the drafts. The
 * remaining functions are small rules on emitters, cooling temperatures, names and reception that
 * read the same store or plain codes.
 */
#include "rules/installation.h"

#include <algorithm>

#include "paccom/pac_values.h"
#include "rules/format.h"
#include "rules/water_law.h"

namespace kelvio {
namespace {

constexpr int allZones = (1 << zoneCount) - 1;

// A draft's record, or the heat pump's where there is no draft.
auto& working(auto& draft, auto& image) {
    return draft ? draft->over(image) : image;
}

// The list exists or is absent as a whole, but each entry has its own draft. Both lookups use
// at(), so an entry out of range throws.
auto& working(auto& drafts, auto& images, int entry) {
    return drafts ? drafts->at(entry).over(images.at(entry)) : images.at(entry);
}

bool hasNoBufferTank(int regulationType) {
    return regulationType == RegulationType::Direct || regulationType == RegulationType::Slave;
}

// Runs when the wizard begins and again at the end of a commit, so that the pending values match
// the records at both points.
void takePendingValues(PacValues& store) {
    store.tempTypeRegul = store.sParam_PAC_III.TypeRegul;
    store.tempSZone = store.sOption_PAC_III.sZone;
    store.tempAppointChauffage = store.sOption_PAC_III.TypeAppoint;
}

// The zones are cleared in the pending mask, the groups in their working entries; the stored mask
// changes at the next commit.
void switchOffZonesAndGroups(PacValues& store) {
    store.tempSZone = 0;
    workingEntry(store, GroupEntry::A).bGroupeActif = 0;
    workingEntry(store, GroupEntry::B).bGroupeActif = 0;
}

// Reads TypeRegul from the records, so the new type must be written there first. numEsclave holds
// a number less one for both roles: slave number 3 is stored as 2, and a leader of 4 heat pumps as
// 3. A type that is neither slave nor leader keeps its numEsclave.
void commitCascade(S_PARAM_PAC& parameters, const Cascade& cascade) {
    const int type = parameters.TypeRegul;
    if (type == RegulationType::Slave) parameters.numEsclave = cascade.numeroPac - 1;
    if (leadsCascade(type)) parameters.numEsclave = cascade.nombrePac - 1;

    // A lone heat pump on a multi-zone or external buffer tank keeps the flag that it has.
    if (leadsCascade(type) && cascade.nombrePac > 1) {
        parameters.bGestionCascade = 1;
    } else if (type != RegulationType::BufferMultiZone && type != RegulationType::ExternalBuffer) {
        parameters.bGestionCascade = 0;
    }
}

}  // namespace

S_PARAM_ZX& workingEntry(PacValues& store, int entry) {
    return working(store.sParam_Zx_temp_III, store.sParam_Zx_III, entry);
}

const S_PARAM_ZX& workingEntry(const PacValues& store, int entry) {
    return working(store.sParam_Zx_temp_III, store.sParam_Zx_III, entry);
}

S_PARAM_REG_EXT& workingExternal(PacValues& store) {
    return working(store.sParamRegulExt_temp_III, store.sParamRegulExt_III);
}

const S_PARAM_REG_EXT& workingExternal(const PacValues& store) {
    return working(store.sParamRegulExt_temp_III, store.sParamRegulExt_III);
}

void commitEntry(PacValues& store, int entry) {
    if (store.sParam_Zx_temp_III) store.sParam_Zx_temp_III->at(entry).commitTo(store.sParam_Zx_III.at(entry));
}

void commitExternal(PacValues& store) {
    if (store.sParamRegulExt_temp_III) store.sParamRegulExt_temp_III->commitTo(store.sParamRegulExt_III);
}

QString workingName(const PacValues& store, int entry) {
    return shownText(workingEntry(store, entry).u8NomZone);
}

int pendingRegulationType(const PacValues& store) {
    return store.tempTypeRegul.value_or(store.sParam_PAC_III.TypeRegul);
}

int pendingZoneMask(const PacValues& store) {
    return store.tempSZone.value_or(store.sOption_PAC_III.sZone);
}

// The shift binds tighter than the &, so this takes bit `zone`, counted from 0: mask 0b100 has
// zone 2 set.
bool isZonePending(const PacValues& store, int zone) {
    return (pendingZoneMask(store) >> zone & 1) != 0;
}

// Bits above the last zone are dropped on the way. With mask 0b101, switching zone 1 on gives
// 0b111, and switching zone 0 off gives 0b100.
int setZonePending(PacValues& store, int zone, bool active) {
    const int others = pendingZoneMask(store) & allZones & ~(1 << zone);
    store.tempSZone = active ? others | 1 << zone : others;
    return *store.tempSZone;
}

// A mask above 0b11 has some zone beyond the first two, and then neither counts as chosen, even if
// its own bit is set.
bool isZoneChosen(const PacValues& store, int zone) {
    return pendingZoneMask(store) <= bothZones && isZonePending(store, zone);
}

// The mask is emptied first because setZonePending keeps the other zones: from 0b101, choosing
// zone 1 must give 0b10 and not 0b111.
void chooseZone(PacValues& store, int zone, bool active) {
    if (pendingZoneMask(store) > bothZones) store.tempSZone = 0;
    setZonePending(store, zone, active);
}

bool hasTwoDirectZones(const PacValues& store) {
    return pendingRegulationType(store) == RegulationType::Direct && pendingZoneMask(store) == bothZones;
}

std::vector<int> allZoneEmitters() {
    using namespace EmitterType;
    return {Floor, FanCoil, Radiator};
}

// The rule for two direct zones comes first, since it binds both zones. After it, a limit applies
// just to index 1 on a type that mixes water, and not while the mask is below 0b11, where at most
// one of the first two zones is on. With fan coils in zone 1, zone 2 may have floor or fan coils,
// but no radiators.
std::vector<int> offeredEmitters(const PacValues& store, int zone, std::vector<int> shown) {
    using namespace EmitterType;
    if (hasTwoDirectZones(store)) return {Floor};
    const int type = pendingRegulationType(store);
    const bool mixed = type == RegulationType::TwoZoneModule || type == RegulationType::BufferTwoZones;
    if (!mixed || zone != 1 || pendingZoneMask(store) < bothZones) return allZoneEmitters();
    switch (workingEntry(store, 0).TypeEmmetteur) {
        case Floor: return {Floor};
        case FanCoil: return {Floor, FanCoil};
        case Radiator: return allZoneEmitters();
        default: return shown;
    }
}

// Relies on the numeric order of the regulation types, as leadsCascade does; renumbering them
// changes both answers.
bool isTwoZoneType(int regulationType) {
    return regulationType <= RegulationType::BufferTwoZones;
}

bool leadsCascade(int regulationType) {
    return regulationType >= RegulationType::BufferTwoZones &&
           regulationType <= RegulationType::ExternalBuffer;
}

// Looks at the stored type and not the pending one, so a choice still being edited does not alter
// the list.
std::vector<int> offeredRegulationTypes(const PacValues& store) {
    using namespace RegulationType;
    if (store.sParam_PAC_III.TypeRegul == TwoZoneModule) return {TwoZoneModule};
    std::vector<int> types{Direct, BufferTwoZones, BufferMultiZone, ExternalBuffer, Slave};
    if (store.sParam_PAC_III.bChaudFroidSimultane != 0) std::erase_if(types, hasNoBufferTank);
    return types;
}

// The pending values are taken before settleRegulationType, which may correct the type among them.
// Each entry gets a draft of its current record, and a list left from an earlier opening is
// replaced.
void beginInstallation(PacValues& store) {
    takePendingValues(store);
    auto& zones = store.sParam_Zx_temp_III.emplace();
    for (int entry = 0; entry < zoneAndGroupCount; ++entry) zones[entry] = Draft(store.sParam_Zx_III[entry]);
    store.sParamRegulExt_temp_III.emplace(store.sParamRegulExt_III);
    settleRegulationType(store);
}

// From here on the working functions give the heat pump's own records again.
void endInstallation(PacValues& store) {
    store.sParam_Zx_temp_III.reset();
    store.sParamRegulExt_temp_III.reset();
}

// The module is tested on the stored type, so it overrides whatever type is pending. Otherwise a
// pending type is replaced only when it has no buffer tank and the stored simultaneous flag is
// set.
void settleRegulationType(PacValues& store) {
    const S_PARAM_PAC& stored = store.sParam_PAC_III;
    if (stored.TypeRegul == RegulationType::TwoZoneModule) {
        store.tempTypeRegul = RegulationType::TwoZoneModule;
    } else if (stored.bChaudFroidSimultane != 0 && hasNoBufferTank(pendingRegulationType(store))) {
        store.tempTypeRegul = RegulationType::BufferMultiZone;
    }
}

void changeRegulationType(PacValues& store, int type) {
    store.tempTypeRegul = type;
    // Group B keeps its settings; it is only switched off.
    for (int index = 0; index <= GroupEntry::A; ++index) {
        S_PARAM_ZX& entry = workingEntry(store, index);
        entry.RattachementCassette = Attachment::Autonomous;
        entry.bModeChaud = 1;
        entry.bModeFroid = 0;
        if (entry.TypeEmmetteur == EmitterType::Ducted) entry.TypeEmmetteur = EmitterType::Floor;
        // The law follows from the emitter, so it is set after a ducted emitter has become a
        // floor.
        entry.u8LoiDeau = defaultWaterLaw(entry.TypeEmmetteur);
    }
    workingExternal(store).bModeChaud = 1;
    workingExternal(store).bModeFroid = 0;
    switchOffZonesAndGroups(store);
}

bool hasActiveGroup(const PacValues& store) {
    return workingEntry(store, GroupEntry::A).bGroupeActif == 1 ||
           workingEntry(store, GroupEntry::B).bGroupeActif == 1;
}

// Unlike changeRegulationType, this leaves the type, heating modes and water laws alone, and
// covers group B as well. A ducted emitter becomes fan coils in the zones only; the group entries
// keep theirs.
void resetGrouping(PacValues& store) {
    for (int index = 0; index < zoneAndGroupCount; ++index) {
        S_PARAM_ZX& entry = workingEntry(store, index);
        entry.RattachementCassette = Attachment::Autonomous;
        entry.bModeFroid = 0;
        if (index < zoneCount && entry.TypeEmmetteur == EmitterType::Ducted) {
            entry.TypeEmmetteur = EmitterType::FanCoil;
        }
    }
    workingExternal(store).bModeFroid = 0;
    switchOffZonesAndGroups(store);
}

// The inverse of commitCascade: a leader with numEsclave 3 has 4 heat pumps. A slave that holds 0
// keeps the default number 2, and types without a role in a cascade keep both defaults.
Cascade storedCascade(const PacValues& store) {
    const S_PARAM_PAC& parameters = store.sParam_PAC_III;
    Cascade cascade;
    if (leadsCascade(parameters.TypeRegul)) cascade.nombrePac = parameters.numEsclave + 1;
    if (parameters.TypeRegul == RegulationType::Slave && parameters.numEsclave != 0) {
        cascade.numeroPac = parameters.numEsclave + 1;
    }
    return cascade;
}

// The order matters. The type must be in the records before commitCascade and the buffer tank test
// read it, and the backup is checked against that new type. Without drafts the entry commits do
// nothing, but the pending values are still written.
void commitInstallation(PacValues& store, const Cascade& cascade) {
    for (int entry = 0; entry < zoneAndGroupCount; ++entry) commitEntry(store, entry);
    commitExternal(store);

    S_OPTION_PAC& options = store.sOption_PAC_III;
    S_PARAM_PAC& parameters = store.sParam_PAC_III;
    options.sZone = pendingZoneMask(store);
    options.TypeAppoint = store.tempAppointChauffage.value_or(options.TypeAppoint);
    parameters.TypeRegul = pendingRegulationType(store);
    parameters.bGestionProductionParallele = 0;
    commitCascade(parameters, cascade);

    if (hasNoBufferTank(parameters.TypeRegul)) {
        store.sParam_ECS_III.bGestionSimultanee = 0;
        store.sParam_Piscine_III.bGestionSimultanee = 0;
    }
    options.TypeAppoint = usableBackup(parameters.TypeRegul, options.TypeAppoint);
    // Comes last, so that a backup just refused by usableBackup does not remain pending.
    takePendingValues(store);
}

// Relies on the boiler codes being numbered from BoilerTakeover upwards. Other regulation types
// keep any backup.
int usableBackup(int regulationType, int backupType) {
    const bool isBoiler = backupType >= BackupType::BoilerTakeover;
    return regulationType == RegulationType::Direct && isBoiler ? BackupType::None : backupType;
}

// Free cooling and simultaneous operation count only for the ground-source model; a reversible
// machine of any model can cool.
bool canCool(const PacValues& store) {
    const S_CONFIG_PAC& source = store.sConfig_PAC_III;
    return store.sModele_PAC_III.bReversible != 0 ||
           (store.sModele_PAC_III.u8ModelePAC == Model::GroundSource &&
            (source.bFreecooling != 0 || source.u3ConfigChaudFroidSimultane != SimultaneousConfig::None));
}

bool hasCoolingSettings(int emitter) {
    return emitter == EmitterType::Floor || emitter == EmitterType::FanCoil || emitter == EmitterType::Ducted;
}

int coldestCoolingWater(int emitter) {
    return emitter == EmitterType::Floor ? CoolingWater::ColdestForFloor : CoolingWater::Coldest;
}

// The record holds degrees above 7, so a floor's limit of 17 °C is stored as 10: a floor at 4, or
// 11 °C, is raised to 10. For other emitters the limit is 0. An entry that does not cool is left
// as it is.
void protectCooledFloor(S_PARAM_ZX& entry) {
    if (entry.bModeFroid == 0) return;
    const int coldest = coldestCoolingWater(entry.TypeEmmetteur) - CoolingWater::Coldest;
    entry.u4ConsigneTeauFroid = std::max(entry.u4ConsigneTeauFroid, coldest);
}

// `edited` must be 0 or 1. Stored as 5 and 3, the zones both become 5 when zone 1 was edited, and
// both 3 when zone 2 was. A direct installation gives zone 2 the value of zone 1 in either case.
void alignCoolingWater(PacValues& store, int edited) {
    S_PARAM_ZX& other = workingEntry(store, 1 - edited);
    const int before = other.u4ConsigneTeauFroid;
    int& first = workingEntry(store, 0).u4ConsigneTeauFroid;
    int& second = workingEntry(store, 1).u4ConsigneTeauFroid;
    if (pendingRegulationType(store) == RegulationType::Direct) second = first;
    if (edited == 0) second = std::max(first, second);
    if (edited == 1) first = std::min(first, second);
    // `other` is the same entry as `first` or `second`, so the comparison shows whether the lines
    // above moved it. A value that did not move is not raised.
    if (other.u4ConsigneTeauFroid != before) protectCooledFloor(other);
}

void widenEmptyHysteresis(S_PARAM_ZX& zone) {
    if (zone.i8HysteresisMoins != zone.i8HysteresisPlus) return;
    zone.i8HysteresisMoins = -3;
    zone.i8HysteresisPlus = 3;
}

// The two shares are kept in u7VolumePiece. 60 and 40 give 60; 70 and 30 give 50, since 30 is
// under the smallest share, and so do 50 and 40, which do not add up to 100.
int firstZonePowerShare(const PacValues& store) {
    const int first = workingEntry(store, 0).u7VolumePiece;
    const int second = workingEntry(store, 1).u7VolumePiece;
    return first + second == 100 && std::min(first, second) >= smallestPowerShare ? first : 50;
}

bool isValidZoneName(const QString& name) {
    const auto isAllowed = [](QChar character) {
        // The ASCII test is needed because isLetterOrNumber also accepts accented and other
        // Unicode letters.
        return character.unicode() < 128 &&
               (character.isLetterOrNumber() || QString("_-@.+").contains(character));
    };
    const QString characters = QString(name).remove(' ');
    // A name of nothing but spaces is empty by now and is refused.
    return !characters.isEmpty() && std::ranges::all_of(characters, isAllowed);
}

// The emitter code is the position in the table, so the order of the names must follow the codes.
Text emitterName(int emitter) {
    static constexpr std::array names{"PLANCHER"_key, "VENTILO_CONVECT"_key, "RADIATEUR"_key, "GAINABLE"_key,
                                      "SOUS_STATION"_key};
    return emitter >= 0 && emitter < std::ssize(names) ? names[emitter] : Text();
}

// Each limit belongs to the better class: -69 is still "Excellente", -70 is "Bonne", and anything
// below -94 is "Mauvaise". The tests must run from strongest to weakest.
QString receptionPicture(int rssi) {
    const char* quality = rssi >= -69   ? "Excellente"
                          : rssi >= -79 ? "Bonne"
                          : rssi >= -89 ? "Moyenne"
                          : rssi >= -94 ? "Faible"
                                        : "Mauvaise";
    return QString("Picto_Etat_L227xh67_Reception_RF_") + quality;
}

}  // namespace kelvio
