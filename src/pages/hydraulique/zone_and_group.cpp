/*
 * Sets up one zone or one water group: its emitter, water law, circulator and name, with a further
 * page for a group's fan and hysteresis settings. The emitter choice goes through editor_ and is
 * committed on validation, along with the page's own fields. A zone is then committed and sent at
 * once, whereas a group and its further settings are announced and stay in the working entry.
 */
#include "pages/hydraulique/zone_and_group.h"

#include "pages/hydraulique/cooling.h"
#include "pages/hydraulique/rename.h"
#include "pages/kit/kit.h"
#include "rules/installation.h"

namespace kelvio {
namespace {

// A cap of 70 keeps the plain title; 71 adds the noise warning.
constexpr int fastestQuietFan = 70;  // %

}  // namespace

ConfigurationZonePage::ConfigurationZonePage(const Context& context, int numZone)
    : ZoneEmitterPage(context, numZone), emitters_(offeredEmitters(store(), numZone)) {
    // The attachment is set as soon as the page opens, so the working record has it before
    // validation.
    record().RattachementCassette = Attachment::Autonomous;
    settleEmitter();
    announce();
    onUpdate([this] { settleEmitter(); });

    const auto hasCirculator = [this] { return pendingRegulationType(store()) != RegulationType::Direct; };
    // With two direct zones, entry 0 carries the emitter and water law rows, and entry 1 shows a
    // blank space in their place.
    const auto hasOwnEmitter = [this] { return !hasTwoDirectZones(store()) || entry_ == 0; };
    const auto openComplements = [this] {
        open<ParametresComplementairesZonePage>("PARAMETRES_COMPLEMENTAIRES_ZONE"_key, entry_,
                                                editor_.emitter(),
                                                [this](bool cooling) { editor_.coolingValidated(cooling); });
    };
    Controls emitterLists;
    // A list shows when emitters_ equals it exactly, order included, so a new offer from
    // offeredEmitters needs its own list here.
    for (const std::vector<int>& emitters : {std::vector<int>{EmitterType::Floor},
                                             {EmitterType::Floor, EmitterType::FanCoil},
                                             allZoneEmitters()}) {
        emitterLists.push_back(when([this, emitters] { return emitters_ == emitters; },
                                    emitterList("TYPE_EMETTEUR_ZONE"_key, emitters)));
    }
    setContent(columns(
        {probeControls(), keepingPlace(hasCirculator, circulatorButton(*this, numZone)),
         renameButton("RENOMMER"_key)},
        {keepingPlace(hasOwnEmitter, column(emitterLists)), keepingPlace(hasOwnEmitter, waterLawButton()),
         emptyRow(), button("PARAMETRES_COMPLEMENTAIRES"_key, openComplements)}));

    onValidate([this] {
        commitZone();
        // Set again after commitZone, so that the entry is committed as autonomous whatever an
        // update has done to it meanwhile. commitEntry must precede the send.
        record().RattachementCassette = Attachment::Autonomous;
        commitEntry(store(), entry_);
        announceAndSend<SC_PARAM_Z>(entry_ + 1);
        close();
    });
}

void ConfigurationZonePage::settleEmitter() {
    if (hasTwoDirectZones(store())) editor_.forceFloor();
    // The previous offer is passed in as well, which is why the constructor fills emitters_ before
    // the first call.
    emitters_ = offeredEmitters(store(), entry_, emitters_);
    // The list shows its first emitter while the installer's is ruled out, and what is shown is what is sent.
    editor_.offer(emitters_);
}

GroupeDeauPage::GroupeDeauPage(const Context& context, int numZone, Report<bool> report)
    : EmitterPage(context, numZone),
      groupeActif_(record().bGroupeActif == 1),
      modeChaud_(record().bModeChaud == 1) {
    using namespace EmitterType;
    const auto isSubStation = [this] { return editor_.emitter() == SubStation; };
    // Negates the test at each evaluation, so the two sets of rows swap as soon as another emitter
    // is chosen.
    const auto hasOwnWater = std::not_fn(isSubStation);
    const auto coolingPressed = [this] {
        editor_.mayCool() ? openCoolingMode() : showMessage("INACESSIBLE_RADIATEUR"_key);
    };
    // Both parameters are ints, so swapping them would still compile: the emitter comes first, the
    // entry second.
    const auto openComplements = [this] { open<ParametresComplementairesPage>(editor_.emitter(), entry_); };

    setContent(
        columns({emitterList("TYPE_EMETEUR_GROUPE"_key, {Floor, FanCoil, Radiator, Ducted, SubStation}),
                 when(isSubStation, circulatorButton(*this, numZone)), when(hasOwnWater, waterLawButton()),
                 yesNo("ACTIVER_GROUPE"_key + entryName(context, numZone), groupeActif_, NoFirst)},
                {keepingPlace(hasOwnWater,
                              modeButtons(
                                  live(modeChaud_), [this] { modeChaud_ = !modeChaud_; }, coolingPressed)),
                 when(isSubStation, renameButton("RENOMMER_GROUPE"_key)),
                 when(hasOwnWater, button("PARAMETRES_COMPLEMENTAIRES"_key, openComplements))}));

    onValidate([this, report = std::move(report)] {
        // editor_ writes its part first; the opener is told once the record is complete and
        // announced.
        editor_.commit();
        record().bModeChaud = modeChaud_;
        record().bGroupeActif = groupeActif_;
        announce();
        report(groupeActif_);
        close();
    });
}

ParametresComplementairesPage::ParametresComplementairesPage(const Context& context, int typeEmetteur,
                                                             int numZone)
    : Page(context, "PARAMETRES_COMPLEMENTAIRES"_key),
      vitesseMaxFan_(workingEntry(store(), numZone).u7VitesseMaxFan),
      ventilationForcee_(workingEntry(store(), numZone).bFanForce == 1) {
    // Decided once from the type passed in, which may be a choice that the opener has not
    // committed yet, so the record may still hold another type.
    const bool ducted = typeEmetteur == EmitterType::Ducted;
    const Text cap = [this] {
        const Text title = "PLAFONNEMENT_VITESSE_MAX"_key;
        return vitesseMaxFan_ > fastestQuietFan ? title + " - " + "ATTENTION_BRUIT"_key : title;
    };
    setContent(columns(
        {ducted ? number(cap, vitesseMaxFan_, {.min = 0, .max = 100, .display = Display::Int, .addText = "%"})
                : nullptr,
         circulatorButton(*this, numZone),
         button("HYSTERESIS_SONDE_EAU"_key, opensProbeHysteresis(*this, numZone))},
        {ducted ? yesNo("ACTIVATION_VENTILATION_FORCEE"_key, ventilationForcee_, NoFirst) : nullptr,
         button("RENOMMER_GROUPE"_key, opens<RenommerZonePage>(numZone))}));

    onValidate([this, ducted, numZone] {
        // For other emitters the fan controls are absent, so the record is left untouched and
        // validation just closes the page.
        if (ducted) {
            workingEntry(store(), numZone).u7VitesseMaxFan = vitesseMaxFan_;
            workingEntry(store(), numZone).bFanForce = ventilationForcee_;
            announce();
        }
        close();
    });
}

}  // namespace kelvio
