/*
 * Tests the zone page, which also serves the buffer tank, along with its override page and the
 * overview of zones. The tests change the store to see which tiles and sliders appear, then tap
 * and compare the frames with whole records byte by byte. Mode tiles send at once, sliders send
 * after 500 ms without a change, and overrides and weeks wait for validation. Several tests hold
 * back, delay or refuse nothing but the timing of answers, to check that an older answer does not
 * undo a newer choice.
 */
#include "pages/zones/zone.h"

#include "bloc/device_connection_bloc.h"
#include "pages/zones/controls.h"
#include "pages/zones/derogation.h"
#include "pages/zones/multi_zones.h"
#include "support/fake_answers.h"
#include "support/hex.h"

namespace kelvio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The three references point into the store, so a test can change the zone or the tank and call
// update() to see the open page follow. Zone 2 is the one arranged by withStudy.
struct Zone : testing::Test {
    App app = connected(withStudy);
    S_MODE_ZX& mode = app.store().sMode_Zx_III[2];
    S_PARAM_ZX& parameters = app.store().sParam_Zx_III[2];
    S_MODE_REG_EXT& tank = app.store().sMode_RegulExt_III;

    // Opens the page and lets its programme reads go by.
    App& open(bool ballonTampon = false) {
        // The tank is not a numbered zone: the flag selects it and the index is 0.
        app.open<ZonePage>(ballonTampon ? 0 : 2, ballonTampon).sent();
        return app;
    }
};

TEST_F(Zone, TheModeAndTheThermostatDecideTheTilesAndTheSliders) {
    using namespace ThermostatType;
    // Tiles come in screen order. Modes run from 0 for stop through heating, programmed heating,
    // cooling and programmed cooling to 5 for frost protection; 6 is none of these and leaves only
    // the stop tile, unmarked. With a contact thermostat the sliders show a shift, the stored
    // value less 200: 185 reads -15.0 and 205 reads 5.0. In cooling the shift is bounded to 10
    // degrees either way.
    const struct {
        int thermostat, mode;
        const char *tiles, *sliders;
    } cases[] = {
        {Radio, 0, "Mode_Chaud !Arret Auto_p_Prog Mode_Froid Mode_Hors_Gel", ""},
        {Radio, 1, "+Mode_Chaud Arret Auto_p_Prog Derogation Mode_Froid Mode_Hors_Gel", "20.5°c"},
        {Modbus, 2, "+Mode_Chaud Arret +Auto_p_Prog Derogation Mode_Froid Mode_Hors_Gel",
         "18.5°c | 20.5°c | 21.5°c"},
        {Radio, 3, "Mode_Chaud Arret Auto_p_Prog Derogation +Mode_Froid Mode_Hors_Gel", "20.5°c"},
        {Radio, 4, "Mode_Chaud Arret +Auto_p_Prog Derogation +Mode_Froid Mode_Hors_Gel", "18.5°c | 21.5°c"},
        {Radio, 5, "Mode_Chaud Arret Mode_Froid +Mode_Hors_Gel", ""},
        {Radio, 6, "Arret", ""},
        {Contact, 1, "+Mode_Chaud Arret Auto_p_Prog Mode_Froid", ""},
        {Contact, 2, "+Mode_Chaud Arret +Auto_p_Prog Mode_Froid", "-15.0 °C | 5.0 °C | 15.0 °C"},
        {Contact, 4, "Mode_Chaud Arret +Auto_p_Prog +Mode_Froid", "-10.0 °C | 10.0 °C"},
        {Contact, 5, "Arret", ""},
    };
    open();
    // The page stays open for the whole table, so each row also checks that tiles and sliders of
    // the previous row are taken away.
    for (const auto& expected : cases) {
        parameters.TypeThermostat = expected.thermostat;
        mode.Mode = expected.mode;
        EXPECT_EQ(tilesOf(app.update()), expected.tiles);
        EXPECT_EQ(slidersOf(app), expected.sliders) << expected.tiles;
    }
    EXPECT_EQ(mode.i16Consigne_Tint_Confort, 215);  // bounded on the slider only
}

