#include "pages/maintenance/service_pages.h"

#include "pages/kit/kit.h"
#include "services/services.h"

namespace kelvio {
namespace {

// In seconds.
constexpr int shortestPeriod = 5;
constexpr int longestPeriod = 300;
constexpr int usualPeriod = 10;

// The controller never reports its period; all that is known is the last parameter sent on this link.
int lastPeriod(const PacValues& store) {
    const bool known = store.savParamNumero == ServiceParameter::RecordingPeriod &&
                       store.savParamValeur >= shortestPeriod && store.savParamValeur <= longestPeriod;
    return known ? store.savParamValeur : usualPeriod;
}

void sendParameter(Screen& page, int parameter, int value) {
    page.store().savParamNumero = parameter;
    page.store().savParamValeur = value;
    page.announceAndSend<SC_SAV_PARAM>();
}

}  // namespace

ShuntTempoPage::ShuntTempoPage(const Context& context)
    : YesNoPage(context, {"SHUNT_TEMPO"_key, "SHUNT_TEMPO_TEXT"_key, "SHUNT_TEMPO_OUI_NON"_key},
                context.services.store.sParam_SAV_III.bShuntTempo == 1) {
    onAnswer([this](bool yes) {
        store().sParam_SAV_III.bShuntTempo = yes;
        if (yes) announceAndSend<SC_SAV_SHUNT_TEMPO>();  // it acts once, so there is nothing to take back
    });
}

DerogationPressionPage::DerogationPressionPage(const Context& context)
    : YesNoPage(context,
                {"DEROGATION_DEFAUT_PRESSION"_key, "DEROGATION_DEFAUT_PRESSION_TEXT"_key,
                 "DEROGATION_DEFAUT_PRESSION_OUI_NON"_key},
                context.services.store.cyclRegT1.sStatutPac.bDerogationPression == 1) {
    onAnswer([this](bool yes) { sendParameter(*this, ServiceParameter::PressureOverride, yes); });
}

RazHistoErreurPage::RazHistoErreurPage(const Context& context)
    : YesNoPage(context, {"RAZ_HISTORIQUE_ERREUR"_key, "RAZ_HISTORIQUE_ERREUR_TEXT"_key,
                          "RAZ_HISTORIQUE_ERREUR_OUI_NON"_key}) {
    onYes([this] { announceAndSend<SC_INSTALL_RAZ_HISTO_ERR>(); });
}

FrequenceHistoPage::FrequenceHistoPage(const Context& context)
    : Page(context, "FREQUENCE_ENREGISTREMENT_HISTO"_key), period_(lastPeriod(store())) {
    Control* selector = number(
        "FREQUENCE_ENREGISTREMENT_HISTO_SELECT"_key, period_,
        {.min = shortestPeriod, .max = longestPeriod, .pas = 5, .display = Display::Int, .addText = "sec"});
    Control* explanation = label("FREQUENCE_ENREGISTREMENT_HISTO_TEXT"_key,
                                 {.align = Qt::AlignLeft | Qt::AlignVCenter, .maxLines = 5});
    setContent(
        column({space(), row({selector->withWidth({}), explanation})->withGap(spacings(6))->withWeight(3),
                paragraph("FREQUENCE_ENREGISTREMENT_HISTO_USB"_key), space()})
            ->withMargins(spacings(4), 0));

    onValidate([this] {
        sendParameter(*this, ServiceParameter::RecordingPeriod, period_);
        close();
    });
}

}  // namespace kelvio
