#include "pages/maintenance/menus.h"

#include "pages/access/code_change_pages.h"
#include "pages/kit/kit.h"
#include "pages/maintenance/command_mode_pages.h"
#include "pages/maintenance/fault_history_page.h"
#include "pages/maintenance/pump_down_page.h"
#include "pages/maintenance/service_pages.h"
#include "pages/maintenance/synoptic_page.h"
#include "pages/maintenance/variables_systeme_page.h"
#include "pages/usine/confirmations.h"
#include "pages/usine/test_pages.h"

namespace kelvio {

using enum TileColor;

MaintenancePage::MaintenancePage(const Context& context) : Page(context, "MAINTENANCE"_key) {
    setContent(tileMenu({
        {1, 1, "TEST_PAC"_key, Beige, opens<TestPacPage>()},
        {1, 3, "HISTORIQUE_DEFAUT"_key, Beige, [this] { openFaultHistory(*this, FactoryFaults::Hidden); }},
        {1, 5, "FONCTION_AVANCEE"_key, Gris, opens<FonctionAvanceePage>()},
        {2, 1, "TEST_COMPOSANTS"_key, Beige, opens<TestComposantPage>()},
        {2, 2, "DEROGATION_PRESSION"_key, Beige, opens<DerogationPressionPage>()},
        {2, 3, "VARIABLES_SYSTEME"_key, Beige, opens<VariablesSystemePage>()},
        {2, 5, "RAZ_HISTO_ERREUR"_key, Beige, opens<RazHistoErreurPage>()},
        {3, 1, "SHUNT_TEMPO"_key, Beige, opens<ShuntTempoPage>()},
        {3, 2, "SYNOPTIQUE"_key, Beige, opens<SynoptiquePage>()},
        {3, 3, "REDEMARRAGE_PAC"_key, Beige, opens<RedemarragePACPage>()},
        {3, 4, "REDEMARRAGE_IHM"_key, Beige, opens<RedemarrageIHMPage>(), isEmbedded()},
        {3, 5, "MODIF_ACCES_CODE"_key, Beige, opens<ModifCodeMaintPage>()},
    }));
    send<SC_SAV_HISTO_ERR>();
}

FonctionAvanceePage::FonctionAvanceePage(const Context& context) : Page(context, "FONCTION_MAINTENANCE"_key) {
    const auto modelIs = [this](auto... models) {
        return [this, models...] { return ((store().sModele_PAC_III.u8ModelePAC == models) || ...); };
    };
    const auto openPumpDown = [this] {
        open<PumpDownPage>(pumpDownStep_, [this](PumpDownStep step) { pumpDownStep_ = step; });
    };
    setContent(tileMenu({
        {1, 1, "FREQUENCE_HISTO"_key, Beige, opens<FrequenceHistoPage>()},
        {1, 5, "PUMP_DOWN"_key, Beige, openPumpDown, modelIs(Model::Torix)},
        {2, 5, "MODE_COMMANDE"_key, Beige, opens<ModeCommandePage>(), modelIs(Model::Telnor, Model::Vesko)},
        {2, 5, "MODE_COMMANDE"_key, Beige, opens<ModeCommandeSolvaraPage>(), modelIs(Model::Solvara)},
    }));
}

}  // namespace kelvio
