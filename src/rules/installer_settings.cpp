/*
 * Derives settings and records from the installer's choices: pool supply limits and a default pool
 * week, slab heat-up, and simultaneous heating and cooling. The last two write straight to the
 * store's records, without a draft.
 */
#include "rules/installer_settings.h"

#include <algorithm>

#include "rules/programme.h"
#include "rules/zones.h"

namespace kelvio {

int hottestPoolSupply(int model) {
    switch (model) {
        case Model::Telnor:
        case Model::Vesko:
        case Model::Talvek: return 60;
        case Model::GroundSource: return 65;
        default: return 80;
    }
}

WeekProgramme defaultPoolWeek(bool comfort) {
    // From 0:00, 8:00 and 16:00.
    const auto levels = comfort ? std::array{1, 2, 3} : std::array{0, 2, 0};
    DayProgramme day{};
    // Integer division splits the day into three equal parts: of 96 quarters, 0 to 31 take the
    // first level, and quarter 32, at 8:00, takes the second.
    for (int quarter = 0; quarter < quartersPerDay; ++quarter)
        setQuarterLevel(day, quarter, levels[quarter * levels.size() / quartersPerDay]);

    WeekProgramme week;
    week.fill(day);
    return week;
}

bool offersSlabHeatUp(const PacValues& store) {
    constexpr int lastWithSlab = 3;
    return store.sConfig_PAC_III.u3ConfigGeo <= lastWithSlab;
}

bool slabHeatUpRuns(const PacValues& store) {
    return store.cyclRegT1.sStatutPac.Exception == ModeException::SlabHeatUp ||
           store.sParam_PAC_III.u8CTimeSablierDalleJour != 0;
}

bool slabHeatUpIsAsked(const PacValues& store) {
    return std::ranges::any_of(store.sMode_Zx_III, [](const S_MODE_ZX& mode) {
        return mode.Exception == ModeException::SlabHeatUp;
    });
}

// Zones with another emitter keep their exception. Ending it clears whatever exception an
// installed floor zone has.
void askSlabHeatUp(PacValues& store, bool wanted) {
    for (const int zone : installedZones(store)) {
        if (store.sParam_Zx_III[zone].TypeEmmetteur == EmitterType::Floor)
            store.sMode_Zx_III[zone].Exception = wanted ? ModeException::SlabHeatUp : ModeException::None;
    }
}

void setSimultaneousHeatingAndCooling(PacValues& store, int configuration) {
    S_PARAM_PAC& pac = store.sParam_PAC_III;
    store.sConfig_PAC_III.u3ConfigChaudFroidSimultane = configuration;
    pac.bChaudFroidSimultane = configuration != SimultaneousConfig::None;
    // Tests the flag just written; types other than direct stay unchanged.
    if (pac.bChaudFroidSimultane && pac.TypeRegul == RegulationType::Direct)
        pac.TypeRegul = RegulationType::BufferMultiZone;
}

}  // namespace kelvio
