/*
 * Checks the home page: its date, status band, tiles and banners, the switch for the heat pump,
 * the way to the menu and the anode reminder. Tests change live values such as clock, status and
 * temperatures in app.controller() and settings in app.store(), then call update() before they
 * look at the page. wait() moves the clock on for what blinks or takes turns. Frames are checked
 * through sent(), so a page that writes without being asked to is caught as well.
 */
#include "pages/zones/controls.h"

namespace kelvio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

bool showsLogo(App& app) {
    return !app.pictures().filter("Logo_").isEmpty();
}

// With an empty date the page shows the download text and nothing else. Weekdays count from Monday
// as 0, so 3 is Thursday. Month 13 and weekday 7 have no name and leave gaps in the text, while
// day and year are still shown.
TEST(Home, WaitsForTheControllersClockAndThenShowsItsDate) {
    App app = connected([](PacValues& pump) { pump.cyclRegT1.sDate = {}; });
    EXPECT_THAT(app.texts(), ElementsAre("Recup config 100%"));

    app.controller().cyclRegT1.sDate = {.Year = 5, .Month = 2, .Date = 3, .WeekDay = 3};
    EXPECT_TRUE(app.update().shows("Jeudi 3 février 2005"));
    app.controller().cyclRegT1.sDate = {.Year = 20, .Month = 13, .Date = 3, .WeekDay = 7};
    EXPECT_TRUE(app.update().shows(" 3  2020"));
}

// Values are in tenths. The outdoor -52 keeps its sign, but the -5 at the bottom of the tank reads
// 0.5 and the source pressure of -21 reads 2.1. With direct groundwater the water pressure stands
// alone with its unit; with source type 2 both pressures appear as bare numbers.
TEST(Home, TheStatusBandSignsOnlyTheOutdoorTemperature) {
    App app = connected({.model = Model::GroundSource, .arrange = [](PacValues& pump) {
                             pump.sConfig_PAC_III.TypeCaptage = SourceType::DirectGroundwater;
                             pump.cyclFrigo.sCyclRegFriPac.sRegFriPacGeo.sInPress.i16Pression_EauCaptage =
                                 -21;
                             pump.cyclFrigo.sCycFriCommun.i16Text = -52;
                             pump.cyclRegT1.sStatutPrimaire.u16In_Pression_Eau = 15;
                             pump.cyclRegT1.sStatutEcs = {.i16TeauMilieu = 599, .i16TeauBas = -5};
                         }});
    EXPECT_THAT(app.texts(), IsSupersetOf({"1.5 bars", "-5.2°c", "59.9°c", "0.5°c"}));
    EXPECT_THAT(app.pictures(), Contains("Picto_L85xh53_Temperature_Chauffe_Eau_Relance"));

    app.store().sConfig_PAC_III.TypeCaptage = 2;
    app.controller().cyclRegT1.sStatutEcs.i16TeauMilieu = 600;
    app.controller().cyclRegT1.sStatutEcs.bOutTorAppointECS = 1;
    EXPECT_THAT(app.update().texts(), IsSupersetOf({"2.1", "1.5"}));
    EXPECT_THAT(app.pictures(), Contains("Picto_L85xh53_Temperature_Chauffe_Eau_Point"));

    app.store().sOption_PAC_III.ECS = 0;
    EXPECT_THAT(app.update().pictures().filter("Chauffe_Eau"), IsEmpty());
}

// home() ends each round because the next tile can be tapped on the home page alone. In the Slave
// type the zone tile gives way to the water temperature, which opens the buffer tank page.
TEST(Home, EachTileShowsItsTemperatureAndOpensItsPage) {
    App app = connected();
    const std::array<const char*, 3> tiles[]{{"Salon", "21.5°C", "ZonePage"},
                                             {"Chambres", "20.0°C", "ZonePage"},
                                             {"CHAUFFE_EAU", "52.4°c", "ChauffeEau"},
                                             {"PISCINE", "25.4°c", "Piscine"}};
    for (const auto& [tile, value, page] : tiles) {
        EXPECT_EQ(app.valueOf(tile), value);
        EXPECT_TRUE(app.tap(tile).shows(tile));
        EXPECT_EQ(app.page(), page);
        app.home();
    }

    app.store().sParam_PAC_III.TypeRegul = RegulationType::Slave;
    EXPECT_FALSE(app.update().has("Salon"));
    EXPECT_EQ(app.valueOf("T_C_EAU"), "47.2°C");
    EXPECT_TRUE(app.tap("T_C_EAU").shows("BALLON_TAMPON"));
}

