#include "pages/usine/access_and_recording.h"
#include "pages/usine/configuration_flow.h"
#include "pages/usine/confirmations.h"
#include "pages/usine/menus.h"
#include "pages/usine/outdoor_unit.h"
#include "pages/usine/test_pages.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

TEST(Gallery, FactoryMenusAndConfirmations) {
    App app = connected({.model = Model::Solvara});
    app.open<CUsineIIIPage>().snapshot();
    app.store().recordingData = true;
    app.open<ParametresAvancesUsinePage>().snapshot();
    app.open<ConnexionEthernetUsinePage>().snapshot();
    app.open<RecordLogfilePage>().snapshot();
    app.open<RecordConfigPage>().snapshot();
    app.open<RazEnergyPage>().snapshot();
    app.open<RAZLogEthernetPage>().snapshot();
    app.open<RAZSoftFlashPage>().snapshot();
    app.open<RAZUsinePage>().snapshot();
    app.open<RAZCodeInstallPage>().snapshot();
    app.open<RAZCodeMaintenancePage>().snapshot();
    app.open<RedemarragePACPage>().snapshot();
    app.open<ConfigSolvaraPage>().tap("NUMERO_SERIE_UE");
    app.snapshot().type("UE2601000017").validate();
    app.snapshot();
}

TEST(Gallery, FactoryConfiguration) {
    App app = connected();
    app.open<ConfigUsineChoixModelePage>().snapshot().choose("PAC", "woxRUN IV");
    app.snapshot("ground-source");
    app.open<ConfigUsineChoixSerialPage>().snapshot();
    app.open<ConfigTorixPage>().snapshot();
    app.open<ConfigQuorvisPage>().snapshot().wheel(app.find<ScrollArea>(), 20);
    app.snapshot("end");
    app.open<ConfigUsineChoixFluidePage>().snapshot();
    app.store().sModele_PAC_III = {.u8ModelePAC = Model::Telnor, .Gaz_C1 = Refrigerant::R32};
    app.open<ConfigUsineChoixFluidePage>().snapshot("r32");
    app.open<ConfigAdditionnellePage>().snapshot();
}

TEST(Gallery, FactoryTests) {
    App app = connected({.model = Model::GroundSource});
    app.open<TestPacPage>().snapshot();
    app.open<TestComposantPage>()
        .snapshot()
        .tap("Circulateurs\nCarte REG")
        .choose("TEST_SORTIE_MZ", "Piscine");
    app.store().sModele_PAC_III.u8ModelePAC = Model::Torix;
    app.update().snapshot("running");
}

TEST(Gallery, FactoryOnTheEmbeddedScreen) {
    App app = connected({.embedded = true});
    app.open<ParametresAvancesUsinePage>().snapshot("embedded");
    app.open<ConfigUsineChoixSerialPage>().snapshot("embedded");
    app.open<ConfigSolvaraNumeroSeriePage>([](const QString&) {}).snapshot("embedded");
    app.open<RedemarrageIHMPage>().snapshot();
}

}  // namespace
}  // namespace kelvio
