/*
 * Shows the hot water modes as tiles and the two temperatures as sliders. An action writes the
 * user's choice into the hot water record, refreshes the members that the controls display, and
 * sends the record. The page copies its highlights from the store when it opens and again when an
 * answer to a write arrives, so other updates do not disturb what is shown.
 */
#include "pages/chauffe_eau/chauffe_eau.h"

#include "pages/chauffe_eau/legionnel.h"
#include "pages/kit/kit.h"
#include "pages/zones/derogation.h"
#include "pages/zones/programmation.h"
#include "platform/console.h"
#include "services/services.h"
#include "widgets/slider_temperature.h"

namespace kelvio {
namespace {

constexpr Programme hotWaterWeek{ProgrammeKind::Ecs};

// In tenths of a degree. Heating restarts at least `leastGap` below the set-point.
constexpr int coolest = 400, hottest = 650, leastGap = 50;

}  // namespace

ChauffeEau::ChauffeEau(const Context& context)
    : ControlPage(context, "CHAUFFE_EAU"_key), answers_(services().writes, store().sMode_ECS_III) {
    takeHighlights();
    setControls(tiles(), 1, sliders());
    if (mustRead(hotWaterWeek)) read(hotWaterWeek);
    onUpdate([this] {
        if (answers_.answered()) takeHighlights();
    });
}

std::vector<MenuTile> ChauffeEau::tiles() {
    const auto openProgramme = opens<ProgrammationPage>("PROG_ECS"_key, hotWaterWeek,
                                                        [this] { chooseMode(HotWaterMode::Programmed); });
    const auto openCycle = [this] {
        announce();
        open<Derogation>(0, OverrideKind::Ecs, highlighting(isDerogation_));
    };
    const auto openLegionella = [this] {
        announce();
        open<LegionnelPage>(highlighting(isLegionnel_));
    };
    // Tiles read the highlight members through `live`, so changing a member is enough to change a
    // tile's colour.
    return {
        stopTile(
            1, [this] { return !isProg_; }, [this] { chooseMode(HotWaterMode::Stop); }),
        {1, 2, "AUTO_PROG_ECS"_key, greenWhile(live(isProg_)), openProgramme, true, "Prog_ECS"},
        {1, 3, "DEROGATION"_key, greenWhile(live(isDerogation_)), openCycle, true, "Derogation_ECS"},
        {1,
         4,
         {},
         greenWhile(live(isLegionnel_)),
         openLegionella,
         [this] { return store().sParam_ECS_III.bAntiLegionnel != 0; },
         "Anti_Legionel",
         {},
         "CYCLE_ANTILEGIONNEL"_key},
        {1, 5, "APPOINT_ECS"_key, greenWhile(live(isAppoint_)), [this] { toggleTopUp(); }, true,
         "Appoint_Elec"},
    };
}

Control* ChauffeEau::sliders() {
    // `shown` must refer to a member of the page, since the binding keeps the reference after this
    // function returns. Tenths become degrees for display, 455 to 45.5, and rounding on the way
    // back keeps a floating-point error from losing a tenth.
    const auto slider = [](Key name, SliderColor color, const int& shown, Report<int> report) {
        const Binding<double> value([&shown] { return shown / 10.0; },
                                    [report](double degrees) { report(qRound(degrees * 10)); });
        return column({new PacSliderTemperature(name, value, coolest / 10.0, hottest / 10.0, color),
                       paragraph(name, 1)})
            ->withGap(0);
    };
    // A move that would break the gap is ignored: with a restart at 500, a set-point of 540 is
    // dropped and 550 is accepted.
    const auto moveSetPoint = [this](int value) {
        printLine("VALUE ECS CONSIGNE");
        printLine(tenths(value));
        if (value >= relance_ + leastGap) changeSetPoint(store().sMode_ECS_III.i16Consigne_ECS_Normal, value);
    };
    // The mirror of the rule above: with a set-point of 550, the highest restart accepted is 500.
    const auto moveRestart = [this](int value) {
        if (value <= consigne_ - leastGap)
            changeSetPoint(store().sMode_ECS_III.i16Consigne_ECS_Relance, value);
    };
    return column({space(), slider("T_CONSIGNE"_key, SliderColor::Rose, consigne_, moveSetPoint), space(),
                   slider("T_RELANCE"_key, SliderColor::Beige, relance_, moveRestart), space()});
}

void ChauffeEau::takeHighlights() {
    const S_MODE_ECS& hotWater = store().sMode_ECS_III;
    isProg_ = hotWater.Mode == HotWaterMode::Programmed;
    isDerogation_ = hotWater.Exception == ModeException::Override;
    isLegionnel_ = hotWater.bUserLegionnel == 1;
    isAppoint_ = hotWater.bUserAppointECS != 0;
    getTemps();
}

// Bounds what is shown, not the record.
void ChauffeEau::getTemps() {
    // The limits leave room for the gap at either end: the set-point shows from 450 to 650 and the
    // restart from 400 to 600.
    consigne_ = std::clamp(store().sMode_ECS_III.i16Consigne_ECS_Normal, coolest + leastGap, hottest);
    relance_ = std::clamp(store().sMode_ECS_III.i16Consigne_ECS_Relance, coolest, hottest - leastGap);
}

// Keeps a reference to the highlight, so it must be given a member of the page and not a local.
Report<bool> ChauffeEau::highlighting(bool& highlight) {
    return [this, &highlight](bool on) {
        highlight = on;
        getTemps();
    };
}

void ChauffeEau::chooseMode(int mode) {
    store().sMode_ECS_III.Mode = mode;
    isProg_ = mode == HotWaterMode::Programmed;
    getTemps();
    announceAndSend<C_USER_ECS>();
}

// The highlight flips at once, without waiting for the answer. `bUserECSSecours` is cleared
// whether the top-up goes on or off.
void ChauffeEau::toggleTopUp() {
    S_MODE_ECS& hotWater = store().sMode_ECS_III;
    isAppoint_ = !hotWater.bUserAppointECS;
    hotWater.bUserAppointECS = isAppoint_;
    hotWater.bUserECSSecours = 0;
    getTemps();
    announceAndSend<C_USER_ECS>();
}

// `field` refers into the stored record, so the record and the slider change at once and only the
// sending waits.
void ChauffeEau::changeSetPoint(int& field, int value) {
    field = value;
    getTemps();
    announceAndSendAfterPause(C_USER_ECS::build);
}

}  // namespace kelvio
