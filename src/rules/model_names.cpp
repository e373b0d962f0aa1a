/*
 * Builds the names shown for a heat pump's range, its outdoor unit and its Modbus link from the
 * codes in the records. The names sit in constant tables; a lookup finds the row by model or
 * capacity code, then picks a column by brand or refrigerant. outdoorUnitName adds the supply
 * phase to what nameOfCapacity finds.
 */
#include "rules/model_names.h"

#include <algorithm>

#include "paccom/pac_values.h"
#include "rules/format.h"

namespace kelvio {
namespace {

struct Range {
    int model;
    const char* kelvioName;
    const char* makerName;
};

constexpr Range ranges[] = {
    {Model::Torix, "woxSOMIR III", "TORIX III"}, {Model::Telnor, "woxPRYN woxDOX IV", "TELNOR MIDRO IV"},
    {Model::Vesko, "woxKOST III", "VESKO III"},  {Model::GroundSource, "woxRUN IV", "QUORVIS IV"},
    {Model::Solvara, "SOLVARA", "SOLVARA"},
};

struct OutdoorUnit {
    int capacity;
    const char* name;
    // A row that gives no second name uses the first for every refrigerant.
    const char* nameWithoutR410A = name;
};

constexpr OutdoorUnit telnorStandardUnits[] = {
    {2, "PUHZ-SW45"},
    {9, "RP35"},
    {10, "PUHZ-SW50"},
    {11, "RP60"},
    {14, "PUHZ-SW75", "PUD-SWM80"},
    {20, "PUHZ-SW100", "PUD-SWM100"},
    {25, "PUHZ-SW120", "PUD-SWM120"},
    {28, "RP140"},
    {40, "PUHZ-SW160"},
    {50, "PUHZ-SW200"},
};

constexpr OutdoorUnit telnorOtherUnits[] = {
    {14, "PUHZ-SHW80", "PUD-SHWM80"},
    {20, "PUHZ-SHW112", "PUD-SHWM100"},
    {25, "PUHZ-SHW140", "PUD-SHWM120"},
    {28, "140", "PUD-SHWM140"},
    {40, "PUHZ-SHW230"},
    {50, "250"},
};

constexpr OutdoorUnit veskoStandardUnits[] = {
    {10, "PUHZ-W50", "PUZ-WM50"},
    {11, "PUZ-WM60"},
    {14, "PUHZ-W85", "PUZ-WM85"},
    {20, "PUHZ-W112", "PUZ-WM112"},
};

constexpr OutdoorUnit veskoOtherUnits[] = {
    {20, "PUHZ-HW112"},
    {25, "PUHZ-HW140", "PUZ-HWM140"},
};

// Any model other than Telnor gets the Vesko tables. The spans stay valid because the tables are
// static.
std::span<const OutdoorUnit> unitsOf(int model, bool standard) {
    if (model == Model::Telnor && standard) return telnorStandardUnits;
    if (model == Model::Telnor) return telnorOtherUnits;
    if (standard) return veskoStandardUnits;
    return veskoOtherUnits;
}

// One capacity code can name different units by series: for Telnor, 14 with R410A is PUHZ-SW75 in
// the standard series and PUHZ-SHW80 otherwise. A code missing from the table gives a placeholder.
QString nameOfCapacity(const S_MODELE_PAC& model, int capacity) {
    const bool standard = model.SousTypePAC == OutdoorSeries::Standard;
    const auto units = unitsOf(model.u8ModelePAC, standard);
    const auto unit = std::ranges::find(units, capacity, &OutdoorUnit::capacity);
    if (unit == units.end()) return standard ? "xxx " : "xxx";
    return model.Gaz_C1 == Refrigerant::R410A ? unit->name : unit->nameWithoutR410A;
}

}  // namespace

// A negative code or one past the end gives the fallback.
QString nameOfCode(int code, std::span<const char* const> names, const char* fallback) {
    return code >= 0 && code < std::ssize(names) ? names[code] : fallback;
}

QString getValeurGamme(int model, bool kelvioBrand) {
    const auto range = std::ranges::find(ranges, model, &Range::model);
    // An unknown model gives an empty name.
    if (range == std::end(ranges)) return {};
    return kelvioBrand ? range->kelvioName : range->makerName;
}

QString outdoorUnitName(const PacValues& store) {
    const auto& model = store.sModele_PAC_III;
    // This series has one fixed name, returned without a phase suffix.
    if (model.u8ModelePAC == Model::Telnor && model.SousTypePAC == OutdoorSeries::Suz) return suzUnitName;

    const auto& unit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sStatutMitsu;
    // The high four bits tell the supply: 0x12 masks to 0x10 and is single-phase, 0x21 masks to
    // 0x20 and is three-phase.
    const bool singlePhase = (unit.Type & 0xF0) <= 0x10;
    return nameOfCapacity(model, unit.Capacite) + (singlePhase ? " - 1 ~" : " - 3 ~");
}

// Any supply code other than ThreePhase is shown as single-phase.
QString solvaraUnitName(const S_MODELE_UE& unit) {
    return (unit.u8TypeUE == OutdoorUnitType::HighTemperature ? "HT - " : "- ") + decimal(unit.u7PwUE) +
           (unit.bTriphaseUE == Supply::ThreePhase ? " KW - 3~" : " KW - 1~");
}

QString modbusLinkName(int speed) {
    return nameOfCode(speed, modbusRates) + " 8,1,n";
}

}  // namespace kelvio