TEST_F(Zone, TheInstallationTakesTilesAway) {
    parameters.bModeFroid = 0;
    mode.Mode = ZoneMode::Stop;
    EXPECT_EQ(tilesOf(open()), "Mode_Chaud !Arret Auto_p_Prog Mode_Hors_Gel");
    // A blank tile that does nothing keeps the place of cooling.
    std::vector<QWidget*> blanks = User::visibleWidgets(app.top());
    // Leaves only buttons without an accessible name, which is how a blank tile differs from a
    // real one.
    std::erase_if(blanks, [](QWidget* widget) {
        return !dynamic_cast<PacButton*>(widget) || !widget->accessibleName().isEmpty();
    });
    ASSERT_EQ(blanks.size(), 1u);
    EXPECT_EQ(blanks[0]->geometry().center().x(), app.find("CHAUD").geometry().center().x());
    EXPECT_LT(blanks[0]->y(), app.find("HORS_GEL").y());
    app.tap(*blanks[0]);
    EXPECT_THAT(app.sent(), IsEmpty());

    parameters.bModeFroid = 1;
    // Without heating, frost protection goes as well, even though it is the current mode, so no
    // tile is marked.
    parameters.bModeChaud = 0;
    mode.Mode = ZoneMode::FrostProtection;
    EXPECT_EQ(tilesOf(open()), "Arret Mode_Froid");

    mode.Mode = ZoneMode::Stop;
    parameters.TypeThermostat = ThermostatType::Contact;
    // With a contact thermostat, the emitter that counts is that of the group the zone is attached
    // to, read from the group's own entry. Ducted group B has no programme tile; floor-heated
    // group A has one.
    parameters.RattachementCassette = Attachment::GroupB;
    app.store().sParam_Zx_III[GroupEntry::A].TypeEmmetteur = EmitterType::Floor;
    app.store().sParam_Zx_III[GroupEntry::B].TypeEmmetteur = EmitterType::Ducted;
    EXPECT_EQ(tilesOf(app.update()), "!Arret Mode_Froid");
    parameters.RattachementCassette = Attachment::GroupA;
    EXPECT_EQ(tilesOf(app.update()), "!Arret Auto_p_Prog Mode_Froid");
}

TEST_F(Zone, EachModeTileSendsTheZonesRecordAtOnce) {
    mode.Exception = ModeException::Holiday;
    open().tap("FROID");
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 2, hex("13 00 B9 00 CD 00 D7 00 00 00 78 00 DC 00 00 00"))));
    // Frost protection and heating keep the holiday, while stopping clears the exception with the
    // mode and leaves 0x00.
    for (const auto& [tile, firstByte] : {std::pair("HORS_GEL", 0x15), {"CHAUD", 0x11}, {"ARRET", 0x00}}) {
        app.tap(tile);
        EXPECT_EQ(app.sent().at(0).data.at(0), firstByte) << tile;
    }

    app.store().sOption_PAC_III.TypeAppoint = BackupType::BoilerTakeover;
    app.store().sMode_PAC_III.bAppointUser = 0;
    app.update().tap("APPOINT");
    // Backup belongs to the whole heat pump, so its tile writes another record than the zone's.
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 11)));
    EXPECT_EQ(app.controller().sMode_PAC_III.bAppointUser, 1);
    EXPECT_THAT(tilesOf(app), testing::HasSubstr("+Appoint_Chaudiere"));
}

TEST_F(Zone, ABurstOfChangesIsOneFrameEvenAfterThePageHasClosed) {
    mode.Mode = ZoneMode::HeatingProgrammed;
    // The second change comes 400 ms after the first and starts the pause again, so 499 ms later
    // nothing has gone out yet. The next millisecond sends both: 184 (B8) and 216 (D8).
    open().tap("NIVEAU_REDUIT", "DIMINUER").wait(400ms).tap("NIVEAU_CONFORT", "AUGMENTER").back().wait(499ms);
    EXPECT_EQ(app.controller().sMode_Zx_III[2].i16Consigne_Tint_Reduit, 185);
    app.wait(1ms);
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 2, hex("02 00 B8 00 CD 00 D8 00 00 00 78 00 DC 00 00 00"))));
}

