#include "pages/usine/configuration_flow.h"

#include "pages/installation/selectors.h"
#include "pages/kit/kit.h"
#include "pages/usine/nameplate.h"
#include "platform/console.h"
#include "rules/factory_settings.h"
#include "rules/model_names.h"
#include "services/services.h"

namespace kelvio {
namespace {

// For a field with more codes than its switch has positions: the others show as off, and are kept until
// the switch is touched.
Binding<bool> onWhenOne(int& field) {
    return {[&field] { return field == 1; }, [&field](bool on) { field = on; }};
}

Control* flowMeterSelector(const Text& title, int& type) {
    return list(title, type,
                itemsInOrder({"HUBA 10", "HUBA 15", "HUBA 20", "HUBA 25", "HUBA 32", "SIKA 32", "SIKA 40"}));
}

Control* refrigerantSelector(const Text& title, Binding<int> refrigerant) {
    return list(title, std::move(refrigerant),
                itemsInOrder({refrigerantNames.begin(), refrigerantNames.end()}));
}

}  // namespace

ConfigUsineChoixModelePage::ConfigUsineChoixModelePage(const Context& context)
    : Page(context, "CHOIX_MODELE"_key),
      model_(store().sModele_PAC_III.u8ModelePAC),
      borelix_(store().sModele_PAC_III.SousTypePAC) {
    if (model_ == 0) model_ = factoryModels.front();
    Items models;
    for (const int model : factoryModels)
        models.push_back({model, getValeurGamme(model, services().config.kelvio)});
    const auto isGroundSource = [this] { return model_ == Model::GroundSource; };
    setContent(columns({list("PAC"_key, {model_, [this] { borelix_ = 0; }}, models),
                        keepingPlace(isGroundSource, toggle("BORELIX"_key, onWhenOne(borelix_)))},
                       {}));

    onValidate([this, isGroundSource] {
        store().sModele_PAC_III.u8ModelePAC = model_;
        if (isGroundSource()) store().sModele_PAC_III.SousTypePAC = borelix_;
        announceAndSend<SC_USINE_PARAM>();
        open<ConfigUsineChoixSerialPage>();
    });
}

ConfigUsineChoixSerialPage::ConfigUsineChoixSerialPage(const Context& context)
    : Page(context, "SERIAL_NUM"_key) {
    setContent(entry({.hint = "SERIAL_NUM"_key,
                      .maxLength = serialNumberLength,
                      .initial = shownText(store().sInstall_PAC_III.auc8Serial_Number_PAC)},
                     [this](const QString& typed) { submit(typed); }));
}

void ConfigUsineChoixSerialPage::submit(const QString& serialNumber) {
    if (!isEmbedded()) {
        printLine(escaped(serialNumber));
        printLine(decimal(serialNumber.size()));
    }
    if (!isSerialNumber(serialNumber)) return;
    storeText(store().sInstall_PAC_III.auc8Serial_Number_PAC, serialNumber);
    announceAndSend<SC_USINE_INSTALL_PAC>();

    const int model = store().sModele_PAC_III.u8ModelePAC;
    printLine("this.variables.sModele_PAC_III.u8ModelePAC");
    printLine(decimal(model));
    switch (model) {
        case Model::Torix: return open<ConfigTorixPage>();
        case Model::GroundSource: return open<ConfigQuorvisPage>();
        case Model::Solvara: return popUntil(route::factory);
        default: return open<ConfigUsineChoixFluidePage>();
    }
}

ConfigTorixPage::ConfigTorixPage(const Context& context)
    : Page(context, "CONFIG_TORIX"_key), variant_(torixVariantOf(store().sModele_PAC_III)) {
    Items variants;
    for (const TorixVariant& variant : torixVariants()) variants.push_back({variant.number, variant.name});
    // The console follows the choice at every drawing, the store's updates included.
    const auto printVariant = [this] { printLine(decimal(variant_)); };
    printVariant();
    setContent(columns({list("MODELE_TORIX"_key, {variant_, printVariant}, variants)}, {}));
    onUpdate(printVariant);

    onValidate([this] {
        applyTorixVariant(store().sModele_PAC_III, variant_);
        announceAndSend<SC_USINE_PARAM>();
        open<ConfigUsineChoixFluidePage>();
    });
}

ConfigQuorvisPage::ConfigQuorvisPage(const Context& context)
    : Page(context, "CONFIG_QUORVIS"_key), model_(store().sModele_PAC_III), config_(store().sConfig_PAC_III) {
    const StateTexts noYes{"NO"_key, "YES"_key};
    setContent(
        columns({powerSelector("PUISSANCE_PAC"_key, model_.u8PwPac), supplySelector(model_.bSupply),
                 flowMeterSelector("TYPE_DEBIMETRE_CAPTAGE"_key, config_.TypeDebimetreCaptage),
                 flowMeterSelector("TYPE_DEBIMETRE_CHAUFFAGE"_key, config_.TypeDebimetreChauffage),
                 toggle("DEMARREUR_PROGRESSIF"_key, model_.bDemarreurProgressif, noYes)},
                {list("NOMBRE_COMPRESSEURS"_key, model_.nbCompresseur,
                      {{Compressors::One, "1"}, {Compressors::Two, "2"}}),
                 list("QUORVIS_REVERSIBLE"_key, model_.bReversible, itemsInOrder({"NO"_key, "YES"_key})),
                 list("TYPE_CIRCULATEUR_CAPTAGE"_key, config_.TypeCirculateurCaptage,
                      itemsInOrder({"GRUNDFOS", "WILO", "RELAIS"})),
                 gap(&PacThemeSize::listSelectHeight),
                 toggle("NAPPE_DIRECTE"_key, onWhenOne(config_.TypeCaptage), noYes)}));

    onValidate([this] {
        save();
        announceAndSend<SC_USINE_PARAM>();
        open<ConfigUsineChoixFluidePage>();
    });
}

void ConfigQuorvisPage::save() {
    for (const auto field :
         {&S_MODELE_PAC::u8PwPac, &S_MODELE_PAC::nbCompresseur, &S_MODELE_PAC::bDemarreurProgressif,
          &S_MODELE_PAC::bReversible, &S_MODELE_PAC::bSupply}) {
        store().sModele_PAC_III.*field = model_.*field;
    }
    for (const auto field : {&S_CONFIG_PAC::TypeCaptage, &S_CONFIG_PAC::TypeCirculateurCaptage,
                             &S_CONFIG_PAC::TypeDebimetreCaptage, &S_CONFIG_PAC::TypeDebimetreChauffage}) {
        store().sConfig_PAC_III.*field = config_.*field;
    }
}

ConfigUsineChoixFluidePage::ConfigUsineChoixFluidePage(const Context& context)
    : Page(context, "CHOIX_FLUIDE"_key),
      circuit1_(store().sModele_PAC_III.Gaz_C1),
      circuit2_(store().sModele_PAC_III.Gaz_C2),
      mitsuBoard_(store().sModele_PAC_III.SousTypePAC == OutdoorSeries::Suz) {
    const auto modelCode = [this] { return store().sModele_PAC_III.u8ModelePAC; };
    // A ground-source model's second circuit, where it has one, holds what the first holds.
    const auto followFirstCircuit = [this] {
        const S_MODELE_PAC& model = store().sModele_PAC_III;
        if (model.u8ModelePAC != Model::GroundSource) return;
        circuit2_ = model.nbCompresseur == Compressors::Two ? circuit1_ : Refrigerant::None;
    };
    setContent(columns({refrigerantSelector("FLUIDE_C1"_key, {circuit1_, followFirstCircuit}),
                        keepingPlace([this, modelCode] { return offersMitsuBoard(modelCode(), circuit1_); },
                                     toggle("CARTE_MITSU"_key, mitsuBoard_))},
                       {keepingPlace([modelCode] { return modelCode() == Model::Torix; },
                                     refrigerantSelector("FLUIDE_C2"_key, circuit2_))}));

    onValidate([this] {
        S_MODELE_PAC& model = store().sModele_PAC_III;
        model.Gaz_C1 = circuit1_;
        model.Gaz_C2 = circuit2_;
        applyOutdoorUnit(model, mitsuBoard_);
        announceAndSend<SC_USINE_PARAM>();
        open<ConfigAdditionnellePage>();
    });
}

ConfigAdditionnellePage::ConfigAdditionnellePage(const Context& context)
    : Page(context, "CONFIG_ADDITIONNELLE_USINE"_key), regulation_(store().sParam_PAC_III.TypeRegul) {
    setContent(
        columns({list("MODULE_BIZONE_INTEGRE"_key, regulation_,
                      {{RegulationType::Direct, "NO"_key}, {RegulationType::TwoZoneModule, "YES"_key}})},
                {}));

    onValidate([this] {
        int& stored = store().sParam_PAC_III.TypeRegul;
        if (regulation_ != stored) {
            stored = regulation_ == RegulationType::TwoZoneModule ? RegulationType::TwoZoneModule
                                                                  : RegulationType::Direct;
            announceAndSend<SC_INSTALL_PARAM>();
        }
        popUntil(route::factory);
    });
}

}  // namespace kelvio
