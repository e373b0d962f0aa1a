#pragma once

#include "pages/hydraulique/parts.h"
#include "pages/kit/page.h"
#include "rules/emitter_editor.h"
#include "widgets/selector.h"

namespace kelvio {

// What the pages of a zone and of a water group share. Leaving one puts its saved water law back.
class EmitterPage : public Page {
protected:
    EmitterPage(const Context& context, int entry);

    S_PARAM_ZX& record() const;

    Control* emitterList(const Text& title, const std::vector<int>& emitters);
    Control* waterLawButton();
    Control* renameButton(Key text);
    // "CHAUD" and "FROID", each green while its mode is on.
    Control* modeButtons(Value<bool> heating, Action heatingPressed, Action coolingPressed);

    void openCoolingMode();

    const int entry_;
    EmitterEditor editor_;
};

// A zone has a room probe too.
class ZoneEmitterPage : public EmitterPage {
protected:
    ZoneEmitterPage(const Context& context, int zone);

    // The kind of probe, above the row that leads to its settings.
    Control* probeControls();
    // Writes the emitter, its law, the cooling flag and the kind of probe.
    void commitZone();

private:
    int typeSonde_;
    bool sondeRFAssociee_;
};

}  // namespace kelvio
