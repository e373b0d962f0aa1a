#include "pages/usine/test_pages.h"

#include "support/hex.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char circulators[] = "Circulateurs\nCarte REG";
constexpr char relay[] = "Relais\nCarte MZ\n(10 secs)";
constexpr char analog[] = "Sortie 0-10V\nCarte MZ\n(60 secs 75%)";

qsizetype greenTiles(App& app) {
    return app.pictures().count("Bouton_L85xh53_Vert");
}

TEST(ComponentTestPage, EachButtonSendsItsCodeAndStaysGreenForItsTime) {
    const std::tuple<const char*, std::uint8_t, Millis> cases[] = {
        {circulators, 0, 30s},
        {"Vanne de mélange\nCarte REG", 2, 20s},
        {"Relais\nCarte REG", 3, 10s},
        {"Sorties analogiques\nCarte ECS", 10, 10s},
        {"Relais Circulateur\nCarte ECS", 11, 10s},
        {"Relais Appoint\nCarte ECS", 12, 10s},
        {"Relais V3V\nCarte ECS", 13, 10s},
        {"Compresseur 1\nCarte QUORVIS", 4, 4s},
        {"Compresseur 2\nCarte QUORVIS", 5, 4s},
        {"Détendeur\nCarte QUORVIS", 7, 4s},
        {"Relais\nCarte QUORVIS", 8, 4s},
        {"Circulateurs\nCarte QUORVIS", 6, 4s},
        {relay, 14, 10s},
        {analog, 20, 60s},
    };
    App app = connected({.model = Model::GroundSource});
    EXPECT_THAT(app.open<TestComposantPage>().sent(), ElementsAre(IsFrame(22, 6)));
    for (const auto& [button, code, time] : cases) {
        app.tap(button).wait(time - 1ms);
        EXPECT_EQ(greenTiles(app), 1) << button;
        app.wait(1ms);
        EXPECT_EQ(greenTiles(app), 0) << button;
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 5, Bytes{code}))) << button;
    }
}

TEST(ComponentTestPage, MultiZoneCodesFollowTheBoardAndTheOutput) {
    const std::tuple<const char*, const char*, const char*, std::uint8_t> cases[] = {
        {"MZ1", "5", analog, 24}, {"MZ1", "Piscine", relay, 19}, {"MZ1", "FAN", analog, 25},
        {"MZ2", "1", relay, 26},  {"MZ2", "2", analog, 33},      {"MZ2", "FAN", analog, 37}};
    App app = connected({.model = Model::Vesko});
    app.open<TestComposantPage>().sent();
    EXPECT_FALSE(app.has("Relais\nCarte QUORVIS"));
    for (const auto& [board, output, button, code] : cases) {
        app.choose("TEST_CARTE_MZ", board).choose("TEST_SORTIE_MZ", output).tap(button);
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 5, Bytes{code})));
        EXPECT_EQ(app.has(relay), QString(output) != "FAN");
        EXPECT_EQ(app.has(analog), QString(output) != "Piscine");
    }
}

TEST(ComponentTestPage, EveryPressKeepsItsOwnTimers) {
    const auto turn = [](const char* suffix) { return QString(circulators) + suffix; };
    App app = connected();
    app.open<TestComposantPage>().tap(circulators).tap(relay);
    EXPECT_EQ(greenTiles(app), 2);
    EXPECT_TRUE(app.has(turn(" (P)")));
    EXPECT_TRUE(app.wait(10s).has(turn(" (Z1)")));
    EXPECT_TRUE(app.wait(15s).tap(turn(" (Z2)")).wait(5s).has(circulators));
    EXPECT_EQ(greenTiles(app), 0);
    EXPECT_TRUE(app.wait(5s).has(turn(" (Z1)")));
}

// On the cable too, where a read takes the place of the same read still queued.
TEST(ComponentTestPage, EveryPressReachesTheHeatPump) {
    for (const bool embedded : {false, true}) {
        App app = connected({.embedded = embedded});
        app.open<TestComposantPage>().sent();
        app.tap(circulators).tap(relay).wait(2s);
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 5, Bytes{0}), IsFrame(22, 5, Bytes{14}))) << embedded;
    }
}

TEST(ComponentTestPage, EveryWayOutStopsTheTestModeWhileThereIsALink) {
    App app =
        connected([](PacValues& values) { values.cyclRegT1.sStatutPac.au16Liste_Erreur_En_Cours[0] = 23; });
    app.openRoute(route::home);
    const Action waysOut[] = {[&] { app.validate(); }, [&] { app.key(Qt::Key_Escape); },
                              [&] { app.key(Qt::Key_Back); }, [&] { app.tap("ALARMES").home(); }};
    for (const Action& leave : waysOut) {
        EXPECT_FALSE(app.open<TestComposantPage>().tap(relay).has("RETOUR"));
        leave();
        app.wait(10s);
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 6), IsFrame(22, 5), IsFrame(22, 7)));
        EXPECT_EQ(app.page(), "MyHomePage");
    }

    app.open<TestComposantPage>().sent();
    app.heatPump.closeLink();
    app.wait(15s);
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_EQ(app.page(), "LoginPage");
}

TEST(HeatPumpTestPage, SendsItsFourSettingsWithTheRestOfTheRecord) {
    App app = connected();
    app.store().sParam_TestPAC_III.putVal(hex("A0 00 00 00 01 02 03 04"));
    app.open<TestPacPage>().tap("YES").back();
    EXPECT_THAT(app.sent(), IsEmpty());

    app.open<TestPacPage>().previous("MODE_TEST_PAC").previous("PW_MAX_PAC").previous("TEST_CODE");
    app.next("TEST_CODE", 2).tap("YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 8, hex("AB 64 1E 00 01 02 03 04"))));

    app.store().sParam_TestPAC_III = {.ModeTest = 1, .bTestPAC = 1, .u8PW = 55, .i16Teau = 255};
    EXPECT_EQ(app.open<TestPacPage>().valueOf("PW_MAX_PAC"), "50%");
    app.tap("NO").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 8, hex("01 32 FA 00 00 00 00 00"))));
}

}  // namespace
}  // namespace kelvio
