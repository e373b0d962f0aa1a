/*
 * Holds the rules of the weekly programmes: how levels are packed into a day, where a week lives
 * in the store, and how a level is drawn, worded and advanced by a tap. A Programme is just a kind
 * and a zone; its methods switch on the kind to reach data in PacValues. A level is read from the
 * week of weekIn by quarterLevel, under the mask from barBits or editorBits, and then indexes the
 * traits or goes to levelText. frame builds from the same store, so edits go into the week before
 * it is called to write.
 */
#include "rules/programme.h"

#include <utility>

#include "paccom/commands/user.h"
#include "rules/format.h"

namespace kelvio {
namespace {

// Indexed by the present level: 0, 1, 2, 3 lead to 1, 2, 3, 1, so taps never bring a quarter back
// to 0.
constexpr std::array heatingCycle{1, 2, 3, 1};
// Taps run 0, 1, 2 and back to 0. They never produce level 3, but a stored 3 still leads to 0.
constexpr std::array coolingCycle{1, 2, 0, 0};
constexpr std::array onOffCycle{1, 0, 0, 0};

constexpr ProgrammeTraits blank{{"", "", "", ""}, {"", "", "", ""}, "", {}};
constexpr ProgrammeTraits heating{{"Chaud_Reduit", "Chaud_Reduit", "Chaud_Confort", "Chaud_Confortp"},
                                  {"Chaud_Reduit", "Chaud_Reduit", "Chaud_Confort", "Chaud_Confortp"},
                                  "Chaud_Zoom",
                                  heatingCycle};
constexpr ProgrammeTraits cooling{{"OFF", "Froid_Reduit", "Froid_Confort", "Froid_Confort"},
                                  {"Froid_OFF", "Froid_Reduit", "Froid_Confort", "Froid_Confort"},
                                  "Froid_Zoom",
                                  coolingCycle};
constexpr ProgrammeTraits externalHeating{
    {"OFF", "Chaud_Reduit", "Chaud_Confort", "Chaud_Confortp"},
    {"Externe_Chaud_OFF", "Chaud_Reduit", "Chaud_Confort", "Chaud_Confortp"},
    "Externe_Chaud_Zoom",
    heatingCycle};
constexpr ProgrammeTraits onOff{{"OFF", "Chauffe_Eau", "Chauffe_Eau", "Chauffe_Eau"},
                                {"Chauffe_eau_OFF", "Chauffe_eau_ON", "Chauffe_eau_OFF", "Chauffe_eau_ON"},
                                "Chauffe_eau_Zoom",
                                onOffCycle};
constexpr ProgrammeTraits pool{{"OFF", "Piscine", "Piscine", "Piscine"},
                               {"Piscine_OFF", "Piscine_ON", "Piscine_ON", "Piscine_ON"},
                               "Piscine_Zoom",
                               onOffCycle};
constexpr ProgrammeTraits poolWithComfort{
    {"Piscine_Reduit", "Piscine_Reduit", "Piscine", "Piscine_Confortp"},
    {"Piscine_Reduit", "Piscine_Reduit", "Piscine_ON", "Piscine_Confortp"},
    "Piscine_Zoom",
    heatingCycle};

// An hour is one byte of four two-bit levels, the first quarter in the lowest bits. Quarter 6 is
// the third of hour 1, so its shift is 4.
int shiftOf(int quarter) {
    return 2 * (quarter % quartersPerHour);
}

int setPointOf(int level, int reduced, int normal, int comfort) {
    return level == 1 ? reduced : level == 2 ? normal : comfort;
}

QString temperatureText(int setPoint) {
    return tenths(setPoint) + "°C";
}

QString offsetText(int setPoint) {
    return temperatureText(waterLawOffset(setPoint));
}

}  // namespace

// With LevelBits::One the high bit is dropped: a stored 2 reads as 0 and a stored 3 as 1.
// `quarter` must be 0 to 95, as nothing checks it.
int quarterLevel(const DayProgramme& day, int quarter, LevelBits bits) {
    return day[quarter / quartersPerHour] >> shiftOf(quarter) & static_cast<int>(bits);
}

// Clears both bits before setting them, so the other three quarters of the byte keep their levels.
// `level` must be 0 to 3: a 4 would spill into the next quarter. Level 2 at quarter 6 puts 0b10
// into bits 5 and 4 of byte 1.
void setQuarterLevel(DayProgramme& day, int quarter, int level) {
    std::uint8_t& hour = day[quarter / quartersPerHour];
    hour = static_cast<std::uint8_t>((hour & ~(0b11 << shiftOf(quarter))) | level << shiftOf(quarter));
}

Text shortDayName(int day) {
    static constexpr std::array names{"LUNDI_SHORT"_key,   "MARDI_SHORT"_key,    "MERCREDI_SHORT"_key,
                                      "JEUDI_SHORT"_key,   "VENDREDI_SHORT"_key, "SAMEDI_SHORT"_key,
                                      "DIMANCHE_SHORT"_key};
    return day >= 0 && day < daysPerWeek ? Text(names[day]) : Text();
}

const ProgrammeTraits& Programme::traits() const {
    using enum ProgrammeKind;
    switch (kind) {
        case Chaud: return heating;
        case Froid:
        case ExtFroid: return cooling;
        case ExtChaud: return externalHeating;
        case Ecs:
        case ModeSilence: return onOff;
        case Piscine: return pool;
        case PiscineConfort: return poolWithComfort;
        case None: break;
    }
    return blank;
}

WeekProgramme* Programme::weekIn(PacValues& store) const {
    // The store came in mutable, so dropping const only restores the access that the caller had,
    // and one switch serves both overloads.
    return const_cast<WeekProgramme*>(weekIn(std::as_const(store)));
}

// `zone` indexes the per-zone arrays unchecked. Both pool kinds share one week, so changing
// between them keeps the stored levels.
const WeekProgramme* Programme::weekIn(const PacValues& store) const {
    using enum ProgrammeKind;
    switch (kind) {
        case Chaud: return &store.au8ProgChaudZX_III[zone];
        case Froid: return &store.au8ProgFroidZX_III[zone];
        case ExtChaud: return &store.au8ProgRegulExtChaud_III;
        case ExtFroid: return &store.au8ProgRegulExtFroid_III;
        case Ecs: return &store.au8Prog_ECS_III;
        case ModeSilence: return &store.au8Prog_ModeSilence_III;
        case Piscine:
        case PiscineConfort: return &store.au8Prog_Piscine_III;
        case None: break;
    }
    return nullptr;
}

std::optional<Frame> Programme::frame(const PacValues& store, CONTROL ctrl) const {
    using enum ProgrammeKind;
    switch (kind) {
        // Zones count from 0 in the store and from 1 in these frames.
        case Chaud: return SC_PROG_CHAUD_Z::build(store, zone + 1, ctrl);
        case Froid: return SC_PROG_FROID_Z::build(store, zone + 1, ctrl);
        case ExtChaud: return SC_PROG_EXT_CHAUD::build(store, ctrl);
        case ExtFroid: return SC_PROG_EXT_FROID::build(store, ctrl);
        case Ecs: return SC_PROG_ECS::build(store, ctrl);
        case Piscine:
        case PiscineConfort: return SC_PROG_PISCINE::build(store, ctrl);
        case ModeSilence:
            if (ctrl == CONTROL::Write) return SC_PROG_MODE_SILENCE::build(store);
            break;
        case None: break;
    }
    return std::nullopt;
}

// Hot water counts the high bit only while bUserLegionnel is set.
LevelBits Programme::barBits(const PacValues& store) const {
    return kind == ProgrammeKind::Ecs && !store.sMode_ECS_III.bUserLegionnel ? LevelBits::One
                                                                             : LevelBits::Two;
}

// Quiet mode differs between the two views: its bar keeps both bits, its editor only the low one.
LevelBits Programme::editorBits(const PacValues& store) const {
    return kind == ProgrammeKind::ModeSilence ? LevelBits::One : barBits(store);
}

QString Programme::levelText(const PacValues& store, int level) const {
    using enum ProgrammeKind;
    if (kind == None) return {};
    if (level == 0 && kind != Chaud) return "OFF";

    // Cooling has no normal set-point: its second level is the comfort one.
    const int step = (kind == Froid || kind == ExtFroid) && level == 2 ? 3 : level;
    switch (kind) {
        case Chaud:
        case Froid: {
            const S_MODE_ZX& mode = store.sMode_Zx_III[zone];
            const int setPoint = setPointOf(step, mode.i16Consigne_Tint_Reduit, mode.i16Consigne_Tint_Normal,
                                            mode.i16Consigne_Tint_Confort);
            // With a contact thermostat the set-point is shown as a shift of the water law: 205
            // tenths becomes 50 tenths, which is 5 degrees.
            const bool contact = store.sParam_Zx_III[zone].TypeThermostat == ThermostatType::Contact;
            return contact ? offsetText(setPoint) : temperatureText(setPoint);
        }
        case ExtChaud:
        case ExtFroid: {
            const S_MODE_REG_EXT& mode = store.sMode_RegulExt_III;
            return offsetText(setPointOf(step, mode.i16Consigne_Eau_Reduit, mode.i16Consigne_Eau_Normal,
                                         mode.i16Consigne_Eau_Confort));
        }
        case Piscine: return temperatureText(store.sMode_Piscine_III.i16Consigne_Piscine_Normal);
        case PiscineConfort: {
            const S_MODE_PISCINE& mode = store.sMode_Piscine_III;
            return temperatureText(setPointOf(step, mode.i16Consigne_Piscine_Reduit,
                                              mode.i16Consigne_Piscine_Normal,
                                              mode.i16Consigne_Piscine_Confort));
        }
        default: return level == 3 ? "OFF" : "ON";
    }
}

}  // namespace kelvio
