/*
 * Builds the second main page as one menu of tiles. Each tile carries its row and column, title,
 * colour, action, the condition under which it is offered, and its picture. Conditions and colours
 * that depend on the heat pump are functions over the store, so they follow its state while the
 * page is open. A swipe and the page switch both lead back to the home page.
 */
#include "pages/home/configuration_page.h"

#include "bloc/device_connection_bloc.h"
#include "pages/access/password_page.h"
#include "pages/energie/consommation_page.h"
#include "pages/energie/historique_page.h"
#include "pages/infos/infos_systeme_page.h"
#include "pages/kit/kit.h"
#include "pages/parametres/parametres_page.h"
#include "pages/secours/secours_pages.h"
#include "pages/vacances/vacances_page.h"

namespace kelvio {
namespace {

bool offersHolidays(const PacValues& store) {
    // The ground-source configurations above this one give their zones no holiday.
    constexpr int lastConfigWithZones = 3;
    // Zones count only up to configuration 3, hot water and pool in each configuration.
    // Configuration 4 with zones alone gives false, and with hot water added it gives true.
    const S_OPTION_PAC& options = store.sOption_PAC_III;
    return (store.sConfig_PAC_III.u3ConfigGeo <= lastConfigWithZones && options.sZone != 0) ||
           options.ECS != 0 || options.Piscine != 0;
}

}  // namespace

ConfigurationPage::ConfigurationPage(const Context& context)
    : Page(context, "MENU_CONFIGURATION"_key, {.navigation = false, .pageNumber = 2}) {
    using enum TileColor;
    // The functions below capture the store behind this reference and not a copy, so they read
    // current values long after the constructor has returned.
    const PacValues& values = store();
    const auto onHoliday = [&values] { return values.sMode_ECS_III.Exception == ModeException::Holiday; };
    const auto hasHolidays = [&values] { return offersHolidays(values); };
    // Either backup turns the tile green: that of the heat pump or that of the hot water.
    const auto onBackup = [&values] {
        return values.sMode_PAC_III.bSecours == 1 || values.sMode_ECS_III.bUserECSSecours == 1;
    };
    const auto hasBackup = [&values] { return hasHeatingBackup(values) || hasHotWaterBackup(values); };
    // Ending the link also ends a recording and resets the window's title.
    const auto disconnect = [&link = context.connection] { link.add(DeviceDisconnectEvent{}); };
    // The protected pages are not opened from here: the tile opens the password page, which is
    // told the level wanted.
    const auto keypad = [this](AccessLevel level) { return opens<PasswordPage>(level); };

    // The disconnect tile is left out on the embedded screen. Columns 1 to 3 hold the user's
    // functions and column 5 the protected levels.
    Control* menu = tileMenu({
        {1, 1, "PARAMETRES"_key, Beige, opens<ParametresPage>(), true, "Parametre"},
        {1, 2, "VACANCES"_key, greenWhile(onHoliday), opens<VacancesPage>(), hasHolidays, "Vacances"},
        {1, 3, "SECOURS"_key, greenWhile(onBackup, Gris), opens<SecoursPage>(), hasBackup, "Secours"},
        {1, 5, "USINE"_key, Gris, keypad(AccessLevel::Usine), true, "Usine"},
        {2, 1, "DISCONNECT_USB_CARD"_key, Beige, disconnect, !isEmbedded(), "Marche_Arret"},
        {2, 5, "MAINTENANCE"_key, Gris, keypad(AccessLevel::Maintenance), true, "Maintenance"},
        {3, 1, "INFOS"_key, Beige, [this] { openInformation(); }, true, "Info"},
        {3, 2, "CONSO"_key, Beige, opens<ConsommationPage>(), true, "Consommation"},
        {3, 3, "HISTORIQUE"_key, Beige, opens<HistoriquePage>(), true, "Histo"},
        {3, 5, "INSTALLATION"_key, Gris, keypad(AccessLevel::Installation), true, "Installation"},
    });
    // Goes back to the home page that is already there instead of opening a second one.
    const auto backHome = [this] { popUntil(route::home); };
    setContent(swipeArea(menu, backHome));
    onSwitchPage(backHome);
}

void ConfigurationPage::openInformation() {
    // One model has an information page of its own; the return keeps the general page from opening
    // on top of it.
    if (store().sModele_PAC_III.u8ModelePAC == Model::Solvara) return open<InfosSystemeSolvaraPage>();
    open<InfosSystemePage>();
}

}  // namespace kelvio
