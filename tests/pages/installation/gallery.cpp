/*
 * Takes pictures of the installer's pages in chosen states, with no expectations of its own. go()
 * reopens the installer's menu and follows a path downwards, while visit() photographs pages that
 * lie side by side under the page in view. Values written to the store between visits count for
 * the pages opened after them.
 */
#include "installation.h"
#include "pages/installation/hysteresis.h"

namespace kelvio {
namespace {

constexpr auto advanced = "PARAMETRES_AVANCES";

// The page that each tap opens from the current one.
void visit(App& app, const Taps& taps, const QString& variant = {}) {
    // Each picture is followed by back(), so the labels are neighbours on one page, not a path,
    // and the caller ends where it began.
    for (const char* label : taps) {
        app.tap(label);
        app.snapshot(variant).back();
    }
}

TEST(Gallery, InstallerMenu) {
    App app = installation();
    go(app, {}).snapshot();
    visit(app, {"PARAMETRES_PRIMAIRE", "WATTMETRE", "CHAUFFE_DALLE"});
    go(app, {"CHAUFFE_DALLE", "YES", "VALIDER"}).snapshot();
    go(app, {"PARAMETRES_PRIMAIRE"}).next("TYPE_CIRCULATEUR");
    app.snapshot("relay");
    app.open<HysteresisPage>("HYSTERESIS_PLAGE"_key, HysteresisOf::Room).snapshot("room");
}

TEST(Gallery, GroundSourceSettings) {
    App app = installation(Model::GroundSource);
    go(app, {}).snapshot("ground-source");
    visit(app, {"PARAM_FREE_COOL_GEO", "PARAM_CAPTAGE"});
    go(app, {advanced, "REGUL_AVANCEE"}).next("CHAUD_FROID_SIMULTANE");
    app.snapshot("ground-source");
}

TEST(Gallery, HotWaterAndPoolSettings) {
    App app = installation();
    go(app, {"MODE_CHAUFFE_EAU"}).snapshot();
    visit(app, {"HYSTERESIS_ECS", "CYCLE_ANTILEGIONELLOSE", "MODE_SIMULTANE"});
    go(app, {"MODE_CHAUFFE_EAU", advanced}).snapshot();
    visit(app, {"ECS_SOLAIRE", "INHIBITION_EJP", "PW_ECHANGEUR_ECS", "PW_APPOINT_ECS"});

    go(app, {"MODE_PISCINE"}).snapshot();
    visit(app, {advanced});
    // The hot-water menu has a page under the same label; the variant tells the two pictures
    // apart.
    visit(app, {"MODE_SIMULTANE"}, "pool");
}

TEST(Gallery, AdvancedSettings) {
    App app = installation();
    go(app, {advanced}).snapshot();
    visit(app, {"GESTION_V3V", "MENU_SPECIAL", "REGUL_AVANCEE", "DEGIVRAGE_LIAISON", "MODE_SILENCIEUX",
                "REDUC_PW"});
    // Quiet from 22:00 to 7:00.
    for (DayProgramme& day : app.store().au8Prog_ModeSilence_III) {
        // One entry per hour: seven from midnight to 7:00 here, the last two of the day below.
        std::fill_n(day.begin(), 7, 0x55);
        std::fill_n(day.end() - 2, 2, 0x55);
    }
    visit(app, {"PROG_SILENCIEUX"}, "silent");
    app.store().versionEtherV2 = 149;
    visit(app, {"DEGIVRAGE_LIAISON"}, "pressure-loss");
}

TEST(Gallery, DistributorLogoOnTheEmbeddedScreen) {
    App app = connected({.embedded = true});
    go(app, {advanced, "MENU_SPECIAL"}).snapshot("embedded");
}

}  // namespace
}  // namespace kelvio
