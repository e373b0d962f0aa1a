/*
 * Takes pictures of the settings page and its sub-pages, once in the default setup and once as the
 * embedded screen, where brightness and margins are pictured too.
 */
#include "pages/parametres/parametres_page.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

TEST(Gallery, Settings) {
    App app = connected([](PacValues& pump) { pump.cyclRegT1.sDate.Month = 9; });
    app.open<ParametresPage>().snapshot().tap("COMPTE_CLIENT");
    app.snapshot().back().tap("LANGUE");
    app.snapshot().back().tap("DATE_HEURE");
    app.snapshot().validate();
    app.snapshot();
}

TEST(Gallery, SettingsOfTheEmbeddedScreen) {
    App app = connected({.embedded = true});
    app.open<ParametresPage>().snapshot("embedded").tap("LUMINOSITE");
    // The hold widens the left margin, so the last picture differs from the one before.
    app.snapshot().back().tap("REDIMENSIONNEMENT").hold(app.find("MARGE_LEFT", "AUGMENTER"), 3s);
    app.snapshot();
}

}  // namespace
}  // namespace kelvio