TEST_F(Zone, AnAnswerInTheSlidersPauseLeavesWhatItWillSend) {
    parameters.TypeThermostat = ThermostatType::Radio;
    open();
    std::vector<Frame> answers;
    // Keeps every answer instead of delivering it. Each is built when its request arrives, so it
    // carries the values of that moment however late it is sent.
    app.heatPump.intercept = [&](const Frame& request) {
        answers.push_back(answerTo(request, app.controller()));
        return true;
    };
    const auto answer = [&] {
        ASSERT_FALSE(answers.empty());
        app.heatPump.send(answers.back());
        settle();
    };
    // The mode's answer carries 205 and arrives 200 ms after the slider moved to 206. If it
    // replaced the set point, the frame sent at the end of the pause would carry the old value.
    app.tap("FROID").wait(50ms).tap("NIVEAU_NORMAL", "AUGMENTER").wait(200ms);
    answer();
    app.wait(350ms);
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 2, hex("03 00 B9 00 CD 00 D7 00 00 00 78 00 DC 00 00 00")),
                            IsWrite(16, 2, hex("03 00 B9 00 CE 00 D7 00 00 00 78 00 DC 00 00 00"))));
    answer();

    // The slider's own earlier frame, answered in the pause of a second change.
    app.tap("NIVEAU_NORMAL", "AUGMENTER").wait(520ms).tap("NIVEAU_NORMAL", "AUGMENTER").wait(150ms);
    answer();
    app.wait(500ms);
    // The answer just delivered carried 207, while the second change had already made it 208.
    EXPECT_EQ(mode.i16Consigne_Tint_Normal, 208);
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 2, hex("03 00 B9 00 CF 00 D7 00 00 00 78 00 DC 00 00 00")),
                            IsWrite(16, 2, hex("03 00 B9 00 D0 00 D7 00 00 00 78 00 DC 00 00 00"))));
    answer();
    EXPECT_EQ(mode.i16Consigne_Tint_Normal, 208);
}

TEST_F(Zone, ADownloadInTheSlidersPauseLeavesWhatItWillSend) {
    parameters.TypeThermostat = ThermostatType::Radio;
    open().tap("NIVEAU_NORMAL", "AUGMENTER");
    // This flag in the cyclic status makes the application read the configuration again. The
    // changed letter in the name proves that the download reached the store, although the pending
    // 206 was not replaced by the controller's 205.
    app.controller().cyclRegT1.sStatutPac.ModifConfig = 1;
    app.controller().sParam_Zx_III[2].u8NomZone[0] = 'b';
    app.update();
    EXPECT_THAT(app.sent(),
                ElementsAre(IsRead(6, 0), IsRead(6, 0), IsRead(6, 1),
                            IsWrite(16, 2, hex("01 00 B9 00 CE 00 D7 00 00 00 78 00 DC 00 00 00"))));
    EXPECT_EQ(mode.i16Consigne_Tint_Normal, 206);
    EXPECT_EQ(parameters.u8NomZone[0], 'b');
}

TEST_F(Zone, ALateAnswerLeavesTheModeChosenAfterIt) {
    open();
    app.heatPump.spoilAnswer(Fault::Late);
    // The answer for heating comes after cooling has been chosen, within the ten seconds waited
    // here.
    app.tap("CHAUD").wait(6s).tap("FROID").wait(4s);
    EXPECT_EQ(app.controller().sMode_Zx_III[2].Mode, ZoneMode::Cooling);
    EXPECT_EQ(mode.Mode, ZoneMode::Cooling);
    EXPECT_THAT(tilesOf(app.update()), testing::HasSubstr("+Mode_Froid"));
    app.sent();

    parameters.TypeThermostat = ThermostatType::Radio;
    app.update().tap("NIVEAU_NORMAL", "AUGMENTER");
    // The leading 03 shows that the next write is also built on cooling, not on the late answer's
    // heating.
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 2, hex("03 00 B9 00 CE 00 D7 00 00 00 78 00 DC 00 00 00"))));
}

TEST_F(Zone, APendingSetPointIsDroppedWithTheLink) {
    open().tap("AUGMENTER");
    app.context().connection.add(DeviceDisconnectEvent{});
    settle();
    // Returning false lets the heat pump answer as usual, so the new connection can complete while
    // every frame is checked for a leftover zone write.
    app.heatPump.intercept = [](const Frame& frame) {
        EXPECT_THAT(frame, Not(IsWrite(16, 2)));
        return false;
    };
    app.connect().sent();
}

TEST_F(Zone, ProgrammesAreReadWhileMondayIsBlankTheOneInUseFirst) {
    app.store().au8ProgChaudZX_III[2] = {};
    // Gives the heat pump a Monday that is not blank, so that once read, the table is not asked
    // for again.
    app.controller().au8ProgChaudZX_III[2][0][7] = 170;
    mode.Mode = ZoneMode::Cooling;
    // Cooling is in use, so its table (10) is read before the heating one (2).
    EXPECT_THAT(app.open<ZonePage>(2).sent(), ElementsAre(IsRead(17, 10), IsRead(17, 2)));
    EXPECT_THAT(app.open<ZonePage>(2).sent(), IsEmpty());
    EXPECT_THAT(app.open<ZonePage>(0, true).sent(), ElementsAre(IsRead(17, 16), IsRead(17, 17)));
}

