/*
 * Checks and writes the identity fields that the factory sets. The TORIX functions share one table
 * of variants, and reading a variant back uses the same function that writes it, so the two cannot
 * drift apart. The outdoor unit is derived from the model and the refrigerant, which must be in
 * the record first.
 */
#include "rules/factory_settings.h"

#include <algorithm>

#include "paccom/records/identity.h"
#include "rules/format.h"
#include "rules/model_names.h"

namespace kelvio {
namespace {

// The number identifies a variant and is not its position: 6 follows 3.
constexpr TorixVariant variants[] = {
    {1, "MONO_16KW"_key, 16, 1, Supply::SinglePhase},
    {2, "TRI_16KW"_key, 16, 1, Supply::ThreePhase},
    {3, "TRI_20KW"_key, 20, 0, Supply::ThreePhase},
    {6, "TRI_24KW"_key, 24, 0, Supply::ThreePhase},
};

}  // namespace

bool isSerialNumber(const QString& text) {
    // Spaces at either end are refused because shownText() trims them when the field is read.
    return text.size() == serialNumberLength && text == text.trimmed() && fitsBytes(text);
}

std::span<const TorixVariant> torixVariants() {
    return variants;
}

int torixVariantOf(const S_MODELE_PAC& model) {
    for (const TorixVariant& variant : variants) {
        // Applies each variant to a copy: if nothing changes, the record already is that variant.
        // A record without the soft starter therefore matches none, whatever its power.
        S_MODELE_PAC built = model;
        applyTorixVariant(built, variant.number);
        if (built == model) return variant.number;
    }
    return variants[0].number;
}

void applyTorixVariant(S_MODELE_PAC& model, int number) {
    const auto variant = std::ranges::find(variants, number, &TorixVariant::number);
    // An unknown number leaves the record as it was.
    if (variant == std::end(variants)) return;
    model.u8PwPac = variant->power;
    model.bReversible = variant->reversible;
    model.bDemarreurProgressif = 1;
    model.bSupply = variant->supply;
}

bool offersMitsuBoard(int model, int refrigerant) {
    return model == Model::Telnor && refrigerant == Refrigerant::R32;
}

void applyOutdoorUnit(S_MODELE_PAC& model, bool mitsuBoard) {
    if (offersMitsuBoard(model.u8ModelePAC, model.Gaz_C1)) {
        model.bReversible = mitsuBoard;
        model.SousTypePAC = mitsuBoard ? OutdoorSeries::Suz : OutdoorSeries::Unset;
        // The board implies a single-phase supply. Without it the supply stays as the record has
        // it.
        if (mitsuBoard) model.bSupply = Supply::SinglePhase;
    } else if (model.u8ModelePAC == Model::Vesko ||
               (model.u8ModelePAC == Model::Telnor && model.Gaz_C1 == Refrigerant::R410A)) {
        model.bReversible = 1;
        model.SousTypePAC = OutdoorSeries::Unset;
    }
}

}  // namespace kelvio