// A zone with a contact thermostat shows ON or OFF in place of a temperature. The group is set
// from the start, yet its violet mark appears when the type becomes BufferMultiZone. A stopped
// zone reads ARRET even though its contact is still closed.
TEST(Home, AZoneTileTellsTheDemandTheContactAndInAMultiZoneInstallationTheGroup) {
    App app = connected([](PacValues& pump) {
        pump.sOption_PAC_III.sZone = 0b10;
        pump.sParam_Zx_III[1].TypeThermostat = ThermostatType::Contact;
        pump.sParam_Zx_III[1].RattachementCassette = Attachment::GroupA;
    });
    EXPECT_EQ(app.valueOf("Chambres"), app.words("OFF"));
    EXPECT_THAT(app.pictures(), Contains("Picto_L85xh53_Maison_EtatChaud_DdeChaud"));
    EXPECT_THAT(app.pictures().filter("Violet"), IsEmpty());

    app.store().sParam_PAC_III.TypeRegul = RegulationType::BufferMultiZone;
    app.controller().zoneStatus(1) = {.bTorThermostat = 1, .Mode = ZoneMode::CoolingProgrammed};
    EXPECT_EQ(app.update().valueOf("Chambres"), app.words("ON"));
    EXPECT_THAT(app.pictures(), IsSupersetOf({"Picto_L85xh53_Maison_DdeFroid", "Bouton_L85xh53_Violet"}));

    app.store().sMode_Zx_III[1].Mode = ZoneMode::Stop;
    EXPECT_EQ(app.update().valueOf("Chambres"), app.words("ARRET"));
}

// The bits 0b1011 install zones 0, 1 and 3. The tile moves on each second, leaves out zone 2 and
// starts again with the first. The later mask installs zones 5 to 7, so the turn has to begin at
// the first installed zone and not at zone 0.
TEST(Home, ThreeZonesOrMoreTakeTurnsOnOneTile) {
    App app = connected();
    app.store().sParam_PAC_III.TypeRegul = RegulationType::BufferMultiZone;
    app.store().sOption_PAC_III.sZone = 0b1011;
    app.update();
    for (const char* zone : {"Salon", "Chambres", "Bureau", "Salon"}) {
        EXPECT_TRUE(app.has(zone)) << zone;
        app.wait(1s);
    }

    app.store().sOption_PAC_III.sZone = 0b1110'0000;
    app.update().tap("Combles");
    EXPECT_EQ(app.page(), "MultiZonesPage");
}

TEST(Home, TheMostPressingBannerBlinksWithTheLogo) {
    App app = connected();
    // A reference into the controller, so that assigning to it, or to the fields listed below,
    // changes what the next update() delivers.
    S_STATUT_PAC& status = app.controller().cyclRegT1.sStatutPac;
    const std::tuple<int&, int, const char*> leastPressingFirst[]{
        {status.bDerogationPression, 1, "DEROGATION_PRESSION"},
        {status.sFonctionInTor.bTorEJP, 1, "E J P"},
        {app.store().sParam_SAV_III.bShuntTempo, 1, "SHUNT_TEMPO"},
        {status.Test, 1, "SHUNT_TEMPO"},
        {status.Test, 2, "TEST_PAC"},
        {status.Mode_Secours, 1, "SECOURS"},
    };
    // No condition is cleared between the rounds, so a new banner shows up by outranking those
    // before it. The tuple holds references, which is why a const binding can still assign to the
    // field.
    for (const auto& [field, value, banner] : leastPressingFirst) {
        field = value;
        EXPECT_TRUE(app.update().shows(banner)) << banner;
    }

    // Banner and logo go off and on together, one second each. The test then clears the conditions
    // during a dark second: the logo must return at once and still be there a second later, when
    // it would have blinked.
    EXPECT_FALSE(app.wait(1s).shows("SECOURS") || showsLogo(app));
    EXPECT_TRUE(app.wait(1s).shows("SECOURS") && showsLogo(app));
    app.wait(1s);
    status = {};
    app.store().sParam_SAV_III.bShuntTempo = 0;
    EXPECT_TRUE(showsLogo(app.update()));
    app.wait(1s);
    EXPECT_TRUE(showsLogo(app));
}

// Counted from the first banner, the beat changes at each full second. The banner ends at 2.5 s
// and comes back at 3.5 s, where it shows at once. It goes dark at 4 s, after half a second,
// whereas a beat started anew would keep it lit until 4.5 s.
TEST(Home, ABannerThatComesBackBlinksOnTheBeatOfTheFirst) {
    App app = connected();
    int& backupMode = app.controller().cyclRegT1.sStatutPac.Mode_Secours;
    backupMode = 1;
    app.update().wait(2s).wait(500ms);
    backupMode = 0;
    app.update().wait(1s);
    EXPECT_TRUE(showsLogo(app));

    backupMode = 1;
    EXPECT_TRUE(app.update().shows("SECOURS"));
    EXPECT_FALSE(app.wait(500ms).shows("SECOURS") || showsLogo(app));
    EXPECT_TRUE(app.wait(1s).shows("SECOURS") && showsLogo(app));
}

