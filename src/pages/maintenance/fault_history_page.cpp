#include "pages/maintenance/fault_history_page.h"

#include "pages/kit/kit.h"
#include "widgets/fault_list.h"

namespace kelvio {

HistoriqueDefautsPage::HistoriqueDefautsPage(const Context& context)
    : Page(context, "HISTORIQUE_ALARME_DEFAUT"_key) {
    setContent(faultList([this] { return faultHistory(store()); }));
}

void openFaultHistory(Screen& menu, FactoryFaults factoryFaults) {
    menu.send<SC_SAV_HISTO_ERR>();
    menu.store().bvisu_histo_defaut_usine = factoryFaults == FactoryFaults::Shown;
    menu.open<HistoriqueDefautsPage>();
}

}  // namespace kelvio
