#include "pages/usine/menus.h"

#include "pages/access/password_page.h"
#include "pages/maintenance/menus.h"
#include "platform/build_settings.h"
#include "support/console_capture.h"
#include "support/full_disk.h"
#include "support/hex.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(FactoryMenu, OpensBehindTheFactoryCodeAndLeadsToEveryLevel) {
    App app =
        connected([](PacValues& values) { values.cyclRegT1.sDate = {.Year = 26, .Month = 3, .Date = 14}; });
    app.open<PasswordPage>(AccessLevel::Usine)
        .type(decimal(14 + buildSettings::factoryCodeOffset) + "29")
        .validate();
    ASSERT_EQ(app.page(), "CUsineIIIPage");
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 0)));
    // The history is read again, and shows the factory's own faults too.
    app.tap("HISTORIQUE_DEFAUT");
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 0)));
    EXPECT_EQ(app.page(), "HistoriqueDefautsPage");
    app.key(Qt::Key_Escape);

    const std::pair<const char*, const char*> tiles[] = {{"INSTALLATION", "CInstallationIIIPage"},
                                                         {"TEST_COMPOSANTS", "TestComposantPage"},
                                                         {"SYNOPTIQUE", "SynoptiquePage"},
                                                         {"MAINTENANCE", "MaintenancePage"},
                                                         {"VARIABLES_SYSTEME", "VariablesSystemePage"},
                                                         {"HISTORIQUE", "HistoriquePage"},
                                                         {"TEST_PAC", "TestPacPage"}};
    for (const auto& [tile, page] : tiles) {
        app.tap(tile);
        EXPECT_EQ(app.page(), page);
        app.key(Qt::Key_Escape);
    }
    // The full list outlives the menu.
    app.back();
    EXPECT_EQ(app.page(), "PasswordPage");
    EXPECT_TRUE(app.store().bvisu_histo_defaut_usine);
}

TEST(FactoryMenu, AdvancedTilesDependOnTheModelAndTheMachine) {
    for (const bool embedded : {false, true}) {
        App app = connected({.embedded = embedded});
        EXPECT_FALSE(app.open<ParametresAvancesUsinePage>().has("CONFIG_SOLVARA"));
        for (const char* tile : {"RECORD_CONFIG", "RECORD_LOGFILE", "CONNEXION_ETHERNET_USINE"})
            EXPECT_NE(app.has(tile), embedded) << tile;
        app.store().sModele_PAC_III.u8ModelePAC = Model::Solvara;
        app.update().tap("CONFIG_SOLVARA");
        EXPECT_EQ(app.page(), "ConfigSolvaraPage");
    }
}

TEST(FactoryConfirmations, SendTheirFrameOnlyOnYes) {
    App app = connected();
    const auto check = [&app](const char* tile, const testing::Matcher<Frame>& frame) {
        const std::size_t depth = app.depth();
        app.tap(tile).validate();
        app.tap(tile).tap("YES").tap("NO").validate();
        app.tap(tile).tap("YES").back();
        EXPECT_THAT(app.sent(), IsEmpty()) << tile;
        app.tap(tile).tap("YES").validate();
        EXPECT_THAT(app.sent(), ElementsAre(frame)) << tile;
        EXPECT_EQ(app.depth(), depth) << tile;
    };
    app.openRoute(route::factory).sent();
    check("RAZ_CONFIG_USINE", To(4, IsFrame(21, 5, IsEmpty())));
    check("RAZ_CODE_INSTALL", To(4, IsFrame(21, 4, SizeIs(48))));
    check("RAZ_CODE_MAINTENANCE", To(4, IsFrame(21, 4, SizeIs(48))));
    app.tap("PARAMETRES_AVANCES");
    check("RAZ_ENERGY", To(4, IsFrame(21, 6, IsEmpty())));
    check("RAZ_LOG_ETHERNET", To(2, IsFrame(22, 17, IsEmpty())));
    check("RAZ_SOFT_EN_FLASH", To(2, IsFrame(22, 17, IsEmpty())));
    check("REDEMARRAGE_PAC", To(2, IsFrame(5, 0, IsEmpty())));
    check("CONNEXION_ETHERNET_USINE", To(2, IsFrame(22, 15, hex("00 0A 00 00 00 00 00 00 00"))));
}

TEST(FactoryConfirmations, ACodeResetChangesThatCodeAloneAndPrintsNothingOfIt) {
    for (const auto& [tile, code] : {std::pair("RAZ_CODE_INSTALL", &S_INSTALL_PAC::auc8PW_Installateur),
                                     std::pair("RAZ_CODE_MAINTENANCE", &S_INSTALL_PAC::auc8PW_Maintenance)}) {
        App app = connected([](PacValues& values) {
            values.sInstall_PAC_III.auc8PW_Installateur = {'1', '2', '3', '4'};
            values.sInstall_PAC_III.auc8PW_Maintenance = {'5', '6', '7', '8'};
        });
        S_INSTALL_PAC expected = app.controller().sInstall_PAC_III;
        (expected.*code).fill(buildSettings::resetCodeCharacter);
        ConsoleCapture console;
        app.openRoute(route::factory).tap(tile).tap("YES").validate();
        app.sent();
        EXPECT_EQ(app.controller().sInstall_PAC_III, expected) << tile;
        // The console gives frames as lists of numbers.
        const QStringList asNumbers(4, decimal(buildSettings::resetCodeCharacter));
        EXPECT_TRUE(console.shows("21, 4, ")) << tile;
        EXPECT_FALSE(console.shows(asNumbers.join(", "))) << tile;
        EXPECT_FALSE(console.shows(QString(4, buildSettings::resetCodeCharacter))) << tile;
    }
}

