/*
 * Edits the pool's settings on a main page and an advanced one. Both copy the stored values into
 * their fields when they are built, let the controls change the copies, and write them back only
 * on validation, so leaving by another way drops the edits. Commands follow the writing, then the
 * page closes. The simultaneous mode goes another way: its own page stores it and reports the
 * result here for display.
 */
#include "pages/installation/pool.h"

#include "pages/installation/hysteresis.h"
#include "pages/installation/selectors.h"
#include "pages/installation/simultaneous_mode.h"
#include "pages/kit/kit.h"
#include "rules/installer_settings.h"

namespace kelvio {
namespace {

// One button for each item, of which the chosen one is green.
class ButtonChoice final : public Selector {
public:
    // The buttons and the description keep a reference to `chosen`, so that variable must live as
    // long as the selector. Here it is a field of the page.
    ButtonChoice(const Text& title, int& chosen, const Items& items) {
        Controls buttons;
        for (const PacListSelectItem& item : items) {
            // Copied because the lambdas outlive the loop, and `items` need not outlive the
            // constructor.
            const int value = item.value;
            buttons.push_back(choiceButton(
                item.text, [&chosen, value] { return chosen == value; },
                [&chosen, value] { chosen = value; }));
        }
        setParts(title, {row(buttons)->withGap(5)->withMargins(3, 3)});
        // A stored value that matches no item gives an empty description, and no button is green.
        described([&chosen, items] {
            const auto item = std::ranges::find(items, chosen, &PacListSelectItem::value);
            return item == items.end() ? Text() : item->text;
        });
    }
};

}  // namespace

ConfigPiscinePage::ConfigPiscinePage(const Context& context)
    : Page(context, "PISCINE"_key),
      setPoint_(store().sParam_Piscine_III.i16ConsigneDepartEauPiscine),
      priority_(store().sParam_Piscine_III.PrioritePiscine),
      installed_(store().sOption_PAC_III.Piscine == 1),
      simultaneous_(store().sParam_Piscine_III.bGestionSimultanee == 1) {
    // The limits are in whole degrees while the field counts tenths, which inTenths bridges: a
    // stored 305 is 30.5 °C. The upper limit depends on the heat pump's model.
    const NumberRange setPoints{.min = 30,
                                .max = hottestPoolSupply(store().sModele_PAC_III.u8ModelePAC),
                                .pas = 0.1,
                                .display = Display::Decimal,
                                .addText = "°c"};
    const Items priorities{{PoolPriority::Pool, "PISCINE"_key},
                           {PoolPriority::House, "MAISON"_key},
                           {PoolPriority::Shared, "50/50"}};
    const Text hysteresis = "PISCINE_HYSTERESIS"_key;
    setContent(columns(
        {number("PISCINE_CONSIGNE"_key, inTenths(setPoint_), setPoints),
         button(hysteresis, opens<HysteresisPage>(hysteresis, HysteresisOf::Pool)), emptyRow(),
         button("PARAMETRES_AVANCES"_key, opens<ParametresAvancesPiscinePage>())},
        {new ButtonChoice("PISCINE_RELANCE"_key, priority_, priorities),
         yesNo("PISCINE_OPTION"_key, installed_, NoFirst),
         when([this] { return store().sParam_PAC_III.TypeRegul != RegulationType::TwoZoneModule; },
              detailRow("MODE_SIMULTANE"_key, live(simultaneous_), [this] { redirectModeSimultane(); }))}));

    // The commands are given no values, so the store must be filled before they go out. Two are
    // needed because the option and the pool parameters lie in different records. `simultaneous_`
    // is left out, as ModeSimultanePage has already stored and sent it.
    onValidate([this] {
        store().sOption_PAC_III.Piscine = installed_;
        store().sParam_Piscine_III.i16ConsigneDepartEauPiscine = setPoint_;
        store().sParam_Piscine_III.PrioritePiscine = priority_;
        announceAndSend<SC_PARAM_PISCINE>();
        send<SC_INSTALL_PARAM>();
        close();
    });
}

void ConfigPiscinePage::redirectModeSimultane() {
    open<ModeSimultanePage>(SimultaneousWith::Pool, [this](bool enabled) { simultaneous_ = enabled; });
}

ParametresAvancesPiscinePage::ParametresAvancesPiscinePage(const Context& context)
    : Page(context, "PISCINE_PARAMETRES_AVANCES"_key),
      comfort_(store().sParam_Piscine_III.bConfort),
      valveSeconds_(store().sParam_Piscine_III.Time_Bascul_V3V_PISCINE) {
    setContent(columns({list("PISCINE_PROGRAMMATION"_key, comfort_, itemsInOrder({"NO"_key, "YES"_key}))},
                       {valveRotationTime(valveSeconds_)}));

    onValidate([this] {
        // The stored comfort must still be the old one for the comparison below, so it is
        // overwritten only afterwards. Going from 0 to 1 replaces the week and sends it; staying
        // at 1 leaves the week as the user set it.
        auto& pool = store().sParam_Piscine_III;
        // Comfort management gives the levels another meaning, so the former week would make no sense.
        if (comfort_ != pool.bConfort) {
            store().au8Prog_Piscine_III = defaultPoolWeek(comfort_ == 1);
            announceAndSend<SC_PROG_PISCINE>();
        }
        pool.bConfort = comfort_;
        pool.Time_Bascul_V3V_PISCINE = valveSeconds_;
        announceAndSend<SC_PARAM_PISCINE>();
        close();
    });
}

}  // namespace kelvio
