/*
 * Walks through the user's pages by taps against a simulated heat pump, and checks both what is
 * shown and what is sent. The fixture connects and opens the menu before each of its tests, while
 * the tests of the embedded menu and of the alarms build their own App. A test writes into store,
 * the values that the program holds, lets update() bring the page in line, then taps. The outcome
 * is read from sent(), which hands over the frames since its previous call, or from controller(),
 * the heat pump's own values.
 */
#include "pages/vacances/vacances_page.h"
#include "pages/zones/controls.h"
#include "support/hex.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct UserMenu : testing::Test {
    UserMenu() { app.tap("CHANGER_DE_PAGE"); }

    // Must stay above store, which refers into it; both are ready when the constructor's body
    // taps.
    App app = connected();
    PacValues& store = app.store();
};

// A zone counts for holidays with u3ConfigGeo 3 but not with 4, while the pool or the hot water is
// enough even with 4. The emergency page needs a backup, or a top-up together with hot water: the
// first row has the top-up alone and offers neither page.
TEST_F(UserMenu, HolidaysAndEmergencyModesAreOfferedOnlyWhereTheyCanAct) {
    const struct {
        int zones, configGeo, hotWater, pool, backup, topUp;
        bool holidays, emergency;
    } cases[]{
        {0, 0, 0, 0, 0, 1, false, false}, {1, 3, 0, 0, 2, 0, true, true},  {1, 4, 0, 0, 0, 0, false, false},
        {0, 4, 0, 1, 0, 0, true, false},  {0, 4, 1, 0, 0, 0, true, false}, {0, 0, 1, 0, 0, 1, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // Replaces the whole record, so nothing of the previous row stays behind.
        store.sOption_PAC_III = {
            .sZone = row.zones, .Piscine = row.pool, .ECS = row.hotWater, .TypeAppoint = row.backup};
        store.sConfig_PAC_III.u3ConfigGeo = row.configGeo;
        store.sMode_ECS_III.bUserAppointECS = row.topUp;
        EXPECT_EQ(app.update().has("VACANCES"), row.holidays);
        EXPECT_EQ(app.has("SECOURS"), row.emergency);
    }
}

TEST_F(UserMenu, TheModelDecidesTheInformationPage) {
    app.tap("INFOS");
    EXPECT_EQ(app.page(), "InfosSystemePage");
    store.sModele_PAC_III.u8ModelePAC = Model::Solvara;
    // The page is chosen when INFOS is tapped, so it has to be left and opened again.
    app.back().tap("INFOS");
    EXPECT_EQ(app.page(), "InfosSystemeSolvaraPage");
}

TEST_F(UserMenu, DisconnectingClosesTheLink) {
    app.tap("DISCONNECT_USB_CARD").wait(100ms);
    EXPECT_EQ(app.page(), "LoginPage");
    EXPECT_FALSE(app.heatPump.isConnected());
}

TEST(EmbeddedUserMenu, CannotDisconnect) {
    EXPECT_FALSE(connected({.embedded = true}).tap("CHANGER_DE_PAGE").has("DISCONNECT_USB_CARD"));
}

TEST_F(UserMenu, EachEmergencyModeSendsItsOwnRecordWhateverTheAnswer) {
    EXPECT_FALSE(app.tap("SECOURS").has("SECOURS_ECS"));
    // Leaving by back() drops the answer, so YES alone sends nothing.
    app.tap("SECOURS_PAC").tap("YES").back();
    EXPECT_THAT(app.sent(), IsEmpty());

    store.sMode_ECS_III = {.bUserAppointECS = 1};
    // The second validation changes no answer and still sends the same record.
    app.update().tap("SECOURS_PAC").tap("YES").validate().tap("SECOURS_PAC").validate();
    const Bytes switchedOn = hex("03 00 00 00 00 00 00 00");
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 11, switchedOn), IsWrite(16, 11, switchedOn)));
    EXPECT_EQ(tilesOf(app), "+Secours Secours");

    app.tap("SECOURS_PAC").tap("NO").validate().tap("SECOURS_ECS").tap("YES").validate();
    EXPECT_THAT(app.sent(),
                ElementsAre(IsWrite(16, 11, hex("01 00 00 00 00 00 00 00")),
                            IsWrite(16, 9, hex("00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00"))));
    EXPECT_EQ(tilesOf(app), "Secours +Secours");
    app.back();
    EXPECT_THAT(tilesOf(app), HasSubstr("+Secours"));
}

