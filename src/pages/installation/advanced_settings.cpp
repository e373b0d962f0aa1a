/*
 * Lets the installer edit advanced settings: regulation, silent mode, valve order, power reduction
 * and defrosting. Apart from the silent-mode page, which stores its yes/no answer directly, a page
 * copies the stored values into members and its controls edit those copies. The store changes only
 * on validation, which then announces the change, sends the command built for the record and
 * closes the page. Leaving a page without validating therefore changes nothing in the store.
 */
#include "pages/installation/advanced_settings.h"

#include "pages/installation/hysteresis.h"
#include "pages/installation/selectors.h"
#include "pages/kit/chart.h"
#include "pages/kit/kit.h"
#include "rules/installer_settings.h"
#include "rules/model_names.h"
#include "services/services.h"

namespace kelvio {
namespace {

// S_PARAM_PISCINE.Type_Gestion_V3V
enum ValveOrder { HeatingFirst, HotWaterFirst };

// A branch of the valve board, and the circuit that it serves in either order.
struct Branch {
    // Centre of the pictogram on the board. The picture is 55 wide, so 299 puts its left edge at
    // 271.5.
    double x;
    const char* withHeatingFirst;
    const char* withHotWaterFirst;
};

// The second order is the first one moved round by a place: heating, tank, pool becomes tank,
// pool, heating.
constexpr std::array<Branch, 3> branches{{
    {299, "Regul_Merlix_Chaud", "Chauffe_Eau"},
    {374, "Chauffe_Eau", "Piscine"},
    {449, "Piscine", "Regul_Merlix_Chaud"},
}};

constexpr int firstVersionWithPressureLoss = 149;  // of the communication board

// OFF followed by 16 to 30 °C makes 16 entries. The choice is kept by its place in the list: with
// OFF as 0, 16 °C is 1 and 30 °C is 15. Inserting or moving an entry would change the meaning of
// values already stored.
Items cutOffTemperatures() {
    std::vector<Text> texts{"OFF"_key};
    for (int degrees = 16; degrees <= 30; ++degrees) texts.emplace_back(decimal(degrees) + "°C");
    return itemsInOrder(texts);
}

}  // namespace

RegulAvanceePage::RegulAvanceePage(const Context& context)
    : Page(context, "REGUL_AVANCEE"_key),
      adaptation_(store().sMode_PAC_III.bUserAdaptationLoiDeau),
      cutOff_(store().sParam_PAC_III.u4TempNonChauffage),
      simultaneous_(store().sConfig_PAC_III.u3ConfigChaudFroidSimultane) {
    const Text hysteresis = "HYSTERESIS_SONDE_EXT"_key;
    const Items configurations{{SimultaneousConfig::None, "SIMULTANE_CHAUD_FROID_NONE"_key},
                               {SimultaneousConfig::First, "SIMULTANE_CHAUD_FROID_CONFIGURATION_1"_key},
                               {SimultaneousConfig::Second, "SIMULTANE_CHAUD_FROID_CONFIGURATION_2"_key}};
    // The warning tests the edited copy, so it appears as soon as a configuration is picked,
    // before validation.
    const Controls groundSource{list("CHAUD_FROID_SIMULTANE"_key, simultaneous_, configurations),
                                when([this] { return simultaneous_ != SimultaneousConfig::None; },
                                     warningText("V3V_SANS_COUPURE_DEBIT"_key, 4))};
    setContent(
        columns({list("ADAPT_LOIDEAU_TEMP_ZONE"_key, adaptation_, itemsInOrder({"OFF"_key, "ON"_key})),
                 list("CHOIX_TEMP_EXT"_key, cutOff_, cutOffTemperatures()),
                 button(hysteresis, opens<HysteresisPage>(hysteresis, HysteresisOf::Outdoor))},
                {keepingPlace([this] { return store().sModele_PAC_III.u8ModelePAC == Model::GroundSource; },
                              column(groundSource))}));

    onValidate([this] {
        store().sMode_PAC_III.bUserAdaptationLoiDeau = adaptation_;
        store().sParam_PAC_III.u4TempNonChauffage = cutOff_;
        // This choice goes through a rule instead of a plain assignment, and must be in the store
        // before the commands below are sent.
        setSimultaneousHeatingAndCooling(store(), simultaneous_);
        announceAndSend<SC_INSTALL_PARAM>();
        // The change is announced once, with the first command; the two others are sent without a
        // further announcement.
        send<SC_USER_ZX>();
        send<SC_USINE_PARAM>();
        close();
    });
}

// The current state is an argument of the base class, evaluated before the page exists, so it is
// read through context and not through store().
ModeSilencePage::ModeSilencePage(const Context& context)
    : YesNoPage(context, {"MODE_SILENCIEUX"_key, "MODE_SILENCIEUX_TEXT"_key, "MODE_SILENCIEUX_OUI_NON"_key},
                context.services.store.sMode_PAC_III.bModeSilencieux == 1) {
    onAnswer([this](bool silent) {
        store().sMode_PAC_III.bModeSilencieux = silent;
        announceAndSend<C_USER_PARAM>();
    });
}

ParamAvV3VPage::ParamAvV3VPage(const Context& context)
    : Page(context, "GESTION_V3V_VANNES"_key), type_(store().sParam_Piscine_III.Type_Gestion_V3V) {
    auto* board = new Chart("Planche_Config_V3V");
    for (const Branch& branch : branches) {
        // Captures the branch by value, because the picture outlives the loop, but reads type_
        // through the page, so that the pictures follow the list. A type other than HotWaterFirst
        // is drawn as heating first.
        const auto circuit = [this, branch] {
            return QString("Picto_Etat_L55xh39_") +
                   (type_ == HotWaterFirst ? branch.withHotWaterFirst : branch.withHeatingFirst);
        };
        board->place({branch.x - 27.5, 90, 55, 39}, picture(circuit));
    }

    const Length height = Length(&PacThemeSize::listSelectHeight) * 1.1;
    // The labels are not the stored values: "1" stores HotWaterFirst, which is 1, but "2" stores
    // HeatingFirst, which is 0.
    board->place(
        [this, height](const QRectF&) {
            return QRectF(theme().spacing, 0.18 * theme().shortSide + theme().spacing,
                          1.1 * theme().listSelectWidth, height(theme()));
        },
        list("TYPE_GESTION"_key, type_, {{HotWaterFirst, "1"}, {HeatingFirst, "2"}})->withHeight(height));
    setBackdrop(board);

    onValidate([this] {
        store().sParam_Piscine_III.Type_Gestion_V3V = type_;
        announceAndSend<SC_PARAM_PISCINE>();
        close();
    });
}

ParamReducPWPage::ParamReducPWPage(const Context& context)
    : Page(context, "REDUC_PW"_key), level_(store().sParam_Frigo_III.Reduc_PW) {
    // The level is a place in powerReductionNames, so the order of that table must match the
    // values of Reduc_PW.
    const Items levels = itemsInOrder({powerReductionNames.begin(), powerReductionNames.end()});
    setContent(columns({list("REDUC_PW_%"_key, level_, levels)}, {sideNote("REDUC_PW_INFO"_key, 4)}));

    onValidate([this] {
        store().sParam_Frigo_III.Reduc_PW = level_;
        announceAndSend<SC_INSTALL_PARAM>();
        close();
    });
}

ParamDegivrePage::ParamDegivrePage(const Context& context)
    : Page(context, "DEGIVRAGE_LIAISON_FRIGO"_key),
      condition_(store().sParam_Frigo_III.Type_Degivrage),
      pressureLoss_(store().sParam_Frigo_III.Type_Liaison) {
    // Before version 149 the pressure-loss controls stay hidden. pressureLoss_ then keeps the
    // value read from the store, and validating writes it back unchanged.
    const auto hasPressureLoss = [this] { return store().versionEtherV2 >= firstVersionWithPressureLoss; };
    const Items conditions{{DefrostType::Normal, "Normal"}, {DefrostType::HighHumidity, "TX_HUMIDITE"_key}};
    const Items losses{{LinePressureLoss::Normal, "NORMALE"_key}, {LinePressureLoss::High, "IMPORTANTE"_key}};
    setContent(columns({list("CONDITION"_key, condition_, conditions),
                        when(hasPressureLoss, list("PERTE_CHARGE_LIAISON_FRIGO"_key, pressureLoss_, losses))},
                       {sideNote("DEGIVRAGE_LIAISON_TEXT"_key),
                        when(hasPressureLoss, sideNote("PERTE_CHARGE_LIAISON_FRIGO_TEXT"_key))}));

    onValidate([this] {
        auto& frigo = store().sParam_Frigo_III;
        if (frigo.Type_Degivrage == condition_ && frigo.Type_Liaison == pressureLoss_) return;
        frigo.Type_Degivrage = condition_;
        frigo.Type_Liaison = pressureLoss_;
        announceAndSend<SC_INSTALL_PARAM>();
        close();
    });
}

}  // namespace kelvio
