/*
 * Checks which tiles the installer's menus offer, which of them are green, where they lead, and
 * how the distributor's logo code is accepted. Most tests write model or settings into the store,
 * reopen the menu with go() and look at the tiles, because an open menu keeps what it read on
 * opening. Bare sent() calls take the frames sent so far, so that a later expectation sees just
 * its own.
 */
#include "installation.h"
#include "pages/access/password_page.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int greenTiles(App& app) {
    return static_cast<int>(app.pictures().count("Bouton_L85xh53_Vert"));
}

TEST(InstallerMenu, OffersWhatTheModelAndItsConfigurationAllow) {
    struct Case {
        int model, reversible, simultaneous, source, configuration;
        bool freeCooling, groundLoop, slab;
    };
    // The columns follow the fields of Case. The fifth row, for example, is a reversible model 19
    // with source 2 and configuration 4: it offers the ground-loop tile but neither free cooling
    // nor slab heating.
    const Case cases[]{
        {16, 0, 0, 0, 0, false, false, true}, {17, 1, 0, 0, 0, false, false, true},
        {21, 0, 0, 0, 0, false, false, true}, {19, 0, 0, 0, 3, true, true, true},
        {19, 1, 0, 2, 4, false, true, false}, {19, 0, 1, 1, 7, false, false, false},
    };
    App app = installation();
    for (const Case& row : cases) {
        // The pointer difference is the row's index, which a failure then prints.
        SCOPED_TRACE(&row - cases);
        app.store().sModele_PAC_III.u8ModelePAC = row.model;
        app.store().sModele_PAC_III.bReversible = row.reversible;
        app.store().sConfig_PAC_III.u3ConfigChaudFroidSimultane = row.simultaneous;
        app.store().sConfig_PAC_III.TypeCaptage = row.source;
        app.store().sConfig_PAC_III.u3ConfigGeo = row.configuration;
        go(app, {});
        EXPECT_EQ(app.has("PARAM_FREE_COOL_GEO"), row.freeCooling);
        EXPECT_EQ(app.has("PARAM_CAPTAGE"), row.groundLoop);
        EXPECT_EQ(app.has("CHAUFFE_DALLE"), row.slab);

        app.tap("PARAMETRES_AVANCES");
        for (const char* tile : {"PROG_SILENCIEUX", "DEGIVRAGE_LIAISON", "MODE_SILENCIEUX"})
            EXPECT_EQ(app.has(tile), row.model == 16) << tile;
    }
}

// A plain update and a return by back() both leave the tiles as they were; a validated Modbus page
// makes the menu read the model anew.
TEST(InstallerMenu, TheAdvancedMenuReadsTheModelAgainWhenTheModbusPageReports) {
    const QStringList torixTiles{"PROG_SILENCIEUX", "DEGIVRAGE_LIAISON", "MODE_SILENCIEUX"};
    const auto shownTiles = [&torixTiles](App& app) {
        QStringList shown;
        for (const QString& tile : torixTiles)
            if (app.has(tile)) shown << tile;
        return shown;
    };
    App app = installation(Model::Torix);
    EXPECT_EQ(shownTiles(go(app, {"PARAMETRES_AVANCES"})), torixTiles);

    // A new download brings another model while the menu is open.
    app.controller().sModele_PAC_III.u8ModelePAC = Model::GroundSource;
    // Both copies get the new model, so tiles that stay can't come from an old value in either of
    // them.
    app.store().sModele_PAC_III.u8ModelePAC = Model::GroundSource;
    EXPECT_EQ(shownTiles(app.update()), torixTiles);
    app.tap("CONFIGURATION_MODBUS").back();
    EXPECT_EQ(shownTiles(app), torixTiles) << "the Modbus page left without reporting";

    app.tap("CONFIGURATION_MODBUS").tap("YES").validate();
    app.sent();
    EXPECT_EQ(app.page(), "ParamAvanceePage");
    EXPECT_THAT(shownTiles(app), IsEmpty());
}