TEST_F(UserMenu, AHolidayStartsFromItsDefaultsAndIsSentOnValidation) {
    store.sOption_PAC_III.sZone = 0b101;
    // Zero counts as not set: the page shows 7 days and 15.0 degrees instead. One step on each
    // then gives 8 days and 151, which is in tenths of a degree.
    store.sParam_PAC_III.u8TimeVacances = 0;
    store.sMode_Zx_III[2].i16Consigne_Tint_Vacances = 0;
    app.tap("VACANCES").tap("Salon");  // no line can be ticked before the holiday is on
    EXPECT_EQ(app.valueOf("ABSENCE_JOUR"), "7 Jours");
    EXPECT_TRUE(app.shows("VACANCES_TEXT"));

    app.tap("YES").tap("Cuisine").tap("PISCINE").next("ABSENCE_JOUR");
    EXPECT_EQ(slidersOf(app), "15.0°c | 18.0°c");
    app.tap("AUGMENTER");
    EXPECT_THAT(app.sent(), IsEmpty());

    app.validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsWrite(16, 14, testing::SizeIs(212))));
    const PacValues& pump = app.controller();
    EXPECT_EQ(pump.sParam_PAC_III.u8TimeVacances, 8);
    // The tap on Salon came before YES and left no trace, whereas the hot water takes part without
    // having been tapped.
    EXPECT_EQ(pump.sMode_Zx_III[0].Exception, 0);
    EXPECT_EQ(pump.sMode_Zx_III[2].Exception, 1);
    EXPECT_EQ(pump.sMode_Zx_III[2].i16Consigne_Tint_Vacances, 151);
    EXPECT_EQ(pump.sMode_Piscine_III.Exception, 1);
    EXPECT_EQ(pump.sMode_ECS_III.Exception, 1);
    EXPECT_EQ(pump.sMode_ECS_III.bUserECSVacancesOFF, 0);
    EXPECT_THAT(tilesOf(app), HasSubstr("+Vacances"));

    app.tap("VACANCES");
    EXPECT_EQ(slidersOf(app), "15.1°c | 18.0°c");
    app.tap("NO").validate();
    app.sent();
    EXPECT_EQ(pump.sMode_Zx_III[2].Exception, 0);
    EXPECT_EQ(pump.sMode_Piscine_III.Exception, 0);
    EXPECT_EQ(pump.sMode_ECS_III.Exception, 0);
    EXPECT_EQ(pump.sMode_ECS_III.bUserECSVacancesOFF, 1);
}

TEST_F(UserMenu, AZoneNamedLikeThePoolOrTheHotWaterIsStillAZoneOnHoliday) {
    storeText(store.sParam_Zx_III[0].u8NomZone, "PISCINE");
    storeText(store.sParam_Zx_III[1].u8NomZone, "ECS");
    // Both names are also translation keys, so in English a name looked up as a key would no
    // longer read the same.
    app.translations().setLocale("en");
    app.open<VacancesPage>().tap("YES");
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"PISCINE", "ECS"}));

    app.tap(app.find<PacLargeButton>(0)).tap(app.find<PacLargeButton>(1)).validate();
    EXPECT_EQ(store.sMode_Zx_III[0].Exception, 1);
    EXPECT_EQ(store.sMode_Zx_III[1].Exception, 1);
    EXPECT_EQ(store.sMode_Piscine_III.Exception, 0);
    EXPECT_EQ(store.sMode_ECS_III.bUserECSVacancesOFF, 0);
}

TEST(Alarms, AreListedBoardByBoardAsTheyWereAtOpening) {
    App app = connected([](PacValues& pump) {
        // The upper bits are not part of the number: 0x0405 is listed as 5 and 0x1017 as 23. The
        // zero is skipped, and 0x8010, number 16, stays hidden until bvisu_histo_defaut_usine is
        // set.
        pump.cyclRegT1.sStatutPac.au16Liste_Erreur_En_Cours = {0x0405, 0, 0x8010, 0x1017};
        pump.cyclFrigo.sCycFriCommun.au16Liste_Erreur_En_Cours = {200};
        pump.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sRetourFan.au16Liste_Erreur_En_Cours = {400};
        pump.sCyclEtherIHM.au16Liste_Erreur_En_Cours = {5};
    });
    const auto listed = [&app] { return app.texts().filter("Défaut n° ").join(' ').remove("Défaut n° "); };
    app.tap("ALARMES");
    EXPECT_EQ(listed(), "5 23 200 5 400");
    EXPECT_EQ(app.pictures().count("Bouton_L40xh29_Rouge"), 1);

    app.store().bvisu_histo_defaut_usine = true;
    app.store().sModele_PAC_III.u8ModelePAC = Model::GroundSource;
    // Neither change reaches the open list. Opened again, it gains 16 and loses the fan's 400.
    app.update();
    EXPECT_EQ(listed(), "5 23 200 5 400");
    app.back().tap("ALARMES");
    EXPECT_EQ(listed(), "5 16 23 200 5");
}

}  // namespace
}  // namespace kelvio
