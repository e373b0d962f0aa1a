#include "pages/usine/menus.h"

#include "pages/energie/historique_page.h"
#include "pages/installation/installer_menu.h"
#include "pages/kit/kit.h"
#include "pages/maintenance/fault_history_page.h"
#include "pages/maintenance/menus.h"
#include "pages/maintenance/synoptic_page.h"
#include "pages/maintenance/variables_systeme_page.h"
#include "pages/usine/access_and_recording.h"
#include "pages/usine/configuration_flow.h"
#include "pages/usine/confirmations.h"
#include "pages/usine/outdoor_unit.h"
#include "pages/usine/test_pages.h"
#include "services/services.h"

namespace kelvio {

using enum TileColor;

CUsineIIIPage::CUsineIIIPage(const Context& context) : Page(context, "USINE"_key) {
    setContent(tileMenu({
        {1, 1, "CONFIGURATION_USINE"_key, Orange, opens<ConfigUsineChoixModelePage>()},
        {1, 2, "HISTORIQUE_DEFAUT"_key, Beige, [this] { openFaultHistory(*this, FactoryFaults::Shown); }},
        {1, 3, "PARAMETRES_AVANCES"_key, Beige, opens<ParametresAvancesUsinePage>()},
        {1, 4, "INSTALLATION"_key, Gris, opens<CInstallationIIIPage>()},
        {1, 5, "TEST_COMPOSANTS"_key, Beige, opens<TestComposantPage>()},
        {2, 1, "HISTORIQUE"_key, Beige, opens<HistoriquePage>(), true, "Histo"},
        {2, 2, "SYNOPTIQUE"_key, Beige, opens<SynoptiquePage>()},
        {2, 4, "MAINTENANCE"_key, Gris, opens<MaintenancePage>()},
        {2, 5, "VARIABLES_SYSTEME"_key, Beige, opens<VariablesSystemePage>()},
        {3, 1, "RAZ_CONFIG_USINE"_key, Beige, opens<RAZUsinePage>()},
        {3, 2, "RAZ_CODE_INSTALL"_key, Beige, opens<RAZCodeInstallPage>()},
        {3, 3, "RAZ_CODE_MAINTENANCE"_key, Beige, opens<RAZCodeMaintenancePage>()},
        {3, 5, "TEST_PAC"_key, Beige, opens<TestPacPage>()},
    }));
    send<SC_SAV_HISTO_ERR>();
}

ParametresAvancesUsinePage::ParametresAvancesUsinePage(const Context& context)
    : Page(context, "PARAMETRES_AVANCES"_key) {
    const auto isSolvara = [this] { return store().sModele_PAC_III.u8ModelePAC == Model::Solvara; };
    const bool records = services().platform.isDesktop();
    setContent(tileMenu({
        {1, 1, "RAZ_LOG_ETHERNET"_key, Beige, opens<RAZLogEthernetPage>()},
        {1, 2, "RAZ_ENERGY"_key, Beige, opens<RazEnergyPage>()},
        {1, 5, "CONFIG_SOLVARA"_key, Beige, opens<ConfigSolvaraPage>(), isSolvara},
        {2, 1, "RAZ_SOFT_EN_FLASH"_key, Beige, opens<RAZSoftFlashPage>()},
        {2, 5, "RECORD_CONFIG"_key, Beige, opens<RecordConfigPage>(), records},
        {3, 1, "CONNEXION_ETHERNET_USINE"_key, Beige, opens<ConnexionEthernetUsinePage>(), !isEmbedded()},
        {3, 3, "REDEMARRAGE_PAC"_key, Beige, opens<RedemarragePACPage>()},
        {3, 5, "RECORD_LOGFILE"_key, greenWhile(live(store().recordingData)), opens<RecordLogfilePage>(),
         records},
    }));
}

}  // namespace kelvio