TEST_F(Zone, TheOpeningReadOfTheWeekAnsweredLateLeavesTheWeekEditedSince) {
    app.store().au8ProgChaudZX_III[2] = {};
    app.heatPump.spoilAnswer(Fault::Late);
    app.open<ZonePage>(2).tap("AUTO_PROG").tap("MARDI_SHORT").tap("EDITER").tap("04:00 - 08:00");
    // The read was asked for before the edit, so its late answer holds a week without it. The
    // edited week has to remain in the store and match what the heat pump received.
    app.validate().validate().wait(10s);
    const WeekProgramme& week = app.store().au8ProgChaudZX_III[2];
    EXPECT_EQ(week[1], (DayProgramme{0, 0, 0, 0, 85, 85, 85, 85}));
    EXPECT_EQ(week, app.controller().au8ProgChaudZX_III[2]);
}

TEST(EmbeddedZone, ReadsItsProgrammesAtEveryOpening) {
    App app = connected({.arrange = withStudy, .embedded = true});
    // A Monday that is not blank would spare the read elsewhere; the embedded application asks all
    // the same.
    app.store().au8ProgChaudZX_III[2][0][7] = 170;
    EXPECT_THAT(app.open<ZonePage>(2).sent(), ElementsAre(IsRead(17, 2), IsRead(17, 10)));
}

TEST_F(Zone, AutoProgSwitchesTheModeAndOpensItsWeek) {
    mode.Mode = ZoneMode::Cooling;
    open().tap("AUTO_PROG");
    EXPECT_TRUE(app.shows("Programme rafraîchissement Bureau"));
    EXPECT_TRUE(app.has("EDITER") && app.has("COPIER"));
    EXPECT_FALSE(app.shows("PROG_ZONE_ARRETEE"));
    app.validate();
    // The mode goes from 3 to 4 as soon as the tile is tapped; the week follows on validation.
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 2), IsWrite(17, 10)));
    EXPECT_EQ(app.controller().sMode_Zx_III[2].Mode, 4);

    // A stopped zone has no week to show, and says so.
    app.tap("ARRET").tap("AUTO_PROG");
    EXPECT_EQ(app.page(), "ProgrammationPage");
    EXPECT_TRUE(app.shows("PROG_ZONE_ARRETEE"));
    for (const char* action : {"EDITER", "COPIER", "COLLER"}) EXPECT_FALSE(app.has(action)) << action;
    app.validate();
    // Both writes come from the two taps. Validating the page of a stopped zone sends no week.
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 2), IsWrite(16, 2)));
    EXPECT_EQ(app.controller().sMode_Zx_III[2].Mode, 0);
}

TEST_F(Zone, TheBufferTankEditsTheExternalRegulation) {
    tank.Exception = ModeException::Holiday;
    EXPECT_EQ(tilesOf(open(true)), "Mode_Chaud !Arret Mode_Froid");
    app.tap("CHAUD").tap("AUTO_PROG").validate();
    // Two mode changes go out in the tank's own record, then its heating week.
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 8), IsWrite(16, 8), IsWrite(17, 16)));

    app.tap("NIVEAU_NORMAL", "AUGMENTER").wait(500ms);
    // 201 reads as a shift of 1.0, since 200 stands for no shift; in the frame it is C9.
    EXPECT_EQ(slidersOf(app), "-5.0 °C | 1.0 °C | 4.0 °C");
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 8, hex("12 00 C3 00 C9 00 CC 00 00 00 00 00 00 00 00 00"))));

    app.store().sParam_PAC_III.TypeRegul = RegulationType::Slave;
    EXPECT_EQ(tilesOf(app.update()), "+Mode_Chaud Arret Mode_Froid");
    // On a slave installation, stopping leaves a holiday in place and ends only an override, as
    // the next lines show.
    app.tap("ARRET");
    EXPECT_EQ(tank.Exception, ModeException::Holiday);
    tank.Exception = ModeException::Override;
    app.tap("ARRET");
    EXPECT_EQ(tank.Exception, ModeException::None);
}

