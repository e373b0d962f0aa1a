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
      rattachementZone_(record().RattachementCassette),
      modeChaudZone_(record().bModeChaud == 1),
      activationZone_(isZonePending(store(), indexZone)),
      volumeZone_(record().u7VolumePiece * volumeStep),
      perteCharge_(record().i8PertesDeCharges),
      airFlow_{record().bReglageDebitAir == 1, record().CorrectionDebitAir} {
    if (const S_PARAM_ZX* group = rulingGroup(store(), rattachementZone_)) {
        chaudAutorise_ = group->bModeChaud == 1;
        froidAutorise_ = group->bModeFroid == 1;
        editor_.inherit(group->TypeEmmetteur);
    }
    if (!chaudAutorise_) modeChaudZone_ = false;
    if (!froidAutorise_ || !editor_.mayCool()) editor_.setCooling(false);
    settleEmitter();
    onUpdate([this] { settleEmitter(); });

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

// Read at every update: a download may turn the group into a sub-station, or the other way round.
bool ConfigZonePage::inGroup() const {
    return rulingGroup(store(), rattachementZone_) != nullptr;
}

// Only a group can be ducted. A zone whose group becomes a sub-station then takes an emitter of its own.
bool ConfigZonePage::isDucted() const {
    return editor_.emitter() == EmitterType::Ducted;
}

// Behind a group any emitter is the group's; a zone of its own shows the first of its list while its emitter
// is no zone's own, and what is shown is what is sent.
void ConfigZonePage::settleEmitter() {
    using namespace EmitterType;
    editor_.offer(inGroup() ? std::vector<int>{Floor, FanCoil, Radiator, Ducted, SubStation}
                            : allZoneEmitters());
}

Controls ConfigZonePage::leftColumn() {
    const auto ducted = [this] { return isDucted(); };
    const auto report = [this](AirFlow airFlow) { airFlow_ = airFlow; };
    return {probeControls(), when(std::not_fn(ducted), circulatorButton(*this, entry_)),
            when(ducted, damperButton(*this, entry_)),
            when(ducted, number("VOLUME_ZONE"_key, volumeZone_,
                                {.min = 0, .max = 200, .pas = volumeStep, .display = Display::Int})),
            when(ducted, detailRow("CORRECTION_DEBIT_AIR"_key, live(airFlow_.enabled),
                                   opens<DebitAirPage>(report, entry_),
                                   {.on = [this] { return decimal(airFlow_.speed); }}))};
}

Controls ConfigZonePage::rightColumn() {
    const auto ducted = [this] { return isDucted(); };
    const auto ownEmitter = [this] { return !inGroup(); };
    // A list of one, which follows the emitter that the group gave.
    const Items groupEmitter{{editor_.emitter(), [this] { return emitterName(editor_.emitter()); }}};
    return {when([this] { return inGroup(); },
                 list("TYPE_EMETTEUR_ZONE"_key + "RATTACHEMENT_GROUPE"_key,
                      {[this] { return editor_.emitter(); }, [](int) {}}, groupEmitter)),
            when(ownEmitter, emitterList("TYPE_EMETTEUR_ZONE"_key, allZoneEmitters())),
            when(ducted, number("PERTE_CHARGE"_key, perteCharge_,
                                {.min = -90, .max = 90, .display = Display::Int, .addText = "%"})),
            when([this] { return !inGroup() && !isDucted(); }, waterLawButton()),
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
    if (!inGroup()) return openCoolingMode();
    if (!froidAutorise_) return showMessage("FROID_NON_ACTIF"_key);
    editor_.setCooling(!editor_.cooling());
    announce();
}

}  // namespace kelvio
