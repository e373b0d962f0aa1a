/*
 * Holds an emitter choice apart from the record until commit() writes it. Each edit goes through
 * take() or one of the validated calls, which keep the emitter, law state, cooling and requested
 * water in step. The law state decides what commit() does: Stored leaves the record's law, Default
 * writes the emitter's default, and Reset picks between that default and the saved law.
 */
#include "rules/emitter_editor.h"

#include "paccom/pac_values.h"
#include "rules/installation.h"
#include "rules/water_law.h"

namespace kelvio {

// record() is already called in this list and needs store_ and entry_, so those two must stay
// declared ahead of the other members.
EmitterEditor::EmitterEditor(PacValues& store, int entry)
    : store_(store),
      entry_(entry),
      emitter_(record().TypeEmmetteur),
      cooling_(record().bModeFroid == 1),
      savedLaw_(record().u8LoiDeau) {}

S_PARAM_ZX& EmitterEditor::record() const {
    return workingEntry(store_, entry_);
}

void EmitterEditor::choose(int emitter) {
    setAside_.reset();
    take(emitter);
}

void EmitterEditor::take(int emitter) {
    emitter_ = emitter;
    law_ = Law::Reset;
    // Only the first edit reads the record. Later ones keep what was asked for, since
    // protectCooledFloor() may have changed the record's value.
    if (!askedWater_) askedWater_ = record().u4ConsigneTeauFroid;
    if (!mayCool()) cooling_ = false;
}

void EmitterEditor::inherit(int emitter) {
    emitter_ = emitter;
}

void EmitterEditor::forceFloor() {
    setAside_.reset();
    if (emitter_ == EmitterType::Floor) return;
    emitter_ = EmitterType::Floor;
    resetToFloor(record());
    savedLaw_ = record().u8LoiDeau;
}

void EmitterEditor::offer(const std::vector<int>& offered) {
    const auto isOffered = [&offered](int emitter) { return std::ranges::count(offered, emitter) != 0; };
    if (setAside_ && isOffered(setAside_->emitter)) {
        emitter_ = setAside_->emitter;
        cooling_ = setAside_->cooling;
        askedWater_ = setAside_->askedWater;
        law_ = setAside_->law;
        setAside_.reset();
    } else if (!isOffered(emitter_)) {
        // Only the first emitter ruled out is kept. If its replacement is ruled out too, the
        // installer's own choice is still the one to come back.
        if (!setAside_) setAside_ = Choice{emitter_, cooling_, askedWater_, law_};
        take(offered.front());
    }
}

bool EmitterEditor::mayCool() const {
    return emitter_ != EmitterType::Radiator && canCool(store_);
}

int EmitterEditor::coolingWater() const {
    // The record counts the water temperature from CoolingWater::Coldest, so a stored 0 means
    // exactly that temperature.
    return askedWater_.value_or(record().u4ConsigneTeauFroid) + CoolingWater::Coldest;
}

void EmitterEditor::coolingValidated(bool cooling) {
    setAside_.reset();
    cooling_ = cooling;
    askedWater_ = record().u4ConsigneTeauFroid;
    writeCoolingWater();
}

void EmitterEditor::writeCoolingWater() {
    if (!askedWater_) return;
    record().u4ConsigneTeauFroid = *askedWater_;
    protectCooledFloor(record());
}

bool EmitterEditor::startLawEditing() {
    if (law_ == Law::Reset) law_ = Law::Default;
    return law_ == Law::Default;
}

void EmitterEditor::lawValidated(const WaterLawPoints& law) {
    setAside_.reset();
    savedLaw_ = law;
    law_ = Law::Stored;
    if (emitter_ == EmitterType::Radiator) record().bModeFroid = 0;
    writeCoolingWater();
}

void EmitterEditor::commit() {
    S_PARAM_ZX& entry = record();
    // Must be read before the emitter is written below, or it would always be true.
    const bool sameEmitter = entry.TypeEmmetteur == emitter_;
    if (law_ == Law::Default || (law_ == Law::Reset && !sameEmitter)) {
        entry.u8LoiDeau = defaultWaterLaw(emitter_);
    } else if (law_ == Law::Reset) {
        // Going back to the record's own emitter, say floor to radiator to floor, brings back the
        // saved law and not the default.
        entry.u8LoiDeau = savedLaw_;
    }
    entry.TypeEmmetteur = emitter_;
    entry.bModeFroid = cooling_ && mayCool();
    // Comes last so that protectCooledFloor() sees the record with its new emitter and cooling
    // flag.
    writeCoolingWater();
}

void EmitterEditor::abandon() {
    record().u8LoiDeau = savedLaw_;
}

}  // namespace kelvio
