/*
 * Builds the diagnostic rows for the zones and for the two zone groups out of the store, which it
 * only reads. zoneLines() and groupLines() are the ways in; they string together blocks from
 * linesOfZone() and linesOfGroup(), and each block ends with a separator. The settings change the
 * text of a row but not the number of rows in a block, so a row keeps its place whatever is
 * installed. Zones and groups are entries of the same settings array and the same status lookup,
 * which is why the circulator helpers serve both.
 */
#include <algorithm>

#include "paccom/pac_values.h"
#include "rules/diagnostics/wording.h"

namespace kelvio::diagnostics {
namespace {

constexpr int firstZone = 0, secondZone = 1;
// Marks a row that applies but has nothing to show at the moment, where "NA" marks one that does
// not apply.
constexpr auto noReading = "--";

// The names stand in the order of the mode codes, so a new mode has to go in at its own place. A
// code without a name gives the fallback of named().
QString modeName(int mode) {
    return named(mode,
                 {"Arret", "Chaud Marche", "Chaud Auto/Prog", "Froid Marche", "Froid Auto/Prog", "Hors Gel"});
}

bool isMultiZone(const PacValues& store) {
    return store.sParam_PAC_III.TypeRegul == RegulationType::BufferMultiZone;
}

// The multi-zone cards switch a circulator; only the regulation board sets its speed.
bool onMultiZoneCard(const PacValues& store, const S_PARAM_ZX& settings) {
    return isMultiZone(store) && settings.NumCarteMZ != OutputCard::RegulationBoard;
}

// The label says "Consigne" only where a speed is set. For the first zone the multi-zone
// regulation alone is enough to drop that word; any other entry must also be wired to a multi-zone
// card.
QString circulatorLabel(const PacValues& store, int entry) {
    const auto& settings = store.sParam_Zx_III[entry];
    const bool switched = settings.u2TypeCirculateur == CirculatorType::Relay ||
                          (entry == firstZone ? isMultiZone(store) : onMultiZoneCard(store, settings));
    return switched ? "Circulateur " : "Consigne Circulateur ";
}

// The same stored set point is read in two ways: as a speed in percent for a controlled circulator
// on the regulation board, otherwise as a switch, where any value but 0 means on.
QString circulatorState(const PacValues& store, int entry) {
    const auto& settings = store.sParam_Zx_III[entry];
    const int setPoint = store.zoneStatus(entry).u8ConsigneCirculateur;
    const bool hasSpeed =
        settings.u2TypeCirculateur == CirculatorType::Controlled && !onMultiZoneCard(store, settings);
    return hasSpeed ? percent(setPoint) : onOff(setPoint);
}

// A zone in a group has water sensors of its own only behind a sub-station.
bool hasOwnWater(const PacValues& store, const S_PARAM_ZX& zone) {
    const auto isSubStation = [&](int group) {
        return store.sParam_Zx_III[group].TypeEmmetteur == EmitterType::SubStation;
    };
    // A group member depends on the emitter of its group's entry, not on its own: a zone in group
    // A has its own water only if entry GroupEntry::A is a sub-station. An attachment that is not
    // listed counts as having none.
    switch (zone.RattachementCassette) {
        case Attachment::Autonomous: return true;
        case Attachment::GroupA: return isSubStation(GroupEntry::A);
        case Attachment::GroupB: return isSubStation(GroupEntry::B);
        default: return false;
    }
}

// The second zone writes a space before the unit, as in "21.5 °C" against "21.5°C" for the others.
QString zoneDegrees(int zone, int value) {
    return zone == secondZone ? spacedDegrees(value) : degrees(value);
}

// Relies on the order of the thermostat types: those below Contact measure a temperature, while a
// contact only opens and closes.
bool hasProbe(const S_PARAM_ZX& zone) {
    return zone.TypeThermostat < ThermostatType::Contact;
}

// Without a probe there is no temperature to aim at, so the state of the thermostat contact stands
// in for it, and only in the modes from Heating to FrostProtection.
QString roomSetPoint(const PacValues& store, int zone) {
    const auto& status = store.zoneStatus(zone);
    if (!hasProbe(store.sParam_Zx_III[zone])) {
        const bool running = status.Mode >= ZoneMode::Heating && status.Mode <= ZoneMode::FrostProtection;
        return running ? onOff(status.bTorThermostat) : noReading;
    }
    // The second zone takes its running state from the heat pump as a whole, the others from their
    // own mode.
    const bool running = zone == secondZone ? store.cyclRegT1.sStatutPac.S_Mode != RunState::Stop
                                            : status.Mode != ZoneMode::Stop;
    // A set point of 0 or less counts as none and shows "--", even while running.
    return running && status.i16ConsigneTint > 0 ? zoneDegrees(zone, status.i16ConsigneTint) : noReading;
}

// A radio probe fills both sides of the row with a second item, for example "Type Sonde d'ambiance
// Z1 / Niveau Réception" against "Radio / -60 dB". The other types have no reception level.
Line probeLine(const PacValues& store, int zone, const QString& name) {
    const QString label = "Type Sonde d'ambiance " + name;
    const int type = store.sParam_Zx_III[zone].TypeThermostat;
    const QString kind = named(type, {"Radio", "Modbus", "Contact"});
    if (type != ThermostatType::Radio) return {label, kind};
    return {both(label, "Niveau Réception"), both(kind, decimal(store.sStatut_RF_III[zone].i8Rssi) + " dB")};
}

// The arguments of onlyIf() are worked out before it is called, so each value here is computed
// even when the row ends up as "NA". Whatever is added must therefore be harmless to compute for a
// zone that is not installed.
Lines linesOfZone(const PacValues& store, int zone) {
    const auto& settings = store.sParam_Zx_III[zone];
    const auto& status = store.zoneStatus(zone);
    const int regulation = store.sParam_PAC_III.TypeRegul;
    const QString number = decimal(zone + 1);
    const QString name = "Z" + number;

    // The shift binds tighter than the mask, so this tests the zone's own bit: sZone 5, binary
    // 101, means that zones 0 and 2 exist.
    const bool exists = store.sOption_PAC_III.sZone >> zone & 1;
    const bool water = exists && hasOwnWater(store, settings);
    const bool direct = regulation == RegulationType::Direct;
    const bool firstTwo = zone <= secondZone;
    const bool flowMeter = firstTwo ? regulation <= RegulationType::BufferTwoZones : direct;
    // Under direct regulation the first two zones have no circulator row of their own to fill;
    // later zones always do if they exist.
    const bool circulator = !(firstTwo && direct);
    const bool ducted = settings.TypeEmmetteur == EmitterType::Ducted;
    return {
        {(zone == secondZone ? "Mode de la Zone " : "Mode de la zone ") + number,
         onlyIf(exists, modeName(status.Mode))},
        {(zone == secondZone ? "T° Intérieure " : "T° Intérieur ") + name,
         onlyIf(exists, hasProbe(settings) ? zoneDegrees(zone, status.i16Tint) : noReading)},
        {"Consigne Intérieur " + name, onlyIf(exists, roomSetPoint(store, zone))},
        {"Hystérésis Sonde Intérieure " + name,
         onlyIf(settings.TypeThermostat != ThermostatType::Contact,
                hysteresis(settings.i8HysteresisMoins, settings.i8HysteresisPlus) + " °C")},
        probeLine(store, zone, name),
        {"T° d'eau départ " + name, onlyIf(water, zoneDegrees(zone, status.i16TeauDepart))},
        {"T° d'eau retour " + name, onlyIf(water, zoneDegrees(zone, status.i16TeauRetour))},
        {"Consigne T° Départ Eau " + name, onlyIf(water, zoneDegrees(zone, status.i16ConsigneTeau))},
        {"Débit " + name, onlyIf(exists && flowMeter, flowRate(status.u16Debit))},
        {circulatorLabel(store, zone) + name, onlyIf(exists && circulator, circulatorState(store, zone))},
        {(ducted ? "Consigne Registre " : "Consigne Vanne 3 Voies ") + name,
         onlyIf(exists, percent(status.u8ConsigneVanneMelange))},
        separator(),
    };
}

// Works like linesOfZone(), but a single flag, bGroupeActif, decides whether the values apply. A
// group has no room readings, and its fan row needs a ducted emitter as well.
Lines linesOfGroup(const PacValues& store, int entry, const QString& name) {
    const auto& settings = store.sParam_Zx_III[entry];
    const auto& status = store.zoneStatus(entry);
    const bool active = settings.bGroupeActif;
    const bool ducted = settings.TypeEmmetteur == EmitterType::Ducted;
    return {
        {"Mode du " + name, onlyIf(active, modeName(status.Mode))},
        {"T° d'eau départ " + name, onlyIf(active, degrees(status.i16TeauDepart))},
        {"T° d'eau retour " + name, onlyIf(active, degrees(status.i16TeauRetour))},
        {"Consigne T° Départ Eau " + name, onlyIf(active, degrees(status.i16ConsigneTeau))},
        {circulatorLabel(store, entry) + name,
         onlyIf(active, isMultiZone(store) ? circulatorState(store, entry) : "")},
        {"Consigne Vanne 3 Voies " + name, onlyIf(active, percent(status.u8ConsigneVanneMelange))},
        {"Consigne Ventilateur " + name, onlyIf(active && ducted, percent(status.u8ConsigneFanCassette))},
        separator(),
    };
}

}  // namespace

Lines zoneLines(const PacValues& store) {
    Lines lines;
    // Each block is a temporary, so its lines are moved out and not copied.
    for (int zone = 0; zone < zoneCount; ++zone)
        std::ranges::move(linesOfZone(store, zone), std::back_inserter(lines));
    return lines;
}

Lines groupLines(const PacValues& store) {
    return joined(
        {linesOfGroup(store, GroupEntry::A, "Groupe A"), linesOfGroup(store, GroupEntry::B, "Groupe B")});
}

}  // namespace kelvio::diagnostics
