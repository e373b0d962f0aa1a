/*
 * Edits the settings of the ground loop, the primary circulator, free cooling and the wattmeter.
 * Except for free cooling, a plain yes/no answer, the pages work on copies and write them to the
 * store on validation, just before sending the command. Some controls depend on the type chosen on
 * the same page, and they follow the copy, not the store.
 */
#include "pages/installation/circuits.h"

#include "pages/installation/selectors.h"
#include "pages/kit/kit.h"
#include "services/services.h"

namespace kelvio {

ParamCaptagePage::ParamCaptagePage(const Context& context)
    : Page(context, "PARAM_DE_CAPTAGE"_key),
      type_(store().sConfig_PAC_III.TypeCaptage),
      forced_(store().sConfig_PAC_III.bCirculateurCaptageForce == 1),
      speed_(store().sConfig_PAC_III.eGestionCirculateurCaptage) {
    // The list does not offer DirectGroundwater, but the store may hold it. The circulator
    // controls are then hidden until another type is picked, and forced_ and speed_ go back as
    // they were read.
    const auto hasCirculator = [this] { return type_ != SourceType::DirectGroundwater; };
    setContent(columns({list("TYPE_CAPTEUR"_key, type_,
                             {{SourceType::GroundCollector, "CAPTEUR"_key},
                              {SourceType::GroundwaterWithExchanger, "NAPPE_BARRAGE"_key}}),
                        when(hasCirculator, yesNo("MARCHE_FORCEE_CIRCULATEUR"_key, forced_, NoFirst))},
                       {gap(&PacThemeSize::listSelectHeight), when(hasCirculator, circulatorSpeed(speed_))}));

    onValidate([this] {
        auto& config = store().sConfig_PAC_III;
        config.TypeCaptage = type_;
        config.bCirculateurCaptageForce = forced_;
        config.eGestionCirculateurCaptage = speed_;
        announceAndSend<SC_INSTALL_CONFIG_PAC>();
        close();
    });
}

ParamPrimairePage::ParamPrimairePage(const Context& context)
    : Page(context, "PARAMETRES_DU_PRIMAIRE"_key),
      type_(store().sParam_PAC_III.TypeCirculateur),
      forced_(store().sParam_PAC_III.bCirculateurPrimaireForce == 1),
      speed_(store().sParam_PAC_III.eGestionCirculateurPrimaire) {
    const auto hasSpeeds = [this] { return type_ != CirculatorType::Relay; };
    // A relay has no speed setting, so choosing it sets speed_ to full. Going back to another type
    // keeps full speed: the earlier choice is not restored.
    const auto followType = [this, hasSpeeds] {
        if (!hasSpeeds()) speed_ = fullCirculatorSpeed;
    };
    // The stored pair may be a relay with a lower speed, so the rule is also applied on opening,
    // before the controls are built.
    followType();

    setContent(columns(
        {circulatorType({type_, followType}), yesNo("MARCHE_FORCEE_CIRCULATEUR"_key, forced_, NoFirst)},
        {keepingPlace(hasSpeeds, sideNote("CIRCULATEUR_COMMANDABLE"_key)),
         keepingPlace(hasSpeeds, circulatorSpeed(speed_))}));

    onValidate([this] {
        auto& pac = store().sParam_PAC_III;
        pac.TypeCirculateur = type_;
        pac.bCirculateurPrimaireForce = forced_;
        pac.eGestionCirculateurPrimaire = speed_;
        announceAndSend<SC_INSTALL_PARAM>();
        close();
    });
}

ParamFreeCoolGeoPage::ParamFreeCoolGeoPage(const Context& context)
    : YesNoPage(context, {"MODE_FREECOOLING"_key, "FREE_COOL_TEXT"_key, "ACTIVER_FREECOOL"_key},
                context.services.store.sConfig_PAC_III.bFreecooling == 1) {
    onAnswer([this](bool enabled) {
        store().sConfig_PAC_III.bFreecooling = enabled;
        announceAndSend<SC_INSTALL_CONFIG_PAC>();
    });
}

// CoeffComptagePW holds both answers, None meaning no wattmeter. pulses_ depends on fitted_, which
// must stay declared before it. Without a wattmeter the list starts on ThreePhase800.
ParamWattPage::ParamWattPage(const Context& context)
    : Page(context, "WATTMETRE"_key),
      fitted_(store().sOption_PAC_III.CoeffComptagePW != WattmeterType::None),
      pulses_(fitted_ ? store().sOption_PAC_III.CoeffComptagePW : WattmeterType::ThreePhase800) {
    setContent(columns(
        {list("WATTMETRE_PULS"_key, pulses_,
              {{WattmeterType::SinglePhase1000, "Mono 1000"}, {WattmeterType::ThreePhase800, "Tri 800"}})},
        {yesNo("WATTMETRE_OUI_NON"_key, fitted_, NoFirst)}));

    onValidate([this] {
        // With the answer no, None is stored whatever the list shows.
        store().sOption_PAC_III.CoeffComptagePW = fitted_ ? pulses_ : WattmeterType::None;
        announceAndSend<SC_INSTALL_PARAM>();
        close();
    });
}

}  // namespace kelvio
