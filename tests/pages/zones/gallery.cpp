/*
 * Visits the pages for zones, buffer tank, overview, hot water and pool, and takes a snapshot at
 * each stop, with no expectation written here. Each test arranges the pump's values before
 * connecting, opens a page and chains snapshot, tap and back. A chain is one continuous visit, so
 * each tap relies on the page left by the step before it, and moving a step changes what the later
 * snapshots show. The programmed pages share one sample week.
 */
#include "pages/chauffe_eau/chauffe_eau.h"
#include "pages/piscine/piscine.h"
#include "pages/zones/controls.h"
#include "pages/zones/multi_zones.h"
#include "pages/zones/zone.h"
#include "widgets/programmation.h"

namespace kelvio {
namespace {

// One byte per hour and two bits per quarter, with the first quarter in the lowest bits: 85 is
// level 1 for the whole hour, 170 level 2 and 255 level 3. Hour 6 holds 0xF5, level 1 until 06:30
// and level 3 after it; hour 22 holds 0x5A, level 2 and then level 1 from 22:30.
constexpr DayProgramme workday{85,  85,  85,  85,  85,  85,  0xF5, 255, 170, 85,  85,   85,
                               170, 170, 170, 170, 170, 170, 255,  255, 255, 255, 0x5A, 85};
constexpr DayProgramme dayOff{0,   0,   0,   0,   85,  85,  85,  85,  170, 170, 170, 170,
                              170, 170, 170, 170, 255, 255, 255, 255, 255, 255, 170, 85};
// Monday comes first, so the two last entries are Saturday and Sunday.
constexpr WeekProgramme week{workday, workday, workday, workday, workday, dayOff, dayOff};

TEST(Gallery, Zone) {
    App app = connected([](PacValues& pump) {
        withStudy(pump);
        // Has to come after withStudy, which sets the backup to None.
        pump.sOption_PAC_III.TypeAppoint = BackupType::Electric;
        pump.au8ProgChaudZX_III[2] = pump.au8ProgFroidZX_III[2] = week;
    });
    app.open<ZonePage>(2).sent();
    app.snapshot("heating").tap("DEROGATION");
    app.snapshot("zone").back().tap("AUTO_PROG").tap("COPIER");
    app.snapshot("heating").tap("EDITER");
    app.snapshot("day").tap("Zoom +").tap(app.find<PacBarreProgrammation>());
    app.snapshot("hours").tap("Zoom +").tap(app.find<PacBarreProgrammation>(), {600, 60});
    app.snapshot("quarters").back().back();
    app.snapshot("programmed").tap("FROID").tap("AUTO_PROG");
    app.snapshot("cooling").back().tap("ARRET").tap("AUTO_PROG");
    app.snapshot("stopped");
}

TEST(Gallery, BufferTank) {
    App app = connected([](PacValues& pump) {
        withStudy(pump);
        pump.sMode_RegulExt_III.Mode = ZoneMode::CoolingProgrammed;
        pump.sMode_RegulExt_III.i16Consigne_Eau_Sablier = 350;
        pump.sMode_RegulExt_III.u16Time_RegExt_Sablier = 65535;  // the longest that the override shows
        pump.au8ProgRegulExtFroid_III = week;
    });
    app.open<ZonePage>(0, true).sent();
    app.snapshot("buffer-tank").tap("DEROGATION");
    app.snapshot("buffer-tank").back().tap("AUTO_PROG").tap("DIMANCHE_SHORT").tap("EDITER");
    app.snapshot("buffer-tank");
}

TEST(Gallery, MultiZones) {
    App app = connected([](PacValues& pump) {
        const char* names[] = {"Salon", "Cuisine", "Bureau", "Chambre 1", "Chambre 2", "Bains", "Atelier"};
        pump.sOption_PAC_III.sZone = 0x7F;
        // Spreads the variants over the zones: attachments run 0 0 0 1 1 1 2, modes 0 1 2 3 4 0 1,
        // and room temperatures climb from 19.6 to 22.0 degrees, stored in tenths.
        for (int zone = 0; zone < 7; ++zone) {
            storeText(pump.sParam_Zx_III[zone].u8NomZone, names[zone]);
            pump.sParam_Zx_III[zone].RattachementCassette = zone / 3;
            pump.sParam_Zx_III[zone].TypeThermostat =
                zone == 6 ? ThermostatType::Contact : ThermostatType::Radio;
            pump.zoneStatus(zone).Mode = zone % 5;
            pump.zoneStatus(zone).i16Tint = 196 + 4 * zone;
            pump.zoneStatus(zone).i16ConsigneTeau = zone % 2 * 350;
        }
    });
    app.open<MultiZonesPage>().update().snapshot();
}

TEST(Gallery, HotWater) {
    App app = connected([](PacValues& pump) {
        pump.sParam_ECS_III.bAntiLegionnel = 1;
        pump.sMode_ECS_III.Mode = HotWaterMode::Programmed;
        pump.sMode_ECS_III.i16Consigne_ECS_Normal = 650;
        pump.sMode_ECS_III.i16Consigne_ECS_Relance = 450;
        pump.au8Prog_ECS_III = week;
    });
    app.open<ChauffeEau>().sent();
    app.snapshot().tap("DEROGATION");
    app.snapshot("hot-water").back().tap("CYCLE_ANTILEGIONNEL");
    app.snapshot().back().tap("AUTO_PROG_ECS").tap("EDITER");
    app.snapshot("hot-water");
}

TEST(Gallery, Pool) {
    App app = connected([](PacValues& pump) {
        pump.sParam_Piscine_III.bConfort = 0;
        pump.sMode_Piscine_III.Mode = PoolMode::Programmed;
        pump.au8Prog_Piscine_III = week;
    });
    app.open<Piscine>().sent();
    // The same page is opened again once bConfort is 1, to show three set points instead of one.
    app.snapshot("one-level").store().sParam_Piscine_III.bConfort = 1;
    app.open<Piscine>().snapshot("three-levels").tap("AUTO_PROG_PISC").tap("EDITER");
    app.snapshot("pool");
}

}  // namespace
}  // namespace kelvio