TEST(Home, TheHeatPumpIsSwitchedOnlyByAValidatedYes) {
    App app = connected();
    EXPECT_TRUE(app.tap("MARCHE").shows("EXTINCTION_PAC"));
    // Three ways to leave without switching: validating with no choice made, going back after YES,
    // and changing YES to NO before validating.
    app.validate().tap("MARCHE").tap("YES").back().tap("MARCHE").tap("YES").tap("NO").validate();
    EXPECT_THAT(app.sent(), IsEmpty());

    app.tap("MARCHE").tap("YES").validate();
    EXPECT_THAT(tilesOf(app), testing::HasSubstr("!Marche_Arret"));
    // Eight zero bytes switch the heat pump off. Switching it on differs in the first byte alone,
    // which is 1.
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 11, Bytes(8))));

    EXPECT_TRUE(app.tap("ARRET").shows("ALLUMAGE_PAC"));
    app.tap("YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 11, Bytes{1, 0, 0, 0, 0, 0, 0, 0})));
}

// A swipe to the left opens the menu and one to the right closes it. The depth of 3 shows that the
// swipe back really removed the menu before the page mark opened it again.
TEST(Home, ASwipeOrThePageMarkLeadsToTheMenuAndBack) {
    App app = connected();
    app.drag(app.top(), {450, 200}, {300, 200});
    EXPECT_EQ(app.page(), "ConfigurationPage");
    app.drag(app.top(), {300, 250}, {450, 250}).tap("CHANGER_DE_PAGE");
    EXPECT_EQ(app.depth(), 3u);
    app.tap("CHANGER_DE_PAGE");
    EXPECT_EQ(app.page(), "MyHomePage");
}

// The same heat pump is used twice. The embedded screen takes over its language, also into the
// preferences, and opens on the anode page, while the other screen keeps French and opens on the
// home page.
TEST(Home, OnlyTheEmbeddedScreenTakesTheHeatPumpsLanguageAndRemindsOfTheAnode) {
    const auto arrange = [](PacValues& pump) {
        pump.sParam_Utilisateur_III.Langue = 1;
        pump.sInstall_PAC_III.sDateMiseEnService.Year = 20;
    };
    for (const bool embedded : {false, true}) {
        App app = connected({.arrange = arrange, .embedded = embedded});
        EXPECT_EQ(app.translations().locale(), embedded ? "en" : "fr");
        EXPECT_EQ(app.services().preferences.getValue(preference::locale), embedded ? "en" : "fr");
        EXPECT_EQ(app.page(), embedded ? "VerificationAnodePage" : "MyHomePage");
    }
}

// The clock is set to 2060, so the age of the installation is 60 minus the commissioning year.
// Four checks after four years still leave one due, and a fifth settles it.
App withAnodeDue(int commissioningYear, int checks) {
    const auto arrange = [=](PacValues& pump) {
        pump.cyclRegT1.sDate.Year = 60;
        pump.sInstall_PAC_III.sDateMiseEnService.Year = commissioningYear;
        pump.sInstall_PAC_III.u5VerificationAnnuelle = checks;
    };
    return connected({.arrange = arrange, .embedded = true});
}

TEST(AnodeReminder, ComesBackUntilItIsAcknowledgedAndCounted) {
    App app = withAnodeDue(56, 4);
    // A copy taken before the write. Comparing the whole structure afterwards proves that the
    // counter is the one field that changed.
    S_INSTALL_PAC expected = app.controller().sInstall_PAC_III;
    expected.u5VerificationAnnuelle = 5;
    // Escape, a visit to another page and the way home do not count as an acknowledgement, so the
    // reminder returns. The depth of 3 shows that it lies over the home page once and does not
    // pile up.
    app.key(Qt::Key_Escape).tap("ALARMES").home().wait(3s);
    EXPECT_EQ(app.page(), "VerificationAnodePage");
    EXPECT_EQ(app.depth(), 3u);

    app.validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(19, 19)));
    EXPECT_EQ(app.controller().sInstall_PAC_III, expected);
    EXPECT_EQ(app.update().page(), "MyHomePage");
}

// The counter has five bits, so 31 is its largest value and one more would wrap to 0. Validating
// writes 31 again, and the reminder stays away afterwards although 31 checks are fewer than the 40
// years since 2020.
TEST(AnodeReminder, AFullCounterStaysFullAndRemindsOnlyOnce) {
    App app = withAnodeDue(20, 31);
    app.validate();
    const std::vector<Frame> sent = app.sent();
    ASSERT_THAT(sent, ElementsAre(IsWrite(19, 19)));
    EXPECT_EQ(sent[0].data.at(35), 31);
    EXPECT_EQ(app.update().page(), "MyHomePage");
}

}  // namespace
}  // namespace kelvio
