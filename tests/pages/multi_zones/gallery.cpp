/*
 * Takes pictures of the group and zone tables, first with grouped zones and then with independent
 * ones, entering the wizard at step 3 both times.
 */
#include "pages/hydraulique/installer.h"
#include "pages/multi_zones/power_split.h"

namespace kelvio {
namespace {

using Gallery = Installer;

TEST_F(Gallery, GroupsAndZones) {
    // Attachment 1 points to the group in record 8, so zone 0 is pictured as a ducted zone of that
    // group.
    zones[8].bGroupeActif = zones[0].RattachementCassette = 1;
    zones[8].TypeEmmetteur = EmitterType::Ducted;
    zones[0].u7VolumePiece = 12;
    openWizard(3).tap("BALLON_MULTI_ZONES_REGROUPEMENT", "YES");
    app.snapshot("grouped").validate();
    app.snapshot().next(named("CARTE_MULTI_ZONE", " Circuit A"));
    app.snapshot("regulation-board").tap("OK");
    app.snapshot("regulation-board").validate();
    app.snapshot();
    // Stops at the warning; the bound of three keeps the loop finite if it does not come.
    for (int step = 0; step < 3 && app.page() != "WarningDialog"; ++step) {
        app.next(named("CARTE_MULTI_ZONE", " Chambres"));
    }
    app.snapshot("zone-table").tap("OK").tap("Salon");
    app.snapshot("ducted").wheel(app.find<ScrollArea>(), 20);
    app.snapshot("ducted-end").back().tap("Cuisine");
    app.snapshot().home();

    openWizard(3).tap("BALLON_MULTI_ZONES_REGROUPEMENT", "NO");
    app.snapshot("independent").validate();
    app.snapshot("independent").open<RepartitionPuissanceZonesPage>().snapshot();
}

}  // namespace
}  // namespace kelvio
