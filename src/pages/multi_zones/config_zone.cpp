#include "pages/multi_zones/config_zone.h"

#include "pages/kit/kit.h"
#include "rules/installation.h"
#include "rules/wiring.h"

namespace kelvio {
namespace {

constexpr int volumeStep = 5;  // m³, and the unit of the record

}  // namespace

ConfigZonePage::ConfigZonePage(const Context& context, int indexZone, Report<int> report)
    : ZoneEmitterPage(context, indexZone),
      modeChaudZone_(record().bModeChaud == 1),
      activationZone_(isZonePending(store(), indexZone)),
      volumeZone_(record().u7VolumePiece * volumeStep),
      perteCharge_(record().i8PertesDeCharges),
      airFlow_{record().bReglageDebitAir == 1, record().CorrectionDebitAir} {
    if (const S_PARAM_ZX* group = rulingGroup(store(), record().RattachementCassette)) {
        inGroup_ = true;
        chaudAutorise_ = group->bModeChaud == 1;
        froidAutorise_ = group->bModeFroid == 1;
        editor_.inherit(group->TypeEmmetteur);
    }
    if (!chaudAutorise_) modeChaudZone_ = false;
    if (!froidAutorise_ || !editor_.mayCool()) editor_.setCooling(false);

    Controls left = leftColumn();
    left.push_back(yesNo("ACTIVER_ZONE"_key + entryName(context, indexZone), activationZone_, NoFirst));
    setContent(columns(left, rightColumn()));

    onValidate([this, report = std::move(report)] {
        const int mask = setZonePending(store(), entry_, activationZone_);
        commitZone();
        record().bModeChaud = modeChaudZone_;
        record().i8PertesDeCharges = perteCharge_;
        record().u7VolumePiece = volumeZone_ / volumeStep;
        announce();
        report(mask);
        close();
    });
}

// Only a group can be ducted, and a zone behind one cannot change its emitter: this holds for the whole
// visit.
bool ConfigZonePage::isDucted() const {
    return editor_.emitter() == EmitterType::Ducted;
}

Controls ConfigZonePage::leftColumn() {
    if (!isDucted()) return {probeControls(), circulatorButton(*this, entry_)};

    const auto report = [this](AirFlow airFlow) { airFlow_ = airFlow; };
    return {probeControls(), damperButton(*this, entry_),
            number("VOLUME_ZONE"_key, volumeZone_,
                   {.min = 0, .max = 200, .pas = volumeStep, .display = Display::Int}),
            detailRow("CORRECTION_DEBIT_AIR"_key, live(airFlow_.enabled), opens<DebitAirPage>(report, entry_),
                      {.on = [this] { return decimal(airFlow_.speed); }})};
}

Controls ConfigZonePage::rightColumn() {
    using namespace EmitterType;
    const Text emitter = "TYPE_EMETTEUR_ZONE"_key;
    return {inGroup_ ? emitterList(emitter + "RATTACHEMENT_GROUPE"_key, {editor_.emitter()})
                     : emitterList(emitter, {Floor, FanCoil, Radiator}),
            isDucted() ? number("PERTE_CHARGE"_key, perteCharge_,
                                {.min = -90, .max = 90, .display = Display::Int, .addText = "%"})
                       : nullptr,
            inGroup_ ? nullptr : waterLawButton(),
            modeButtons(
                live(modeChaudZone_), [this] { heatingPressed(); }, [this] { coolingPressed(); }),
            renameButton("RENOMMER_ZONE"_key)};
}

void ConfigZonePage::heatingPressed() {
    if (!chaudAutorise_) return showMessage("CHAUD_NON_ACTIF"_key);
    modeChaudZone_ = !modeChaudZone_;
    announce();
}

void ConfigZonePage::coolingPressed() {
    if (editor_.emitter() == EmitterType::Radiator) return showMessage("INACESSIBLE_RADIATEUR"_key);
    if (!canCool(store())) return;
    if (!inGroup_) return openCoolingMode();
    if (!froidAutorise_) return showMessage("FROID_NON_ACTIF"_key);
    editor_.setCooling(!editor_.cooling());
    announce();
}

}  // namespace kelvio