TEST_F(Zone, AnOverrideIsSentOnlyOnValidation) {
    open().tap("DEROGATION").tap("YES").back();
    EXPECT_THAT(app.sent(), IsEmpty());

    app.tap("DEROGATION").tap("YES").next("DEROGATION_DUREE").previous("DEROGATION_CONSIGNE", 3).validate();
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 2, hex("21 00 B9 00 CD 00 D7 00 00 00 79 00 D9 00 00 00"))));
    EXPECT_THAT(tilesOf(app), testing::HasSubstr("+Derogation"));
}

TEST_F(Zone, ARunningOverrideOpensOnTheTimeLeftAndKeepsItWhenEnded) {
    // The remaining time is in seconds, and entry 0 of this status block belongs to zone 2. 5430
    // seconds are 90 full minutes, shown as 1 H 30 and sent back as 5A.
    app.controller().cyclRegT2.sStatutZx[0].u16CTime_Sablier = 5430;
    mode.Exception = ModeException::Override;
    mode.i16Consigne_Tint_Sablier = 320;
    app.update().open<Derogation>(2, OverrideKind::MrxChaud);
    EXPECT_EQ(app.valueOf("DEROGATION_DUREE"), "1 H 30");
    EXPECT_EQ(app.valueOf("DEROGATION_CONSIGNE"), "30.0°C");
    app.tap("NO").validate();
    // The override is gone from the first byte, but the time left and the set point are kept. The
    // 320 was bounded to 300 on this page and, unlike on the sliders, is sent that way (2C 01).
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 2, hex("01 00 B9 00 CD 00 D7 00 00 00 5A 00 2C 01 00 00"))));
}

TEST_F(Zone, TheTanksOverrideGoesUpToTheModelsHottestWater) {
    tank.Mode = ZoneMode::Cooling;
    // One step below the model's 55 degrees, so three steps up stop at 550 (26 02).
    tank.i16Consigne_Eau_Sablier = 549;
    app.store().sModele_PAC_III.u8ThermoMaxPac = 55;
    open(true).tap("DEROGATION").tap("YES").next("DEROGATION_DUREE").next("DEROGATION_EAU", 3).validate();
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 8, hex("23 00 C3 00 C8 00 CC 00 00 00 1E 00 26 02 00 00"))));
}

TEST_F(Zone, AnOverrideOfMoreThanADayShowsAllItsHours) {
    tank.u16Time_RegExt_Sablier = 65535;
    app.open<Derogation>(0, OverrideKind::ExtChaud);
    // 1092 hours are 65520 minutes, and 15 remain. This is the largest 16-bit value, and
    // validating has to return it unchanged.
    EXPECT_EQ(app.valueOf("DEROGATION_DUREE"), "1092 H 15");
    app.validate();
    ASSERT_THAT(app.sent(), ElementsAre(IsFrame(16, 8)));
    EXPECT_EQ(app.controller().sMode_RegulExt_III.u16Time_RegExt_Sablier, 65535);
}

TEST_F(Zone, TheOverviewPacksTheZonesTwoToAColumnAndFollowsTheStore) {
    // Bit n stands for zone n, so zones 0, 2 and 7 exist. They fill the places without gaps: the
    // first two share a column and the third starts the next one.
    app.store().sOption_PAC_III.sZone = 0b1000'0101;
    storeText(app.store().sParam_Zx_III[0].u8NomZone, "Salon");
    storeText(app.store().sParam_Zx_III[7].u8NomZone, "Cave");
    app.store().sParam_Zx_III[7].RattachementCassette = Attachment::GroupB;
    app.controller().cyclRegT2.sStatutZx[0].i16Tint = -35;
    app.open<MultiZonesPage>().update();
    const QPoint first = app.find("Salon").pos(), second = app.find("Bureau").pos(),
                 third = app.find("Cave").pos();
    EXPECT_TRUE(second.x() == first.x() && second.y() > first.y());
    EXPECT_TRUE(third.x() > first.x() && third.y() == first.y());
    EXPECT_EQ(app.valueOf("Bureau"), "-3.5°C");
    EXPECT_THAT(app.pictures(), Contains("Bouton_L85xh53_Marron"));

    // Only zone 2 is left, and the open overview has to drop the others without being reopened.
    app.store().sOption_PAC_III.sZone = 0b100;
    EXPECT_FALSE(app.update().has("Cave"));
    app.tap("Bureau");
    EXPECT_EQ(app.page(), "ZonePage");
    EXPECT_TRUE(app.shows("Bureau"));
}

}  // namespace
}  // namespace kelvio
