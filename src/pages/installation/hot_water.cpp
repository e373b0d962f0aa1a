/*
 * Edits the hot-water settings: the main page, its advanced page and the anti-legionella cycle.
 * The first two show the state of options that have pages of their own. Such a page stores and
 * sends its option itself, then reports the new state so that the row of the page below is up to
 * date. Other values are edited as copies and reach the store on validation.
 */
#include "pages/installation/hot_water.h"

#include "pages/installation/hot_water_options.h"
#include "pages/installation/hysteresis.h"
#include "pages/installation/selectors.h"
#include "pages/installation/simultaneous_mode.h"
#include "pages/kit/kit.h"
#include "rules/calendar.h"

namespace kelvio {
namespace {

// S_PARAM_ECS.bModeGestionHysteresis
enum DemandMode { ForcedAtStart, ByHysteresis };

constexpr int minutesPerHour = 60;

}  // namespace

ConfigChauffeEauPage::ConfigChauffeEauPage(const Context& context)
    : Page(context, "CHAUFFE_EAU"_key),
      cycleMinutes_(store().sParam_ECS_III.Time_ECS_Thermo),
      demandMode_(store().sParam_ECS_III.bModeGestionHysteresis),
      installed_(store().sOption_PAC_III.ECS == 1),
      antiLegionella_(store().sParam_ECS_III.bAntiLegionnel == 1),
      simultaneous_(store().sParam_ECS_III.bGestionSimultanee == 1) {
    const Text hysteresis = "HYSTERESIS_ECS"_key;
    // The forced-start question runs against the stored flag: "YES" stores ForcedAtStart, which is
    // 0, and "NO" stores ByHysteresis, which is 1. The simultaneous-mode row is hidden under
    // direct regulation.
    setContent(columns(
        {number("DUREE_CYCLE_THERMODYNAMIQUE"_key, cycleMinutes_,
                {.min = 60, .max = 120, .display = Display::Duration}),
         button(hysteresis, opens<HysteresisPage>(hysteresis, HysteresisOf::HotWater)),
         detailRow("CYCLE_ANTILEGIONELLOSE"_key, live(antiLegionella_),
                   [this] { redirectCycleAntilegionellose(); }),
         button("PARAMETRES_AVANCES"_key, opens<ParametresAvancesECSPage>())},
        {list("DEMANDE_FORCEE_DEBUT_CYCLE"_key, demandMode_,
              {{ByHysteresis, "NO"_key}, {ForcedAtStart, "YES"_key}}),
         yesNo("ACTIVER_OPTION_ECS"_key, installed_, NoFirst),
         when([this] { return store().sParam_PAC_III.TypeRegul != RegulationType::Direct; },
              detailRow("MODE_SIMULTANE"_key, live(simultaneous_), [this] { redirectModeSimultane(); }))}));

    // The option flag lives in sOption_PAC_III and the other values in sParam_ECS_III, hence two
    // commands. Both records are written before the first command goes out. The anti-legionella
    // and simultaneous flags are left out, as their pages have already stored them.
    onValidate([this] {
        store().sOption_PAC_III.ECS = installed_;
        store().sParam_ECS_III.Time_ECS_Thermo = cycleMinutes_;
        store().sParam_ECS_III.bModeGestionHysteresis = demandMode_;
        announceAndSend<SC_PARAM_ECS>();
        send<SC_INSTALL_PARAM>();
        close();
    });
}

// antiLegionella_ was copied when this page was built, so without this callback the row would go
// on showing the old state after the cycle's page has stored a new one.
void ConfigChauffeEauPage::redirectCycleAntilegionellose() {
    open<CycleAntilegionellosePage>([this](bool enabled) { antiLegionella_ = enabled; });
}

// The mode's page serves other circuits too, so it is told that hot water is the one concerned.
void ConfigChauffeEauPage::redirectModeSimultane() {
    open<ModeSimultanePage>(SimultaneousWith::HotWater, [this](bool enabled) { simultaneous_ = enabled; });
}

ParametresAvancesECSPage::ParametresAvancesECSPage(const Context& context)
    : Page(context, "PARAMETRES_AVANCES_ECS"_key),
      valveSeconds_(store().sParam_ECS_III.Time_Bascul_V3V_ECS),
      exchanger_(store().sParam_ECS_III.u2TypeEchangeur),
      backup_(store().sParam_ECS_III.bTypeAppointECS),
      solar_(store().sParam_ECS_III.bSolaire == 1),
      peakDays_(store().sParam_ECS_III.bCouplageEJP == 1) {
    const Text backupTitle = "TYPE_APPOINT_ELECTRIQUE_ECS"_key;
    const PacListSelectItem ownHeater{HotWaterBackup::OwnHeater, "TYPE_APPOINT_ELEC_ECS"_key};
    const PacListSelectItem heatPumpHeater{HotWaterBackup::HeatPumpHeater, "TYPE_APPOINT_ELEC_PAC"_key};
    // Only an electric backup gives the heat pump a heater that hot water can use. Two lists share
    // backup_ and the same title, and exactly one of them is shown: with both heaters to choose
    // from, or with the tank's own heater alone.
    const auto hasHeater = [this] { return store().sOption_PAC_III.TypeAppoint == BackupType::Electric; };

    setContent(columns({detailRow("ECS_SOLAIRE"_key, live(solar_), [this] { redirectECSolaire(); }),
                        detailRow("INHIBITION_EJP"_key, live(peakDays_), [this] { redirectInhibitionEJP(); }),
                        list("TYPE_ECHANGE_ECS_AJOUT"_key, exchanger_,
                             {{ExchangerType::Plate, "TYPE_ECHANGEUR_ECS_PLAQUE"_key},
                              {ExchangerType::BainMarie, "TYPE_ECHANGEUR_ECS_BAIN_MARIE"_key},
                              {ExchangerType::Coil, "TYPE_ECHANGEUR_ECS_SERPENTIN"_key}}),
                        when([this] { return exchanger_ != ExchangerType::BainMarie; },
                             button("PW_ECHANGEUR_ECS"_key, opens<PWEchangeurECSPage>()))},
                       {valveRotationTime(valveSeconds_),
                        when(hasHeater, list(backupTitle, backup_, {ownHeater, heatPumpHeater})),
                        when(std::not_fn(hasHeater), list(backupTitle, backup_, {ownHeater})),
                        button("PW_APPOINT_ECS"_key, opens<PWAppointECSPage>())}));

    // peakDays_ is not written here: it only feeds its row, and the page that edits it has already
    // stored it.
    onValidate([this] {
        auto& ecs = store().sParam_ECS_III;
        ecs.Time_Bascul_V3V_ECS = valveSeconds_;
        ecs.u2TypeEchangeur = exchanger_;
        ecs.bTypeAppointECS = backup_;
        // The solar page has stored this flag too. The two agree because redirectECSolaire()
        // refreshes solar_; without that, validating here would put the old value back.
        ecs.bSolaire = solar_;
        announceAndSend<SC_PARAM_ECS>();
        close();
    });
}

void ParametresAvancesECSPage::redirectECSolaire() {
    open<ECSSolairePage>([this](bool enabled) { solar_ = enabled; });
}

void ParametresAvancesECSPage::redirectInhibitionEJP() {
    open<InhibitionEJPPage>([this](bool enabled) { peakDays_ = enabled; });
}

// The record holds the start as an hour, while the control works in minutes: hour 5 opens as 300,
// and validating gives 300 / 60 = 5.
CycleAntilegionellosePage::CycleAntilegionellosePage(const Context& context, Report<bool> report)
    : Page(context, "CYCLE_ANTILEGIONELLOSE"_key),
      enabled_(store().sParam_ECS_III.bAntiLegionnel == 1),
      startMinutes_(store().sParam_ECS_III.Heure_Legionel * minutesPerHour),
      day_(store().sParam_ECS_III.Jour_Legionel) {
    // Steps of 60 up to 1380 keep the value on a full hour, so the division on validation loses
    // nothing. Zero is a real start time, midnight, hence noOff.
    const NumberRange hours{
        .min = 0, .max = 23 * minutesPerHour, .pas = minutesPerHour, .display = Display::Hour, .noOff = true};
    Items days;
    // Relies on the days being consecutive values from Monday to Sunday. The item carries the
    // day's own value, which is what Jour_Legionel stores.
    for (int day = DayOfWeek::Monday; day <= DayOfWeek::Sunday; ++day) days.push_back({day, dayName(day)});
    setContent(column({row({number("ANTILEGIONEL_HEURE"_key, startMinutes_, hours),
                            list("ANTILEGIONEL_JOUR"_key, day_, days)}),
                       halfWidth(yesNo("ACTIVER_ANTILEGIONEL"_key, enabled_, NoFirst))}));

    // The closure takes over the report, since the constructor's parameter is gone by the time the
    // user validates.
    onValidate([this, report = std::move(report)] {
        auto& ecs = store().sParam_ECS_III;
        ecs.bAntiLegionnel = enabled_;
        ecs.Heure_Legionel = startMinutes_ / minutesPerHour;
        ecs.Jour_Legionel = day_;
        announceAndSend<SC_PARAM_ECS>();
        // Reported once the store is up to date and before the page closes. Leaving without
        // validating reports nothing, so the row below keeps its state.
        report(enabled_);
        close();
    });
}

}  // namespace kelvio
