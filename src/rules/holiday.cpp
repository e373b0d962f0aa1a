/*
 * Moves the holiday settings between the store and the list of lines that the user edits.
 * readHoliday() makes a line for each installed zone, then for the pool and the hot water if they
 * are fitted, and writeHoliday() writes back just the lines it is given. What is not installed
 * therefore keeps its settings, apart from the overall switch in the hot-water record.
 */
#include "rules/holiday.h"

#include "paccom/pac_values.h"
#include "rules/zones.h"

namespace kelvio {
namespace {

using Kind = HolidayLine::Kind;

constexpr int defaultDays = 7;
constexpr int defaultSetPoint = 150;

// Zero or less counts as never set. The fallback shown is then stored by writeHoliday() even if
// the user leaves it alone.
int setOr(int stored, int fallback) {
    return stored > 0 ? stored : fallback;
}

int exceptionFor(bool onHoliday) {
    return onHoliday ? ModeException::Holiday : ModeException::None;
}

}  // namespace

Holiday readHoliday(const PacValues& store) {
    // The hot-water record holds the switch of the holiday as a whole, even where there is no hot water.
    Holiday holiday{.active = store.sMode_ECS_III.Exception == ModeException::Holiday,
                    .days = setOr(store.sParam_PAC_III.u8TimeVacances, defaultDays)};
    for (const int zone : installedZones(store)) {
        const S_MODE_ZX& mode = store.sMode_Zx_III[zone];
        holiday.lines.push_back({.kind = Kind::Zone,
                                 .zone = zone,
                                 .name = zoneName(store, zone),
                                 .ticked = mode.Exception == ModeException::Holiday,
                                 .setPoint = setOr(mode.i16Consigne_Tint_Vacances, defaultSetPoint)});
    }
    if (store.sOption_PAC_III.Piscine != 0) {
        const S_MODE_PISCINE& mode = store.sMode_Piscine_III;
        holiday.lines.push_back({.kind = Kind::Pool,
                                 .name = "PISCINE"_key,
                                 .ticked = mode.Exception == ModeException::Holiday,
                                 .setPoint = setOr(mode.i16Consigne_Piscine_Vacances, defaultSetPoint)});
    }
    if (store.sOption_PAC_III.ECS != 0) {
        holiday.lines.push_back({.kind = Kind::HotWater,
                                 .name = "ECS"_key,
                                 .ticked = store.sMode_ECS_III.bUserECSVacancesOFF == 0});
    }
    return holiday;
}

void writeHoliday(PacValues& store, const Holiday& holiday) {
    store.sParam_PAC_III.u8TimeVacances = holiday.days;
    for (const HolidayLine& line : holiday.lines) {
        switch (line.kind) {
            case Kind::Zone:
                store.sMode_Zx_III.at(line.zone).i16Consigne_Tint_Vacances = line.setPoint;
                // An unticked line writes None, and the ticks are stored whether or not the
                // holiday is active.
                store.sMode_Zx_III.at(line.zone).Exception = exceptionFor(line.ticked);
                break;
            case Kind::Pool:
                store.sMode_Piscine_III.i16Consigne_Piscine_Vacances = line.setPoint;
                store.sMode_Piscine_III.Exception = exceptionFor(line.ticked);
                break;
            case Kind::HotWater: store.sMode_ECS_III.bUserECSVacancesOFF = !line.ticked; break;
        }
    }
    // Written outside the loop because it is needed even when there is no hot-water line.
    store.sMode_ECS_III.Exception = exceptionFor(holiday.active);
}

}  // namespace kelvio