// Tiles are coloured on opening: after the wattmeter is switched off, update() still shows four
// green ones and reopening shows three.
TEST(InstallerMenu, KeepsTheColoursOfItsOpening) {
    App app = installation();
    EXPECT_EQ(greenTiles(go(app, {})), 4);  // hot water, pool, slab, wattmeter
    app.tap("WATTMETRE").tap("NO").validate();
    app.sent();
    EXPECT_EQ(greenTiles(app.update()), 4);
    EXPECT_EQ(greenTiles(go(app, {})), 3);

    app.store().sParam_PAC_III.u8CTimeSablierDalleJour = 0;
    EXPECT_EQ(greenTiles(go(app, {})), 2);
    // The slab's tile is green for a non-zero day or for a running heat-up. The day is now 0, so
    // this exception alone brings the count from 2 back to 3. It is set in the controller and
    // needs update() to reach the menu.
    app.controller().cyclRegT1.sStatutPac.Exception = ModeException::SlabHeatUp;
    EXPECT_EQ(greenTiles(go(app.update(), {})), 3);

    app.store().sModele_PAC_III.u8ModelePAC = Model::GroundSource;
    app.store().sParam_PAC_III.bCirculateurPrimaireForce = 1;
    EXPECT_EQ(greenTiles(go(app, {})), 4);
    app.store().sConfig_PAC_III.bCirculateurCaptageForce = 1;
    EXPECT_EQ(greenTiles(go(app, {})), 5);
}

TEST(InstallerMenu, OpensWithTheCodeThatWasLastSetInIt) {
    App app = installation();
    go(app, {"MODIF_ACCES_CODE"}).type("8642").validate();
    app.sent();

    // One digit off, to show that the new code is really compared.
    app.open<PasswordPage>(AccessLevel::Installation).type("8643").validate();
    EXPECT_EQ(app.page(), "PasswordPage");
    app.open<PasswordPage>(AccessLevel::Installation).type("8642").validate();
    EXPECT_EQ(app.page(), "CInstallationIIIPage");
}

TEST(InstallerMenu, LeadsToThePagesOfOtherAreas) {
    App app = installation();
    go(app, {"PARAMETRES_AVANCES", "PROG_SILENCIEUX"}).validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(17, 21)));

    app.store().tempAppointChauffage = BackupType::BoilerTakeover;
    go(app, {"CONFIG_INSTALL_HYDRO"});
    EXPECT_EQ(app.store().tempAppointChauffage, 1);
}

// Copies the whole array by its length, so bytes behind the code are returned too.
QByteArray logoCode(App& app) {
    const auto& code = app.controller().sInstall_PAC_III.CodeLogoClient;
    return {reinterpret_cast<const char*>(code.data()), std::ssize(code)};
}

// The array starts full of '#', which shows how far a code is written: 13 characters are replaced
// and the last two stay. Trailing spaces are accepted; a leading space, lower case, a missing
// digit or extra text is refused and sends nothing.
TEST(DistributorLogo, TakesAnExactCodeAndPadsItToThirteenCharacters) {
    App app = connected([](PacValues& pump) { pump.sInstall_PAC_III.CodeLogoClient.fill('#'); });
    go(app, {"PARAMETRES_AVANCES", "MENU_SPECIAL"}).validate();
    EXPECT_FALSE(app.shows("CODE_INCORRECT"));

    for (const char* wrong : {" HMX9053", "hmx9053", "HMX905", "HMX9053 1", " "}) {
        app.back().tap("MENU_SPECIAL").type(wrong).validate();
        EXPECT_TRUE(app.shows("CODE_INCORRECT")) << wrong;
    }
    EXPECT_THAT(app.sent(), IsEmpty());

    app.back();
    // The explicit first pair fixes the element type, which lets the second be plain braces. An
    // accepted code closes the page, so no back() is needed between the two.
    for (const auto& [typed, stored] :
         {std::pair("LUMENTARA1957", "LUMENTARA1957##"), {"HMX9053   ", "HMX9053      ##"}}) {
        app.tap("MENU_SPECIAL").type(typed).key(Qt::Key_Return);
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(19, 19)));
        EXPECT_EQ(logoCode(app), stored);
    }
}

TEST(DistributorLogo, OnTheEmbeddedScreenARefusedCodeCanBeCorrected) {
    App app = connected({.embedded = true});
    go(app, {"PARAMETRES_AVANCES", "MENU_SPECIAL"}).validate();
    EXPECT_TRUE(app.shows("CODE_INCORRECT"));

    // Tapped only if capitals aren't showing yet, as the key names below are matched as capitals.
    if (!app.has("R")) app.tap("MAJUSCULES");
    for (const QChar key : QString("RUO4091")) app.tap(key);
    // RUO4091 is refused but stays in the field; erasing its last character and adding 2 makes
    // RUO4092. The single frame below shows that the refused attempt sent nothing.
    app.validate().tap("EFFACER").tap("2").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(19, 19)));
    EXPECT_EQ(logoCode(app).left(13), "RUO4092      ");
}

}  // namespace
}  // namespace kelvio
