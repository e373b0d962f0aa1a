#include "pages/usine/outdoor_unit.h"

#include "pages/kit/kit.h"
#include "pages/usine/nameplate.h"
#include "rules/factory_settings.h"

namespace kelvio {
namespace {

class LabelledValue final : public Selector {
public:
    LabelledValue(const Text& title, const Text& value) { setParts(title, {valuePart(value)}); }
};

Control* affichageNumeroSerie(const Text& serialNumber, Action edit) {
    const Key title = "NUMERO_SERIE_UE"_key;
    return (new Board)
        ->fill(new LabelledValue(title, serialNumber))
        ->fill((new Pressable(std::move(edit)))->named(title)->described(serialNumber))
        ->withHeight(&PacThemeSize::listSelectHeight);
}

}  // namespace

ConfigSolvaraPage::ConfigSolvaraPage(const Context& context)
    : Page(context, "CONFIG_SOLVARA"_key), serialNumber_(shownText(store().sModele_UE.auc8Serial_Number_UE)) {
    const auto typed = [this](const QString& text) { serialNumber_ = text; };
    setContent(columns(
        {list("ADRESSE_UE"_key, address_, numberItems(1, outdoorUnitCount)),
         list("TYPE_UE"_key, unit_.u8TypeUE, {{OutdoorUnitType::HighTemperature, "HAUTE_TEMPERATURE"_key}}),
         supplySelector(unit_.bTriphaseUE)},
        {affichageNumeroSerie(live(serialNumber_), opens<ConfigSolvaraNumeroSeriePage>(typed)),
         powerSelector("PUISSANCE_UE"_key, unit_.u7PwUE)}));

    onValidate([this] {
        storeText(unit_.auc8Serial_Number_UE, serialNumber_);
        store().sModele_UE = unit_;
        announceAndSend<SC_USINE_SOLVARA>(outdoorUnit(address_));
        close();
    });
}

ConfigSolvaraNumeroSeriePage::ConfigSolvaraNumeroSeriePage(const Context& context, Report<QString> report)
    : Page(context, "SERIAL_NUM_UE"_key) {
    const auto submit = [this, report = std::move(report)](const QString& typed) {
        const bool whole = isSerialNumber(typed);
        if (whole) report(typed);
        if (whole || !isEmbedded()) close();
    };
    setContent(entry(
        {.hint = isEmbedded() ? "SERIAL_NUM"_key : "SERIAL_NUM_UE"_key, .maxLength = serialNumberLength},
        submit));
}

}  // namespace kelvio
