/*
 * Splits the stored backup type into two selectors, one for the kind of backup and one for how a
 * boiler is used, and joins them again on validation. The selectors edit copies held by the page,
 * so the store changes only in the validation handler, which then sends, reports the joined type
 * and closes.
 */
#include "pages/hydraulique/backup.h"

#include "pages/installation/hysteresis.h"
#include "pages/kit/kit.h"
#include "rules/installation.h"

namespace kelvio {

AppointChauffagePage::AppointChauffagePage(const Context& context, int typeRegulation, Report<int> report)
    : Page(context, "APPOINT_CHAUFFAGE"_key),
      encasDefautPac_(store().sParam_PAC_III.bModeSecoursDefautPAC == 1),
      temperatureEquilibre_(store().sParam_PAC_III.i8TextRefAppoint) {
    using namespace BackupType;
    const int stored = usableBackup(typeRegulation, store().sOption_PAC_III.TypeAppoint);
    // The split relies on the order of the BackupType values, with BoilerSupplement above
    // BoilerTakeover and the others below it. A stored BoilerSupplement gives BoilerTakeover here
    // and BoilerSupplement below; a stored Electric stays Electric here and presets the boiler
    // list to BoilerTakeover.
    choixAppoint_ = std::min<int>(stored, BoilerTakeover);
    gestionChaudiere_ = std::max<int>(stored, BoilerTakeover);

    Items kinds{{None, "OFF"_key}, {Electric, "ELECTRIQUE"_key}};
    if (usableBackup(typeRegulation, BoilerTakeover) != None)
        kinds.push_back({BoilerTakeover, "CHAUDIERE"_key});
    const auto hasBackup = [this] { return choixAppoint_ != None; };
    const auto isBoiler = [this] { return choixAppoint_ == BoilerTakeover; };
    const Text hysteresis = "HYSTERESIS_SONDE_EXT"_key;

    setContent(columns(
        {list("APPOINT_CHAUFFAGE_QUESTION"_key, choixAppoint_, kinds),
         keepingPlace(hasBackup, toggle("ENCAS_DEFAUT_PAC"_key, encasDefautPac_)),
         keepingPlace(hasBackup,
                      button(hysteresis, opens<HysteresisPage>(hysteresis, HysteresisOf::Outdoor)))},
        {keepingPlace(isBoiler, list("GESTION_CHAUDIERE"_key, gestionChaudiere_,
                                     {{BoilerTakeover, "RELEVE"_key}, {BoilerSupplement, "APPOINT"_key}})),
         keepingPlace(hasBackup,
                      number("TEMP_EXT_EQUILIBRE"_key, temperatureEquilibre_,
                             {.min = -20, .max = 40, .display = Display::Decimal, .addText = "°c"}))}));

    onValidate([this, isBoiler, report = std::move(report)] {
        // The boiler list counts only while the boiler is chosen, so a choice left in it is
        // ignored after switching to Electric or None.
        const int type = isBoiler() ? gestionChaudiere_ : choixAppoint_;
        store().sOption_PAC_III.TypeAppoint = type;
        // The tank can only borrow a heater that the heat pump has.
        if (type != Electric) store().sParam_ECS_III.bTypeAppointECS = HotWaterBackup::OwnHeater;
        store().sParam_PAC_III.i8TextRefAppoint = temperatureEquilibre_;
        store().sParam_PAC_III.bModeSecoursDefautPAC = encasDefautPac_;
        announceAndSend<SC_INSTALL_PARAM>();
        // The hot-water settings go out too, because bTypeAppointECS may just have changed.
        send<SC_PARAM_ECS>();
        report(type);
        close();
    });
}

}  // namespace kelvio
