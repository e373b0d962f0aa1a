/*
 * Edits four hot-water options: solar heating, peak-day inhibition, heater power and exchanger
 * power. The pages write their own fields of sParam_ECS_III and send that record with
 * SC_PARAM_ECS. The first two also report the new state to whoever opened them, after storing it.
 */
#include "pages/installation/hot_water_options.h"

#include "pages/kit/kit.h"
#include "services/services.h"

namespace kelvio {
namespace {

// u6PW_Brin counts hundreds of watts: 24 stands for 2400 W.
constexpr int wattsPerStep = 100;

}  // namespace

// The contact logic is stored even when solar heating is switched off. Only the on/off state is
// reported.
ECSSolairePage::ECSSolairePage(const Context& context, Report<bool> report)
    : Page(context, "ECS_SOLAIRE"_key),
      enabled_(store().sParam_ECS_III.bSolaire == 1),
      contact_(store().sParam_ECS_III.bLogiqueSolaire) {
    setContent(columns({yesNo("ETAT_ECS_SOLAIRE"_key, enabled_, NoFirst)},
                       {list("ETAT_CONTACT_ENTREE_ECS"_key, contact_,
                             {{ContactLogic::Closed, "FERME"_key}, {ContactLogic::Open, "OUVERT"_key}})}));
    onValidate([this, report = std::move(report)] {
        store().sParam_ECS_III.bSolaire = enabled_;
        store().sParam_ECS_III.bLogiqueSolaire = contact_;
        announceAndSend<SC_PARAM_ECS>();
        report(enabled_);
        close();
    });
}

// The base class needs the current answer before this page exists, so it comes from context
// instead of store().
InhibitionEJPPage::InhibitionEJPPage(const Context& context, Report<bool> report)
    : YesNoPage(context,
                {"INHIBITION_EJP_TITLE"_key, "INHIBITION_EJP_TEXT"_key, "INHIBITION_EJP_OUI_NON"_key},
                context.services.store.sParam_ECS_III.bCouplageEJP == 1) {
    onAnswer([this, report = std::move(report)](bool inhibited) {
        store().sParam_ECS_III.bCouplageEJP = inhibited;
        announceAndSend<SC_PARAM_ECS>();
        report(inhibited);
    });
}

PWAppointECSPage::PWAppointECSPage(const Context& context)
    : Page(context, "PUISSANCE_APPOINT_ECS"_key), watts_(store().sParam_ECS_III.u6PW_Brin * wattsPerStep) {
    // The step equals wattsPerStep, so a selected power divides exactly on validation: 6000 W, the
    // highest, is stored as 60.
    setContent(middleColumn({number(
        "PUISSANCE_APPOINT_ECS_SELECTION"_key, watts_,
        {.min = 1000, .max = 6000, .pas = wattsPerStep, .display = Display::Int, .addText = " watts"})}));
    onValidate([this] {
        store().sParam_ECS_III.u6PW_Brin = watts_ / wattsPerStep;
        announceAndSend<SC_PARAM_ECS>();
        close();
    });
}

PWEchangeurECSPage::PWEchangeurECSPage(const Context& context)
    : Page(context, "PUISSANCE_ECHANGEUR_ECS"_key), power_(store().sParam_ECS_III.u2PW_Echangeur) {
    // The items carry ExchangerPower values, and these, not the kilowatts in the labels, go into
    // the record.
    setContent(middleColumn({list("PUISSANCE_ECHANGEUR_ECS_SELECTION"_key, power_,
                                  {{ExchangerPower::Kw8, "8 kw"},
                                   {ExchangerPower::Kw12, "12 kw"},
                                   {ExchangerPower::Kw16, "16 kw"},
                                   {ExchangerPower::Kw20, "20 kw"}})}));
    onValidate([this] {
        store().sParam_ECS_III.u2PW_Echangeur = power_;
        announceAndSend<SC_PARAM_ECS>();
        close();
    });
}

}  // namespace kelvio
