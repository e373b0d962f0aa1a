/*
 * Three pages adjust the circulator, damper and air flow of an entry. Each copies its fields from
 * the working entry when it opens, lets the selectors change the copies, and writes them back on
 * validation before announcing the change and closing. Leaving without validating therefore keeps
 * the record as it was. The circulator page also follows the installation's pending type while it
 * is open.
 */
#include "pages/hydraulique/equipment.h"

#include "pages/hydraulique/parts.h"
#include "pages/installation/selectors.h"
#include "pages/kit/kit.h"
#include "rules/installation.h"

namespace kelvio {
namespace {

constexpr int damperStep = 10;  // %, and the unit of the record
constexpr int slowestAirFlow = 5, fastestAirFlow = 75;

}  // namespace

GestionCirculateurPage::GestionCirculateurPage(const Context& context, const Text& title, int numZone)
    : Page(context, title),
      typeCirculateur_(workingEntry(store(), numZone).u2TypeCirculateur),
      marcheForcee_(workingEntry(store(), numZone).bCirculateurForce == 1),
      vitesseCirculateur_(workingEntry(store(), numZone).GestionCirculateur) {
    // The pending type is the wizard's, and may change under the page.
    const auto hasChoice = [this] {
        const int type = pendingRegulationType(store());
        return type == RegulationType::BufferTwoZones || type == RegulationType::BufferMultiZone;
    };
    // With the two buffer types the user picks the circulator type, and speeds are offered unless
    // it is a relay. TwoZoneModule offers speeds without that choice, though a stored Relay still
    // rules them out.
    const auto hasSpeeds = [this, hasChoice] {
        const bool canBeControlled =
            hasChoice() || pendingRegulationType(store()) == RegulationType::TwoZoneModule;
        return canBeControlled && typeCirculateur_ != CirculatorType::Relay;
    };
    // Forces full speed wherever no speed can be chosen. The earlier speed is overwritten, so
    // switching to Relay and back shows full speed, not the former setting.
    const auto followType = [this, hasSpeeds] {
        if (!hasSpeeds()) vitesseCirculateur_ = fullCirculatorSpeed;
    };
    // Applied once now and again on each update, because the pending type can change without a
    // touch on this page. The type selector calls it too.
    followType();
    onUpdate(followType);

    setContent(columns({when(hasChoice, circulatorType({typeCirculateur_, followType})),
                        yesNo("ACTIVER_MARCHE_FORCEE_CIRCULATEUR"_key, marcheForcee_, NoFirst)},
                       {when(hasSpeeds, sideNote("CIRCULATEUR_COMMANDABLE"_key)),
                        when(hasSpeeds, circulatorSpeed(vitesseCirculateur_))}));

    onValidate([this, numZone] {
        S_PARAM_ZX& entry = workingEntry(store(), numZone);
        // No check is needed here, since followType has already replaced a speed that the
        // circulator cannot use.
        entry.GestionCirculateur = vitesseCirculateur_;
        entry.u2TypeCirculateur = typeCirculateur_;
        entry.bCirculateurForce = marcheForcee_;
        announce();
        close();
    });
}

// The record holds tens of percent: a stored 4 opens as 40, and 40 is written back as 4.
GestionRegistrePage::GestionRegistrePage(const Context& context, int numZone)
    : Page(context, "GESTION_REGISTRE"_key + " " + entryName(context, numZone)),
      ouvertureRegistre_(workingEntry(store(), numZone).bRegistreForce == 1),
      ouverture_(workingEntry(store(), numZone).u4GestionRegistre * damperStep) {
    setContent(columns(
        {yesNo("OUVERTURE_REGISTRE"_key, ouvertureRegistre_, NoFirst)},
        {keepingPlace(live(ouvertureRegistre_),
                      number("VALUE"_key, ouverture_,
                             {.min = damperStep, .max = 100, .pas = damperStep, .display = Display::Int}))}));

    onValidate([this, numZone] {
        // Selector steps of 10 make this division exact. The opening is saved even when forcing is
        // off, so it is there when forcing is switched on again.
        workingEntry(store(), numZone).u4GestionRegistre = ouverture_ / damperStep;
        workingEntry(store(), numZone).bRegistreForce = ouvertureRegistre_;
        announce();
        close();
    });
}

// Speeds under 5 % are raised to 5, so a record that holds 0 opens at 5. The initialiser follows
// the field order of AirFlow: enabled first, then speed.
DebitAirPage::DebitAirPage(const Context& context, Report<AirFlow> report, int numZone)
    : Page(context, "REGLAGE_DEBIT_AIR"_key),
      airFlow_{workingEntry(store(), numZone).bReglageDebitAir == 1,
               std::max(workingEntry(store(), numZone).CorrectionDebitAir, slowestAirFlow)} {
    setContent(middleColumn(
        {number("VITESSE_VENTILATION_ZONE"_key, airFlow_.speed,
                {.min = slowestAirFlow, .max = fastestAirFlow, .display = Display::Int, .addText = "%"}),
         yesNo("ACTIVER_REGLAGE_AIR"_key, airFlow_.enabled, NoFirst)}));

    // The speed is written and reported even when the adjustment is disabled, so the receiver must
    // look at enabled before using it.
    onValidate([this, numZone, report = std::move(report)] {
        workingEntry(store(), numZone).CorrectionDebitAir = airFlow_.speed;
        workingEntry(store(), numZone).bReglageDebitAir = airFlow_.enabled;
        announce();
        report(airFlow_);
        close();
    });
}

}  // namespace kelvio
