/*
 * Gives zone and water group pages their shared controls, all working through one EmitterEditor
 * for the entry. The emitter list, the water law page and the cooling page pass their results to
 * the editor, so later controls see the current choice and not the stored one. Zone pages add a
 * room probe, whose kind stays in the page until commitZone writes it after the editor's own
 * changes.
 */
#include "pages/hydraulique/emitter_page.h"

#include "pages/hydraulique/cooling.h"
#include "pages/hydraulique/probes.h"
#include "pages/hydraulique/rename.h"
#include "pages/hydraulique/water_law_page.h"
#include "pages/kit/kit.h"
#include "platform/console.h"
#include "rules/installation.h"

namespace kelvio {
namespace {

class ModeButtons final : public Selector {
public:
    ModeButtons(Control* heating, Control* cooling) {
        setParts("ACTIVER_MODE"_key, {row({heating, cooling})->withGap(5)->withMargins(3, 3)});
    }
};

// The same condition lights the button and gives its ON or OFF description, so the two agree. The
// lambda copies it because the parameter is only a reference.
Control* modeButton(Key name, const Value<bool>& on, Action pressed) {
    return choiceButton(name, on, std::move(pressed))->described([on] {
        return on() ? "ON"_key : "OFF"_key;
    });
}

}  // namespace

EmitterPage::EmitterPage(const Context& context, int entry)
    : Page(context, entryName(context, entry)), entry_(entry), editor_(store(), entry) {
    onLeave([this] { editor_.abandon(); });
}

// Finds the working entry afresh on each call. Writing through the result changes that entry
// directly, without passing through the editor.
S_PARAM_ZX& EmitterPage::record() const {
    return workingEntry(store(), entry_);
}

Control* EmitterPage::emitterList(const Text& title, const std::vector<int>& emitters) {
    Items items;
    for (const int emitter : emitters) items.push_back({emitter, emitterName(emitter)});
    // A getter and a setter are used instead of a variable, so that the editor hears of each
    // choice.
    return list(title, {[this] { return editor_.emitter(); }, [this](int chosen) { editor_.choose(chosen); }},
                items);
}

Control* EmitterPage::waterLawButton() {
    const Text title = "COURBE_LOI_DEAU"_key;
    return button(title, [this, title] {
        // Runs when the button is pressed, not when the page is built. The editor must start the
        // edit before the law page opens, because its answer decides whether that page begins with
        // the default law or the stored one.
        const auto start =
            editor_.startLawEditing() ? LoiDEauPage::Start::Default : LoiDEauPage::Start::Stored;
        open<LoiDEauPage>(
            title, entry_, editor_.emitter(),
            [this](const WaterLawPoints& law) { editor_.lawValidated(law); }, start);
    });
}

Control* EmitterPage::renameButton(Key text) {
    return button(text, opens<RenommerZonePage>(entry_));
}

Control* EmitterPage::modeButtons(Value<bool> heating, Action heatingPressed, Action coolingPressed) {
    const auto cooling = [this] { return editor_.cooling(); };
    Control* first = modeButton("CHAUD"_key, heating, std::move(heatingPressed));
    return new ModeButtons(first, modeButton("FROID"_key, cooling, std::move(coolingPressed)));
}

// Only the cooling flag comes back through the callback. The opened page writes the water
// temperature into the working entry itself.
void EmitterPage::openCoolingMode() {
    open<ModeRafraichissementPage>(entry_, editor_.emitter(), editor_.coolingWater(),
                                   [this](bool cooling) { editor_.coolingValidated(cooling); });
}

// record() can be used in these initialisers because the base class, with entry_, is already
// built. The zone must be a valid index of sStatut_RF_III.
ZoneEmitterPage::ZoneEmitterPage(const Context& context, int zone)
    : EmitterPage(context, zone),
      typeSonde_(record().TypeThermostat),
      sondeRFAssociee_(store().sStatut_RF_III.at(zone).bSondeAssociee == 1) {}

Control* ZoneEmitterPage::probeControls() {
    using namespace ThermostatType;
    // Updates the page's own copy, so the row shows the new pairing without reading the store
    // again.
    const auto paired = [this](bool associated) {
        printLine(associated ? "true" : "false");
        sondeRFAssociee_ = associated;
    };
    // A contact input matches neither condition and leaves the row empty. The fixed height set
    // below holds its room, so the list above does not shift when the kind changes.
    Control* settings =
        row({when([this] { return typeSonde_ == Radio; },
                  detailRow("SONDE_RF"_key, live(sondeRFAssociee_), opens<SondeRFPage>(entry_, paired))),
             when([this] { return typeSonde_ == Modbus; },
                  button("NUMERO_SONDE_MODBUS"_key, opens<SondeModbusPage>(entry_)))});
    return column({list("TYPE_SONDE_INTERIEURE"_key, typeSonde_,
                        {{Radio, "RADIO"_key}, {Modbus, "MODBUS"_key}, {Contact, "ENTREE_CONTACT"_key}}),
                   settings->withHeight(&PacThemeSize::boolSelectLowerHeight)});
}

// The hysteresis is widened last, on a record that already holds the new emitter and probe kind.
// Everything stays in the working entry; committing it further is left to the caller.
void ZoneEmitterPage::commitZone() {
    editor_.commit();
    record().TypeThermostat = typeSonde_;
    widenEmptyHysteresis(record());
}

}  // namespace kelvio
