#include "pages/installation/installer_menu.h"

#include "pages/kit/kit.h"

namespace kelvio {

CInstallationIIIPage::CInstallationIIIPage(const Context& context) : Page(context, "INSTALLATION"_key) {
    const auto openWizard = [this] {
        store().tempAppointChauffage = store().sOption_PAC_III.TypeAppoint;
        openRoute(route::hydraulicWizard);
    };
    setContent(tileMenu({
        {1, 1, "CONFIG_INSTALL_HYDRO"_key, TileColor::Orange, openWizard},
    }));
}

}  // namespace kelvio
