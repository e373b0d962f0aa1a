/*
 * Takes snapshots of the home page and the user menu in the states a user can meet, on the
 * ordinary and on the embedded screen. The arrange functions set up the simulated heat pump before
 * the app connects, and the tests then tap from page to page. Each back() has to match a page
 * opened earlier in the chain, or the next tap looks for its tile on the wrong page.
 */
#include "support/ui/app.h"

namespace kelvio {
namespace {

TEST(Gallery, Home) {
    App demo;
    demo.tap("DEMO_MODE").wait(2s);
    demo.snapshot("demonstration");

    App app = connected([](PacValues& pump) {
        pump.sParam_PAC_III.TypeRegul = RegulationType::BufferMultiZone;
        // Bits 0 and 2 install the first and the third zone, which is why the parameters below are
        // set for indices 0 and 2.
        pump.sOption_PAC_III.sZone = 0b101;
        pump.sParam_Zx_III[0].RattachementCassette = Attachment::GroupA;
        pump.sParam_Zx_III[2].TypeThermostat = ThermostatType::Contact;
        pump.cyclRegT1.sStatutPac.S_Mode = RunState::Heating | RunState::HotWater;
        pump.cyclRegT1.sStatutPac.Appoint = BackupType::Electric;
        pump.cyclRegT1.sStatutPac.bDerogationPression = 1;
        storeText(pump.sInstall_PAC_III.CodeLogoClient, "MERLIX7092");
    });
    app.snapshot("banner");
    // An empty date brings back the state in which the home page waits for the controller's clock.
    app.controller().cyclRegT1.sDate = {};
    app.update().snapshot("waiting");
}

TEST(Gallery, HomeOfAGroundSourceUnitOnABufferTank) {
    const auto arrange = [](PacValues& pump) {
        pump.sParam_PAC_III.TypeRegul = RegulationType::ExternalBuffer;
        pump.sOption_PAC_III.ECS = pump.sOption_PAC_III.Piscine = pump.sMode_PAC_III.bEtatPAC = 0;
        pump.cyclRegT1.sStatutPac.S_Mode = RunState::Stop;
        // Pressures are in tenths, so 21 reads 2.1.
        pump.cyclFrigo.sCyclRegFriPac.sRegFriPacGeo.sInPress.i16Pression_EauCaptage = 21;
    };
    connected({.model = Model::GroundSource, .arrange = arrange, .embedded = true}).snapshot("embedded");
}

TEST(Gallery, UserMenu) {
    App app = connected([](PacValues& pump) {
        pump.sMode_ECS_III.bUserAppointECS = 1;
        pump.sCyclEtherIHM.au16Liste_Erreur_En_Cours = {0x1068, 931};
    });
    app.tap("MARCHE");
    app.snapshot().back().tap("ALARMES");
    app.snapshot().back().tap("CHANGER_DE_PAGE");
    app.snapshot().tap("VACANCES");
    app.snapshot().tap("YES").tap("Salon").tap("PISCINE");
    app.snapshot("active").back().tap("SECOURS");
    app.snapshot().tap("SECOURS_PAC");
    app.snapshot().back().tap("SECOURS_ECS");
    // Two steps back leave the hot water backup page and then the backup menu, which returns to
    // the menu with the installation tile.
    app.snapshot().back().back().tap("INSTALLATION").type("12");
    app.snapshot();
}

TEST(Gallery, UserMenuOnTheEmbeddedScreen) {
    App app =
        connected({.arrange = [](PacValues& pump) { pump.sInstall_PAC_III.sDateMiseEnService.Year = 25; },
                   .embedded = true});
    // With a commissioning year set, the embedded screen opens on the anode reminder, so it is
    // validated before the page mark of the home page is used.
    app.snapshot().validate().validate().tap("CHANGER_DE_PAGE");
    app.snapshot("embedded").tap("MAINTENANCE").tap("4");
    app.snapshot("embedded");
}

}  // namespace
}  // namespace kelvio
