/*
 * Builds the home page from tiles whose texts, colours and visibility are functions over the
 * store, so the controls are made once and then follow the heat pump. What the store cannot tell,
 * such as the zone on show and the beat of the banner, lives in members that two timers change.
 * `followZones()` and `followBanner()` start those timers; they run at construction and again on
 * each update, so both must bear repeated calls. On the embedded screen the page also opens the
 * anode reminder and sets the language.
 */
#include "pages/home/home_page.h"

#include "pages/chauffe_eau/chauffe_eau.h"
#include "pages/home/configuration_page.h"
#include "pages/home/confirmations.h"
#include "pages/home/status_band.h"
#include "pages/kit/kit.h"
#include "pages/kit/language.h"
#include "pages/kit/progress.h"
#include "pages/kit/zone_tile.h"
#include "pages/piscine/piscine.h"
#include "pages/zones/multi_zones.h"
#include "pages/zones/zone.h"
#include "platform/translations.h"
#include "rules/anode.h"
#include "rules/calendar.h"
#include "rules/dashboard.h"
#include "rules/distributors.h"
#include "rules/zones.h"
#include "services/services.h"

namespace kelvio {
namespace {

// A tile that shows a water temperature, which it reads from the store.
Control* waterTile(Key title, Value<QString> picto, const int& temperature, const char* unit, Action action) {
    // Keeps a reference and no value, so `temperature` must be a field that outlives the tile. It
    // counts tenths: 215 stands for 21.5 degrees.
    const auto value = [&temperature, unit] { return QString(tenths(temperature) + unit); };
    return tile({title, TileColor::Orange, std::move(picto), value}, std::move(action));
}

}  // namespace

MyHomePage::MyHomePage(const Context& context)
    : Page(context, [this] { return dateLine(store().cyclRegT1.sDate); },
           {.navigation = false, .pageNumber = 1}) {
    // The weight gives the tiles more of the height than the status band.
    Control* dashboard = column({upperBand()->withWeight(2), statusBand(store(), onOffButton())});
    setContent(swipeArea(dashboard, opens<ConfigurationPage>()));
    onSwitchPage(opens<ConfigurationPage>());
    // The controller's clock comes with its first cyclic frame.
    showInstead([this] { return store().cyclRegT1.sDate.Month == 0; }, progressWith("Recup config 100%"));

    // Called here as well, so that the page is right before the first update arrives.
    followZones();
    followBanner();
    onUpdate([this] {
        followZones();
        followBanner();
        if (isEmbedded()) remindOfAnodeCheck();
    });
    // Put off until the constructor is done, because choosing a language reaches beyond this page.
    if (isEmbedded()) later(this, [this] { alignLanguage(); });
}

Control* MyHomePage::upperBand() {
    const auto& status = store().cyclRegT1;
    Control* bufferTank = waterTile(
        "T_C_EAU"_key, [this] { return externalRegulationPicto(store()); },
        status.sStatutPrimaire.i16TeauBallonTampon, "°C", opens<ZonePage>(0, true));
    // Shows whichever zone `shownZone_` holds at the moment; the timer in `followZones()` moves it
    // on.
    Control* everyZone = tile(zoneTileFace(store(), live(shownZone_)), opens<MultiZonesPage>());
    Control* hotWater = waterTile("CHAUFFE_EAU"_key, "Chauffe_Eau", status.sStatutEcs.i16TeauMilieu, "°c",
                                  opens<ChauffeEau>());
    Control* pool =
        waterTile("PISCINE"_key, "Piscine", status.sStatutPiscine.i16TeauPiscine, "°c", opens<Piscine>());

    // Five columns, as in the status band below, of two rows.
    const auto slot = [](int column, int row) { return inset(QRectF(column, row, 1, 1), 0.025, 0.025); };
    // Three tiles share the upper left slot, each with its own condition: the buffer tank, the
    // cycling zone, or the first single zone.
    return (new Board(QSizeF(5, 2)))
        ->place(slot(0, 0), when([this] { return hasExternalRegulation(store()); }, bufferTank))
        ->place(slot(0, 0), when([this] { return cyclesThroughZones(store()); }, everyZone))
        ->place(slot(0, 0), zoneTile(0))
        ->place(slot(0, 1), zoneTile(1))
        ->place(QRectF(1, 0, 3, 2), when(live(centreVisible_), logoAndBanner()))
        ->place(slot(4, 0), when([this] { return store().sOption_PAC_III.ECS != 0; }, hotWater))
        ->place(slot(4, 1), when([this] { return store().sOption_PAC_III.Piscine != 0; }, pool));
}

Control* MyHomePage::zoneTile(int place) {
    // The fallback to zone 0 only gives the tile's functions a valid index while no zone has this
    // place; the condition below hides the tile then.
    const auto zone = [this, place] { return zoneOfTile(store(), place).value_or(0); };
    TileFace face = zoneTileFace(store(), zone);
    // Only a multi-zone installation has water groups.
    face.color = [this, zone] {
        const bool multiZone = store().sParam_PAC_III.TypeRegul == RegulationType::BufferMultiZone;
        return multiZone ? groupColor(store(), zone()) : TileColor::Orange;
    };
    // The zone is looked up when the tile is pressed, so the page that opens matches the zone on
    // show even if the places have changed.
    return when([this, place] { return zoneOfTile(store(), place).has_value(); },
                tile(std::move(face), [this, zone] { open<ZonePage>(zone()); }));
}

Control* MyHomePage::logoAndBanner() {
    Control* logo = picture([this] { return homeLogo(store(), services().config.kelvio); });
    // Without a banner the text is empty but the label keeps its height, so the logo does not jump
    // when a banner comes or goes.
    Control* alert = label([this] { return banner(store()).value_or(Text()); },
                           {.size = &PacThemeSize::titleBarFontSize, .bold = true, .color = colors::warning});
    return column({gap(ofHeight(0.04)), logo, alert->withHeight(ofHeight(1.0 / 6))})
        ->withGap(0)
        ->withMargins(spacings(4), 0);
}

Control* MyHomePage::onOffButton() {
    const auto isOn = [this] { return store().sMode_PAC_III.bEtatPAC != 0; };
    const auto askToSwitch = [this, isOn] {
        // Question and new state are both fixed when the button is pressed. If the state changes
        // elsewhere while the question is open, a yes still does what was asked.
        open<ConfirmStopPACPage>(isOn(), [this, on = !isOn()] {
            // The store changes first, as the message that follows is to carry the new state.
            store().sMode_PAC_III.bEtatPAC = on;
            announceAndSend<C_USER_PARAM>();
        });
    };
    return tile({.text = [isOn] { return isOn() ? "MARCHE"_key : "ARRET"_key; },
                 .color = greenWhile(isOn, TileColor::Rouge),
                 .picto = "Marche_Arret"},
                askToSwitch);
}

void MyHomePage::followZones() {
    const std::vector<int> zones = cyclesThroughZones(store()) ? installedZones(store()) : std::vector<int>();
    // This runs on each update. Without the early return the one-second timer would start afresh
    // every time, and frequent updates would keep it from ever firing.
    if (zones == cycledZones_) return;
    cycledZones_ = zones;
    // An empty list ends the cycle here, before `front()` would be called on it.
    if (zones.empty()) return cycle_.cancel();

    shownZone_ = zones.front();
    cycle_.every(1s, [this] {
        // Wraps after the last zone, so zones 0 and 2 take turns. A position left over from a
        // longer list also falls back to 0 and stays within the new one.
        cyclePosition_ = cyclePosition_ + 1 < cycledZones_.size() ? cyclePosition_ + 1 : 0;
        shownZone_ = cycledZones_[cyclePosition_];
        refreshIfInView();
    });
}

// The beat starts with the first banner and lasts as long as the page, so a banner that comes back
// keeps it; without a banner the logo stays.
void MyHomePage::followBanner() {
    if (!banner(store())) {
        // Shows the logo at once instead of waiting for the next beat, which may have just hidden
        // it.
        centreVisible_ = true;
    } else if (!blink_.active()) {
        blink_.every(1s, [this] {
            // With a banner the centre alternates between shown and hidden; as soon as there is
            // none the second half holds it visible.
            centreVisible_ = !centreVisible_ || !banner(store());
            refreshIfInView();
        });
    }
}

void MyHomePage::remindOfAnodeCheck() {
    const S_INSTALL_PAC& installation = store().sInstall_PAC_III;
    // Updates go on while the reminder is open, and this keeps them from stacking another one on
    // it.
    if (store().isOnAnodePage || !isAnodeCheckDue(installation, store().cyclRegT1.sDate)) return;
    // A full counter cannot put the date off any more: one reminder for each connection must do.
    if (anodeCheckAcknowledged_ && installation.u5VerificationAnnuelle == maxAnodeChecks) return;
    // The reminder calls back only when it is acknowledged. The member then matters once the
    // counter is full; below that the check's due date alone decides.
    open<VerificationAnodePage>([this] { anodeCheckAcknowledged_ = true; });
}

// The embedded screen speaks the language that its heat pump is set to.
void MyHomePage::alignLanguage() {
    // Any setting other than English gives French.
    const QString locale = store().sParam_Utilisateur_III.Langue == LanguageCode::English ? "en" : "fr";
    if (context().translations.locale() != locale) chooseLanguage(context(), locale);
}

void MyHomePage::refreshIfInView() {
    // The timers also run while another page covers this one. Their state moves on, but nothing is
    // redrawn for a page out of view.
    if (isVisible()) refresh();
}

}  // namespace kelvio
