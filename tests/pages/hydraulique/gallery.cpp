/*
 * Opens the installer's pages one after another and takes a picture of each state worth seeing,
 * with no expectation of its own. It borrows the Installer fixture under another name, so values
 * written to store before a page opens decide what the picture shows. A picture gets a name where
 * the same page is taken in several states.
 */
#include "pages/hydraulique/backup.h"
#include "pages/hydraulique/bus_termination.h"
#include "pages/hydraulique/cooling.h"
#include "pages/hydraulique/equipment.h"
#include "pages/hydraulique/installer.h"
#include "pages/hydraulique/probes.h"
#include "pages/hydraulique/regulation_board.h"
#include "pages/hydraulique/rename.h"
#include "pages/hydraulique/zone_and_group.h"

namespace kelvio {
namespace {

using Gallery = Installer;

// Stands in for the callbacks that the pages take, whatever the type of their one argument.
constexpr auto ignored = [](auto) {};

TEST_F(Gallery, Wizard) {
    store.sParam_PAC_III.numEsclave = 1;
    // The position in this list is the regulation type, from 0 to 5.
    const char* types[] = {"direct", "two-zone-module", "two-zones", "multi-zone", "external", "slave"};
    for (int type = 0; type < std::ssize(types); ++type) openWizard(type).snapshot(types[type]).back();
}

TEST_F(Gallery, Zones) {
    openWizard(0).tap("Chambres");
    app.snapshot("second-direct").home();
    openWizard(2).tap("Salon");
    app.snapshot().tap("COURBE_LOI_DEAU");
    // Leaves the number half typed for the next picture; back() then drops it.
    app.snapshot().tap(lawBox(0)).tap("4");
    app.snapshot("typing").back().tap("PARAMETRES_COMPLEMENTAIRES");
    app.snapshot().back().tap("GESTION_CIRCULATEUR");
    app.snapshot().back().tap("RENOMMER");
    app.snapshot().type("#").validate();
    app.snapshot("refused");
}

TEST_F(Gallery, Groups) {
    zones[8].u7VitesseMaxFan = 80;
    zones[0].bRegistreForce = 1;
    zones[0].u4GestionRegistre = 6;
    app.open<GroupeDeauPage>(8, ignored).snapshot().tap("FROID");
    app.snapshot().back().choose("TYPE_EMETEUR_GROUPE", "SOUS_STATION");
    app.snapshot("sub-station");
    app.open<ParametresComplementairesPage>(EmitterType::Ducted, 8).snapshot("ducted");
    app.open<ParametresComplementairesPage>(EmitterType::Floor, 8).snapshot();
    app.open<GestionRegistrePage>(0).snapshot();
    app.open<DebitAirPage>(ignored, 0).snapshot();
}

TEST_F(Gallery, ProbesAndBuses) {
    app.open<SondeRFPage>(1, ignored).snapshot("paired");
    app.open<SondeRFPage>(2, ignored).snapshot();
    app.open<NumeroSondeRFPage>(2, 2, ignored).snapshot();
    app.open<SondeModbusPage>(1).snapshot();
    app.open<ResistanceTerminaisonPage>(ignored, Bus::Cascade).snapshot("cascade");
    app.open<ResistanceTerminaisonPage>(ignored, Bus::Thermostats).snapshot("probes");
    app.open<ResistanceTerminaisonModbusPage>(ignored).snapshot();
}

TEST_F(Gallery, HeatPump) {
    // Type 2, because a direct installation is not offered the boiler.
    app.open<AppointChauffagePage>(2, ignored).snapshot("electric").next("APPOINT_CHAUFFAGE_QUESTION");
    app.snapshot("boiler");
    app.open<ParametresComplementairesInstallPage>().snapshot();
    app.open<RAZInstallationPage>().snapshot();
    store.sParam_PAC_III.u4InxEJP = 1;
    app.open<ConfigCarteREGPage>().snapshot().next(named("ENTREE", " " + app.words("REDUC_PW1")));
    app.snapshot("clash");
}

TEST_F(Gallery, EmbeddedRenaming) {
    // Uses an App of its own, since the fixture's is not embedded; it lives until the end of this
    // statement.
    connected({.embedded = true}).open<RenommerZonePage>(0).snapshot("embedded");
}

}  // namespace
}  // namespace kelvio
