/*
 * Drives the heating-zone and water-group pages through simulated taps and compares three states:
 * the copy being edited, read by working(); the screen's own zones; and heatPump, which holds what
 * the pump has received. A test sets up zones or pump values, opens a page, taps, and calls sent()
 * before it reads heatPump. That call also empties the list of frames, so loops use it to start
 * the next case with none pending. Cold-water set points are stored as degrees minus 7, hence the
 * + 7 and - 7 in the checks. Stepping through emitters goes floor, fan coil, radiator and round
 * again.
 */
#include "pages/hydraulique/cooling.h"
#include "pages/hydraulique/installer.h"
#include "pages/hydraulique/water_law_page.h"
#include "pages/hydraulique/zone_and_group.h"
#include "support/console_capture.h"
#include "widgets/curve_editors.h"

namespace kelvio {
namespace {

using namespace EmitterType;

// A law of the tests' own, so that a page which puts an emitter's default law in its place can be
// told from one that leaves the law alone.
constexpr WaterLawPoints ownLaw{25, 27, 30, 33, 36, 40};

// googletest builds a new fixture for each test, so every test body starts with this law in the
// first zone, whatever an earlier test did to it.
struct Zone : Installer {
    Zone() {
        arrange([](PacValues& values) { values.sParam_Zx_III[0].u8LoiDeau = ownLaw; });
    }
};

TEST_F(Zone, AChangeOfEmitterSettlesTheLawOnlyWhenThePageCloses) {
    const QString emitter = "TYPE_EMETTEUR_ZONE";
    // Stepping to another emitter and back again ends on Floor with ownLaw intact, so passing
    // through the fan coil must not cost the stored law. Opening the law page and leaving it with
    // back() does not settle anything either. Validating the law page does: in the last row the
    // fan coil and its law stay even though the zone page is then left with back().
    const struct {
        Action steps;
        int emitter;
        WaterLawPoints law;
    } cases[] = {
        {[&] { app.next(emitter).validate(); }, FanCoil, fanCoilLaw},
        {[&] { app.next(emitter).previous(emitter).validate(); }, Floor, ownLaw},
        {[&] { app.next(emitter).back(); }, Floor, ownLaw},
        {[&] { app.next(emitter).tap("COURBE_LOI_DEAU").back().back(); }, Floor, ownLaw},
        {[&] { app.next(emitter).tap("COURBE_LOI_DEAU").back().next(emitter).validate(); }, Radiator,
         radiatorLaw},
        {[&] { app.next(emitter).tap("COURBE_LOI_DEAU").validate().back(); }, FanCoil, fanCoilLaw},
    };
    openWizard(2, 0b01);
    for (const auto& expected : cases) {
        // The steps of the previous case may have stored another emitter and law, so both are put
        // back before the page opens.
        zones[0].TypeEmmetteur = Floor;
        zones[0].u8LoiDeau = ownLaw;
        app.tap("Salon");
        expected.steps();
        // The pointer difference prints the index of the failing row.
        EXPECT_EQ(zones[0].TypeEmmetteur, expected.emitter) << &expected - cases;
        EXPECT_EQ(zones[0].u8LoiDeau, expected.law) << &expected - cases;
        app.sent();
    }
}

// The further-settings page sends the zone while the new emitter is still pending on the page
// below. The frame must therefore carry the stored law, not the fan coil's, although the law page
// opened next already shows the fan coil's points.
TEST_F(Zone, WhatIsSentAfterAChangeOfEmitterStillHasTheStoredLaw) {
    openWizard(2).tap("Salon").next("TYPE_EMETTEUR_ZONE").tap("PARAMETRES_COMPLEMENTAIRES").validate();
    EXPECT_THAT(sent(), ElementsAre(0, 1));
    EXPECT_EQ(heatPump.sParam_Zx_III[0].u8LoiDeau, ownLaw);
    app.tap("COURBE_LOI_DEAU");
    EXPECT_EQ(shownLaw(), fanCoilLaw);
}

// Repairs happen at two moments: the first zone's group attachment is cleared in the working copy
// as soon as the page opens, while the hysteresis pair 5 / 5, which has no width, becomes -3 / 3
// in what is sent.
TEST_F(Zone, ValidatingRepairsWhatMakesNoSense) {
    zones[0].RattachementCassette = Attachment::GroupA;
    zones[0].i8HysteresisMoins = zones[0].i8HysteresisPlus = 5;
    openWizard(2).tap("Salon");
    EXPECT_EQ(working(0).RattachementCassette, 0);
    app.choose("TYPE_EMETTEUR_ZONE", "RADIATEUR").choose("TYPE_SONDE_INTERIEURE", "ENTREE_CONTACT");
    // The choice of thermostat is pending, so the stored value has not moved yet; validation sends
    // it as 2.
    EXPECT_EQ(zones[0].TypeThermostat, 0);

    app.validate();
    EXPECT_THAT(sent(), ElementsAre(0));
    const S_PARAM_ZX& zone = heatPump.sParam_Zx_III[0];
    // The inner parentheses are needed because the preprocessor would otherwise split the macro's
    // argument at the commas within the braces.
    EXPECT_THAT(
        (std::array{zone.TypeThermostat, zone.bModeFroid, zone.i8HysteresisMoins, zone.i8HysteresisPlus}),
        ElementsAre(2, 0, -3, 3));
}

// The list offered to the second zone ends at the first zone's emitter: one entry for a floor, two
// for a fan coil, three for a radiator. A ducted first zone sets no limit, so three remain.
TEST_F(Zone, TheSecondZoneHasNoHotterEmitterThanTheFirst) {
    openWizard(2);
    // The first element alone names std::pair; the list's type is deduced from it and the other
    // braces are converted to that type.
    for (const auto& [first, offered] : {std::pair{Floor, 1}, {FanCoil, 2}, {Radiator, 3}, {Ducted, 3}}) {
        zones[0].TypeEmmetteur = first;
        app.tap("Chambres");
        EXPECT_EQ(itemsOf("TYPE_EMETTEUR_ZONE").size(), offered) << first;
        app.back();
    }

    zones[0].TypeEmmetteur = Floor;
    EXPECT_EQ(app.tap("Chambres").valueOf("TYPE_EMETTEUR_ZONE"), app.words("PLANCHER"));
    app.validate();
    app.sent();
    EXPECT_EQ(heatPump.sParam_Zx_III[1].TypeEmmetteur, Floor) << "what is shown is what is sent";
    EXPECT_EQ(heatPump.sParam_Zx_III[1].u8LoiDeau, floorLaw);
}

// The page stays open while downloads change the first zone, so the offer and the shown emitter
// must be worked out again each time. The order of the rows matters: the radiator chosen here is
// not shown again once a ducted first zone has come between, even when the first zone becomes a
// radiator. Without that step it does return, as the next test shows.
TEST_F(Zone, TheSecondZoneFollowsTheFirstZoneThatADownloadBrings) {
    arrange([](PacValues& values) { values.sParam_Zx_III[0].TypeEmmetteur = Radiator; });
    openWizard(2).tap("Chambres").choose("TYPE_EMETTEUR_ZONE", "RADIATEUR");
    // A ducted first zone is no zone's own emitter: the second keeps what it offered.
    for (const auto& [first, offered] : {std::pair{FanCoil, 2}, {Ducted, 2}, {Radiator, 3}, {Floor, 1}}) {
        // C++17 does not let a lambda capture a structured binding by name, so the init-capture
        // copies it under a name of its own.
        download([emitter = first](PacValues& values) { values.sParam_Zx_III[0].TypeEmmetteur = emitter; });
        EXPECT_EQ(app.valueOf("TYPE_EMETTEUR_ZONE"), app.words("PLANCHER")) << first;
        EXPECT_EQ(itemsOf("TYPE_EMETTEUR_ZONE").size(), offered) << first;
    }
    app.validate();
    app.sent();
    EXPECT_EQ(heatPump.sParam_Zx_III[1].TypeEmmetteur, Floor) << "what is shown is what is sent";
    EXPECT_EQ(heatPump.sParam_Zx_III[1].u8LoiDeau, floorLaw);
}

// The fall back to the floor is provisional: a fan coil in the first zone hides the second zone's
// radiator, and a radiator there brings it back. Validation then sends the radiator with its own
// law.
TEST_F(Zone, TheSecondZoneGetsTheInstallersEmitterBackWhenTheFirstAllowsItAgain) {
    arrange([](PacValues& values) { values.sParam_Zx_III[0].TypeEmmetteur = Radiator; });
    openWizard(2).tap("Chambres").choose("TYPE_EMETTEUR_ZONE", "RADIATEUR");
    for (const auto& [first, shown] : {std::pair{FanCoil, "PLANCHER"}, {Radiator, "RADIATEUR"}}) {
        download([emitter = first](PacValues& values) { values.sParam_Zx_III[0].TypeEmmetteur = emitter; });
        EXPECT_EQ(app.valueOf("TYPE_EMETTEUR_ZONE"), app.words(shown)) << first;
    }
    app.validate();
    app.sent();
    EXPECT_EQ(heatPump.sParam_Zx_III[1].TypeEmmetteur, Radiator);
    EXPECT_EQ(heatPump.sParam_Zx_III[1].u8LoiDeau, radiatorLaw);
}

// With direct regulation the emitter is not a choice. The first zone keeps a list with the floor
// as its one entry and keeps its law row; the second loses both rows.
TEST_F(Zone, ADirectInstallationThatADownloadBringsHeatsBothZonesByTheFloor) {
    for (const int zone : {0, 1}) {
        // The previous pass left direct regulation and floor emitters behind, so the buffered
        // starting point is arranged anew for each zone.
        arrange([](PacValues& values) {
            values.sParam_PAC_III.TypeRegul = RegulationType::BufferTwoZones;
            values.sOption_PAC_III.sZone = 0b11;
            values.sParam_Zx_III[0].TypeEmmetteur = values.sParam_Zx_III[1].TypeEmmetteur = Radiator;
        });
        app.open<ConfigurationZonePage>(zone);
        EXPECT_TRUE(app.has("GESTION_CIRCULATEUR") && app.has("COURBE_LOI_DEAU"));

        download([](PacValues& values) { values.sParam_PAC_III.TypeRegul = RegulationType::Direct; });
        EXPECT_FALSE(app.has("GESTION_CIRCULATEUR")) << zone;
        EXPECT_EQ(app.has("COURBE_LOI_DEAU"), zone == 0);
        EXPECT_EQ(app.has("TYPE_EMETTEUR_ZONE") ? itemsOf("TYPE_EMETTEUR_ZONE") : QStringList(),
                  zone == 0 ? QStringList{app.words("PLANCHER")} : QStringList());
        // The store changes with the download itself, before the page is left, and without a frame
        // going to the pump.
        EXPECT_EQ(zones[zone].TypeEmmetteur, Floor) << zone;
        EXPECT_EQ(zones[zone].u8LoiDeau, floorLaw) << zone;
        app.back();
    }
    EXPECT_THAT(app.sent(), IsEmpty());
}

// The row for the water temperature depends on the regulation type, so it has to vanish from a
// page that is already open when a download makes the installation direct.
TEST_F(Zone, ASecondZoneThatADirectInstallationFeedsTakesTheFirstZonesColdWater) {
    arrange([](PacValues& values) {
        values.sParam_PAC_III.TypeRegul = RegulationType::BufferTwoZones;
        values.sParam_Zx_III[1].TypeEmmetteur = FanCoil;
        values.sParam_Zx_III[1].bModeFroid = 1;
    });
    app.open<ParametresComplementairesZonePage>("", 1, FanCoil, [](bool) {});
    EXPECT_TRUE(app.has("TEMPERATURE_EAU"));
    download([](PacValues& values) { values.sParam_PAC_III.TypeRegul = RegulationType::Direct; });
    EXPECT_FALSE(app.has("TEMPERATURE_EAU"));
}

TEST_F(Zone, AForcedFloorDoesNotGetItsRadiatorLawBack) {
    // Leaving the page without validating does not undo the forced floor: the working copy keeps
    // the floor together with the floor's law, and nothing is sent.
    openWizard(0).tap("Chambres").back();
    EXPECT_EQ(working(1).TypeEmmetteur, Floor);
    EXPECT_EQ(working(1).u8LoiDeau, floorLaw);
    EXPECT_THAT(app.sent(), IsEmpty());
}

// Both zones start at 18 degrees, and the zone being edited pulls the other along only where the
// order would break. Raising the first to 20 lifts the second to 20; lowering the first to 15
// leaves the second at 18; lowering the second to 15 takes the first down with it. With type 0
// both end at 15.
TEST_F(Zone, TheSecondZoneIsNeverCooledWithColderWaterThanTheFirst) {
    const struct {
        int type;
        const char* zone;
        int steps;
        std::array<int, 2> degrees;
    } cases[] = {{2, "Salon", 2, {20, 20}},
                 {2, "Salon", -3, {15, 18}},
                 {2, "Chambres", -3, {15, 15}},
                 {0, "Salon", -3, {15, 15}}};
    for (const auto& expected : cases) {
        for (const int zone : {0, 1}) {
            zones[zone].TypeEmmetteur = FanCoil;
            zones[zone].u4ConsigneTeauFroid = 11;
        }
        openWizard(expected.type, expected.type == 0 ? 0b01 : 0b11)
            .tap(expected.zone)
            .tap("PARAMETRES_COMPLEMENTAIRES");
        // One of the two counts is negative and moves nothing, so a single signed number describes
        // steps in either direction.
        app.next("TEMPERATURE_EAU", expected.steps)
            .previous("TEMPERATURE_EAU", -expected.steps)
            .validate()
            .home();
        app.sent();
        for (const int zone : {0, 1}) {
            EXPECT_EQ(heatPump.sParam_Zx_III[zone].u4ConsigneTeauFroid + 7, expected.degrees[zone])
                << &expected - cases;
        }
    }
}

// The limit has to hold for the emitter that is actually sent, not for the one last shown. Ten
// degrees chosen for a pending fan coil go out as 17 if the zone is still a floor, and as 10 once
// the fan coil is validated with them.
TEST_F(Zone, NoFrameHasAFloorCooledBelowSeventeenDegreesOrARadiatorCooled) {
    const QString emitter = "TYPE_EMETTEUR_ZONE", more = "PARAMETRES_COMPLEMENTAIRES",
                  law = "COURBE_LOI_DEAU";
    // Three steps on from 18 pass 19 and 20 and come round to 10. The return type is spelled out
    // because a lambda would otherwise return a copy of User instead of the reference that the
    // chained calls need.
    const auto askForTenDegrees = [&]() -> User& {
        return app.next(emitter).tap(more).next("TEMPERATURE_EAU", 3).validate();
    };
    const struct {
        int type, emitter, degrees;
        Action steps;
        std::array<int, 3> received;  // emitter, cooling, degrees
    } cases[] = {
        {2, Floor, 18, [&] { askForTenDegrees().back(); }, {Floor, 1, 17}},
        {2, Floor, 18, [&] { askForTenDegrees().validate(); }, {FanCoil, 1, 10}},
        {2, Floor, 18, [&] { askForTenDegrees().tap(law).validate(); }, {FanCoil, 1, 10}},
        {2, Floor, 18, [&] { askForTenDegrees().previous(emitter).validate(); }, {Floor, 1, 17}},
        {2, Floor, 18, [&] { app.previous(emitter).tap(more).validate(); }, {Floor, 1, 17}},
        {2, Floor, 18, [&] { app.previous(emitter).tap(law).validate(); }, {Radiator, 0, 18}},
        {2, FanCoil, 8, [&] { app.previous(emitter).validate(); }, {Floor, 1, 17}},
        {2, FanCoil, 8, [&] { app.previous(emitter).tap(law).validate(); }, {Floor, 1, 17}},
        {0, FanCoil, 8, [&] { app.validate(); }, {Floor, 1, 17}},
        {2, Floor, 8, [&] { app.validate(); }, {Floor, 1, 8}},  // untouched, so not ours to change
    };
    for (const auto& expected : cases) {
        zones[0].TypeEmmetteur = expected.emitter;
        zones[0].bModeFroid = 1;
        zones[0].u4ConsigneTeauFroid = expected.degrees - 7;
        openWizard(expected.type).tap("Salon");
        expected.steps();
        // Other zones may be sent along with the first, so the check asks only that zone 0 is
        // among them.
        EXPECT_THAT(sent(), testing::Contains(0));
        const S_PARAM_ZX& zone = heatPump.sParam_Zx_III[0];
        EXPECT_EQ((std::array{zone.TypeEmmetteur, zone.bModeFroid, zone.u4ConsigneTeauFroid + 7}),
                  expected.received)
            << &expected - cases;
        app.home();
    }
}

// The second zone's fan coil stands at 7 degrees. Following it would cool the first zone's floor
// below its limit, so the first is sent at 17.
TEST_F(Zone, AFloorDoesNotFollowTheOtherZonesColdWater) {
    zones[1].TypeEmmetteur = FanCoil;
    zones[1].u4ConsigneTeauFroid = 0;
    openWizard(2, 0b10).tap("Chambres").tap("PARAMETRES_COMPLEMENTAIRES").validate();
    app.sent();
    EXPECT_EQ(heatPump.sParam_Zx_III[0].u4ConsigneTeauFroid + 7, 17);
}

// Seven steps down from 17 give 10 degrees, which suits the pending fan coil but not the stored
// floor. The store therefore stays at 17 while the reopened cooling page shows 10, and takes the
// 10 when the group page is validated.
TEST_F(Zone, AGroupsColdWaterWaitsForItsEmitter) {
    zones[8].TypeEmmetteur = Floor;
    zones[8].u4ConsigneTeauFroid = 10;
    app.open<GroupeDeauPage>(8, [](bool) {}).next("TYPE_EMETEUR_GROUPE");
    app.tap("FROID").previous("TEMPERATURE_EAU", 7).validate();
    EXPECT_EQ(zones[8].u4ConsigneTeauFroid + 7, 17);
    EXPECT_EQ(app.tap("FROID").valueOf("TEMPERATURE_EAU"), "10°c");
    app.back().validate();
    EXPECT_EQ(zones[8].u4ConsigneTeauFroid + 7, 10);
}

// The emitter and the heat pump must both allow cooling. A radiator is refused even on a
// reversible pump, and a pump that is not reversible passes only as model 19 with free cooling. A
// refused group also loses its stored cooling flag on validation.
TEST_F(Zone, AGroupCoolsOnlyWithAnEmitterAndAHeatPumpThatCan) {
    const struct {
        int emitter, model, reversible, freeCooling;
        bool cools;
    } cases[] = {{FanCoil, 16, 1, 0, true},
                 {Radiator, 16, 1, 0, false},
                 {Floor, 19, 0, 1, true},
                 {Floor, 16, 0, 1, false},
                 {Floor, 19, 0, 0, false}};
    for (const auto& expected : cases) {
        zones[8].TypeEmmetteur = expected.emitter;
        zones[8].bModeFroid = 1;
        store.sModele_PAC_III.u8ModelePAC = expected.model;
        store.sModele_PAC_III.bReversible = expected.reversible;
        store.sConfig_PAC_III.bFreecooling = expected.freeCooling;
        app.open<GroupeDeauPage>(8, [](bool) {}).tap("FROID");
        EXPECT_EQ(app.page() == "ModeRafraichissementPage", expected.cools) << &expected - cases;
        // An accepted tap leaves the cooling page on top, so that page has to be validated first;
        // the call after it is for the group page.
        if (expected.cools) app.validate();
        app.validate();
        EXPECT_EQ(zones[8].bModeFroid, expected.cools) << &expected - cases;
    }
    EXPECT_TRUE(app.shows("INACESSIBLE_RADIATEUR"));
    EXPECT_THAT(app.sent(), IsEmpty());
}

// The regulation type changes while the page is open, so a value noted at opening would give the
// wrong answer in both rows. A multi-zone buffer at validation makes the cooled zone autonomous; a
// slave leaves it in group A.
TEST_F(Zone, TheTypeOnValidationDecidesWhetherACooledZoneLeavesItsGroup) {
    using namespace RegulationType;
    const struct {
        int opening, validating, attachment;
    } cases[] = {{BufferMultiZone, Slave, Attachment::GroupA},
                 {Slave, BufferMultiZone, Attachment::Autonomous}};
    for (const auto& expected : cases) {
        arrange([&](PacValues& values) {
            values.sParam_PAC_III.TypeRegul = expected.opening;
            values.sParam_Zx_III[3].RattachementCassette = Attachment::GroupA;
        });
        app.open<ModeRafraichissementPage>(3, FanCoil, 12, [](bool) {});
        download([&](PacValues& values) { values.sParam_PAC_III.TypeRegul = expected.validating; });
        app.validate();
        EXPECT_EQ(zones[3].RattachementCassette, expected.attachment) << &expected - cases;
    }
}

TEST_F(Zone, ALawIsTypedIntoItsBoxesAndKeptOnlyOnValidation) {
    openWizard(2).tap("Salon").tap("COURBE_LOI_DEAU");
    // The third digit is not taken: 449 leaves 44 in the last point.
    typePoint(25, "449");
    app.tap(lawBox(0)).tap("VALIDER", 1).validate();
    EXPECT_TRUE(app.has("ANNULER_SAISIE")) << "neither an empty entry nor the page is accepted";
    app.tap("3").tap("ANNULER_SAISIE");
    EXPECT_THAT(shownLaw(), ElementsAre(25, 27, 30, 33, 36, 44));
    app.back();
    EXPECT_EQ(zones[0].u8LoiDeau, ownLaw);
    EXPECT_THAT(app.sent(), IsEmpty());

    // Validating the first zone's law caps the second zone's point by point, and sends both.
    // Against 25, 27, 30, 33, 36, 40 the values 31, 40 and 45 drop to 30, 36 and 40, while 20, 27
    // and 32 are already low enough and stay.
    zones[1].u8LoiDeau = {20, 27, 31, 32, 40, 45};
    app.tap("COURBE_LOI_DEAU").validate();
    EXPECT_THAT(sent(), ElementsAre(0, 1));
    EXPECT_THAT(heatPump.sParam_Zx_III[1].u8LoiDeau, ElementsAre(20, 27, 30, 32, 36, 40));
}

// Opening the page counts as the first update, which makes three lines with the two calls.
TEST_F(Zone, TheLawPageWritesItsOpeningPointsToTheConsoleAtEachUpdate) {
    ConsoleCapture console;
    app.open<LoiDEauPage>("", 0, Floor).update().update();
    EXPECT_EQ(console.lines.count("[25, 27, 30, 33, 36, 40]"), 3);
}

// Six zeros mean that no law was set. Opening the page is enough to store a default, even when it
// is left with back(). The external law gets the floor's points although a radiator is passed in.
TEST_F(Zone, ALawThatWasNeverSetOpensOnADefault) {
    zones[1].u8LoiDeau = store.sParamRegulExt_III.u8LoiDeau = {};
    app.open<LoiDEauPage>("", 1, Radiator).back();
    app.open<LoiDEauPage>("", externalLaw, Radiator).back();
    EXPECT_EQ(zones[1].u8LoiDeau, radiatorLaw);
    EXPECT_EQ(store.sParamRegulExt_III.u8LoiDeau, floorLaw);
}

TEST_F(Zone, TheLawsPointsSitOnTheChartsAxesAndAreDragged) {
    store.sModele_PAC_III.u8ThermoMaxPac = 80;
    zones[3].u8LoiDeau = {20, 30, 40, 50, 60, 80};
    app.open<LoiDEauPage>("", 3, FanCoil);
    auto& curve = app.find<LoiDEau>();
    // Positions on a 480 × 272 grid. The vertical axis runs from 20 degrees at 252 to 80 at 85,
    // about 2.78 units a degree, so 30 degrees sits at 252 - 27.83 = 224.17.
    const QPointF onGrid[] = {{55, 252},    {100, 224.17}, {145, 196.33},
                              {235, 168.5}, {325, 140.67}, {460, 85}};
    for (const QSize size : {QSize(1920, 1080), QSize(768, 432)}) {
        app.resize(size);
        for (int point = 0; point < 6; ++point) {
            const QPointF thumb = curve.mapTo(&app.window(), curve.thumbs()[point]);
            EXPECT_NEAR(thumb.x(), onGrid[point].x() * size.width() / 480, 2.5) << point;
            EXPECT_NEAR(thumb.y(), onGrid[point].y() * size.height() / 272, 2.5) << point;
        }
    }

    const QPointF third = curve.thumbs()[2];
    // The pointer goes to the very top of the editor, yet the third point stops at 50, the value
    // of its right-hand neighbour, because a law may not fall from one point to the next.
    app.drag(curve, third, {third.x(), 0});
    EXPECT_THAT(shownLaw(), ElementsAre(20, 30, 50, 50, 60, 80));
}

}  // namespace
}  // namespace kelvio
