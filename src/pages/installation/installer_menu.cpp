/*
 * Builds the two tile menus from which the installer reaches the settings pages. Each tile carries
 * its place, a text, a colour and an action, and some add a condition for being offered. The main
 * menu works out its colours from the store while it is being built. The advanced menu keeps two
 * copied fields instead, which its tiles follow and which the Modbus page's report brings up to
 * date.
 */
#include "pages/installation/installer_menu.h"

#include "pages/access/code_change_pages.h"
#include "pages/hydraulique/bus_termination.h"
#include "pages/hydraulique/regulation_board.h"
#include "pages/installation/advanced_settings.h"
#include "pages/installation/circuits.h"
#include "pages/installation/distributor_logo.h"
#include "pages/installation/hot_water.h"
#include "pages/installation/pool.h"
#include "pages/installation/slab.h"
#include "pages/kit/kit.h"
#include "pages/zones/programmation.h"
#include "rules/installer_settings.h"

namespace kelvio {

using enum TileColor;

CInstallationIIIPage::CInstallationIIIPage(const Context& context) : Page(context, "INSTALLATION"_key) {
    // The wizard's temporary heating type is set to the stored one before the route opens, so that
    // a value left over from an earlier run is not taken up.
    const auto openWizard = [this] {
        store().tempAppointChauffage = store().sOption_PAC_III.TypeAppoint;
        openRoute(route::hydraulicWizard);
    };
    // All three conditions must hold: a ground-source model with bReversible at 1 does not get
    // this tile, nor does one with simultaneous heating and cooling set up.
    const auto offersFreeCooling = [this] {
        const S_MODELE_PAC& model = store().sModele_PAC_III;
        return model.u8ModelePAC == Model::GroundSource && model.bReversible == 0 &&
               store().sConfig_PAC_III.u3ConfigChaudFroidSimultane == SimultaneousConfig::None;
    };
    const auto hasGroundLoop = [this] {
        return store().sModele_PAC_III.u8ModelePAC == Model::GroundSource &&
               store().sConfig_PAC_III.TypeCaptage != SourceType::DirectGroundwater;
    };
    // Any non-zero setting converts to true, so a CoeffComptagePW of 0 leaves the wattmeter tile
    // beige and any other value turns it green.
    const auto greenIf = [](bool active) { return active ? Vert : Beige; };
    const S_OPTION_PAC& options = store().sOption_PAC_III;

    setContent(tileMenu({
        {1, 1, "CONFIG_INSTALL_HYDRO"_key, Orange, openWizard},
        {1, 2, "PARAM_FREE_COOL_GEO"_key, Beige, opens<ParamFreeCoolGeoPage>(), offersFreeCooling},
        {1, 3, "PARAMETRES_PRIMAIRE"_key, greenIf(store().sParam_PAC_III.bCirculateurPrimaireForce),
         opens<ParamPrimairePage>()},
        {1, 4, "PARAM_CAPTAGE"_key, greenIf(store().sConfig_PAC_III.bCirculateurCaptageForce),
         opens<ParamCaptagePage>(), hasGroundLoop},
        {1, 5, "PARAMETRES_AVANCES"_key, Gris, opens<ParamAvanceePage>()},
        {2, 1, "MODE_CHAUFFE_EAU"_key, greenIf(options.ECS), opens<ConfigChauffeEauPage>()},
        {2, 5, "RAZ_CONFIG"_key, Gris, opens<RAZInstallationPage>()},
        {3, 1, "CONFIGURATION_IN_OUT"_key, Beige, opens<ConfigCarteREGPage>()},
        {3, 2, "MODE_PISCINE"_key, greenIf(options.Piscine), opens<ConfigPiscinePage>()},
        {3, 3, "CHAUFFE_DALLE"_key, greenIf(slabHeatUpRuns(store())), opens<ParamDallePage>(),
         offersSlabHeatUp(store())},
        {3, 4, "WATTMETRE"_key, greenIf(options.CoeffComptagePW), opens<ParamWattPage>()},
        {3, 5, "MODIF_ACCES_CODE"_key, Gris, opens<ModifCodeInstallPage>()},
    }));
}

ParamAvanceePage::ParamAvanceePage(const Context& context)
    : Page(context, "PARAMETRES_AVANCES"_key),
      busTerminated_(store().sParam_PAC_III.bConfigThermostats120R == 1),
      torix_(isTorix()) {
    // Three tiles share this condition. It is tied to the field and not to the result of
    // isTorix(), so assigning torix_ is what changes them.
    const auto torix = live(torix_);
    const Text silentWeek = "PROG_SILENCIEUX"_key;
    setContent(tileMenu({
        {1, 1, "GESTION_V3V"_key, Beige, opens<ParamAvV3VPage>()},
        {1, 5, "MENU_SPECIAL"_key, Beige, opens<GestionLogoPage>()},
        {2, 1, "REGUL_AVANCEE"_key, Beige, opens<RegulAvanceePage>()},
        {2, 2, silentWeek, Beige, opens<ProgrammationPage>(silentWeek, Programme{ProgrammeKind::ModeSilence}),
         torix},
        {3, 1, "DEGIVRAGE_LIAISON"_key, Beige, opens<ParamDegivrePage>(), torix},
        {3, 2, "MODE_SILENCIEUX"_key, Beige, opens<ModeSilencePage>(), torix},
        {3, 3, "REDUC_PW"_key, Beige, opens<ParamReducPWPage>()},
        {3, 5, "CONFIGURATION_MODBUS"_key, greenWhile(live(busTerminated_)),
         opens<ResistanceTerminaisonModbusPage>([this](bool terminated) {
             // The colour comes from the reported value, so it does not depend on rereading the
             // parameter from the store.
             busTerminated_ = terminated;
             // The field is a copy, so a model that changed in the meantime shows only after this
             // second reading.
             torix_ = isTorix();
         })},
    }));
}

bool ParamAvanceePage::isTorix() const {
    return store().sModele_PAC_III.u8ModelePAC == Model::Torix;
}

}  // namespace kelvio