TEST(ScreenRestart, ClosesOnlyItsOwnPageAndOnlyOnSuccess) {
    App app = connected({.embedded = true});
    TestProcessRunner& processes = app.machine.processes;
    app.open<MaintenancePage>().sent();
    app.tap("REDEMARRAGE_IHM").validate();
    EXPECT_THAT(processes.started, IsEmpty());

    app.tap("REDEMARRAGE_IHM").tap("YES").validate();
    EXPECT_THAT(processes.started, ElementsAre(QStringList{"am", "restart", "com.corvane.pac.embedded"}));
    processes.finish(false);
    EXPECT_EQ(app.update().page(), "RedemarrageIHMPage");
    app.validate();
    processes.finish(true);
    EXPECT_EQ(app.update().page(), "MaintenancePage");

    app.tap("REDEMARRAGE_IHM").tap("YES").validate().back().tap("SHUNT_TEMPO");
    processes.finish(true);
    EXPECT_EQ(app.update().page(), "ShuntTempoPage");
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST(EthernetAccess, ATapBelowTheSelectorAsksForTheLongestTime) {
    const char* duration = "CONNEXION_ETHERNET_USINE_DUREE_TIMEOUT";
    App app = connected();
    app.open<ParametresAvancesUsinePage>().tap("CONNEXION_ETHERNET_USINE");
    EXPECT_EQ(app.previous(duration, 10).valueOf(duration), "1min");
    QWidget& selector = app.find(duration);
    app.tap(selector, QPointF(20, selector.height() + 10));
    EXPECT_EQ(app.next(duration).valueOf(duration), "255min");
    app.tap("YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 15, hex("00 FF 00 00 00 00 00 00 00"))));
}

class Recording : public testing::Test {
protected:
    Recording() { app.open<ParametresAvancesUsinePage>(); }

    QByteArray image() { return contentOf(app.machine.makerFile("config_corvane_pacDEMO26010042.bin")); }
    qsizetype logLines() {
        return contentOf(app.machine.makerFile("log_corvane_pacDEMO26010042.csv")).count('\n');
    }
    bool tileIsGreen() { return app.pictures().contains("Bouton_L85xh53_Vert"); }

    App app = connected();
};

TEST_F(Recording, WritesTheImageAndLinesUntilItIsStopped) {
    const char* period = "Record time (sec)";
    app.tap("RECORD_LOGFILE").next(period, 3).tap("YES").validate();
    EXPECT_TRUE(tileIsGreen());
    EXPECT_EQ(image().size(), 5288);
    EXPECT_EQ(logLines(), 2);
    app.wait(25s);
    EXPECT_EQ(logLines(), 4);

    EXPECT_EQ(app.tap("RECORD_LOGFILE").valueOf(period), "12sec");
    EXPECT_EQ(app.valueOf("Record"), "OUI");
    // Started again, it keeps the lines already written and goes on at the new period alone.
    app.previous(period, 2).validate();
    EXPECT_EQ(logLines(), 5);
    app.wait(13s);
    EXPECT_EQ(logLines(), 7);

    app.tap("RECORD_LOGFILE").tap("NO").validate().wait(25s);
    EXPECT_FALSE(tileIsGreen());
    EXPECT_EQ(logLines(), 7);
}

TEST_F(Recording, OneThatCannotStartShowsAsStopped) {
    app.tap("RECORD_LOGFILE").tap("YES");
    {
        ConsoleCapture console;
        const FullDisk disk(0);
        app.validate();
    }
    EXPECT_FALSE(tileIsGreen());
    EXPECT_EQ(app.tap("RECORD_LOGFILE").valueOf("Record"), "NON");
}

TEST_F(Recording, ShowsAsStoppedWhileItsLinesCannotBeWrittenAndGoesOnWhenTheyCan) {
    app.tap("RECORD_LOGFILE").tap("YES").validate();
    {
        ConsoleCapture console;
        const FullDisk disk(contentOf(app.machine.makerFile("log_corvane_pacDEMO26010042.csv")).size() + 40);
        app.wait(4s);
        EXPECT_FALSE(tileIsGreen());
        EXPECT_EQ(app.tap("RECORD_LOGFILE").valueOf("Record"), "NON");
        app.back().wait(3s);
        EXPECT_FALSE(tileIsGreen());
    }
    EXPECT_EQ(logLines(), 2);
    app.wait(3s);
    EXPECT_TRUE(tileIsGreen());
    EXPECT_EQ(logLines(), 3);
    EXPECT_EQ(app.tap("RECORD_LOGFILE").valueOf("Record"), "OUI");
}

TEST_F(Recording, TheImageAloneIsWrittenOnlyOnYes) {
    app.tap("RECORD_CONFIG").validate();
    EXPECT_EQ(image().size(), 0);
    app.tap("RECORD_CONFIG").tap("YES").validate();
    EXPECT_EQ(image().size(), 5288);
    EXPECT_EQ(logLines(), 0);
}

}  // namespace
}  // namespace kelvio
