#pragma once

#include <span>

#include "rules/text.h"

// What the factory may write into a heat pump's identity.
namespace kelvio {

struct S_MODELE_PAC;

inline constexpr int serialNumberLength = 12;

// Whether the text fills its field, and reads back from it unchanged.
bool isSerialNumber(const QString& text);

// The TORIX is built in a few fixed combinations, all with a soft starter.
struct TorixVariant {
    int number;
    Key name;
    int power;  // kW
    int reversible;
    int supply;
};

std::span<const TorixVariant> torixVariants();
// The first variant when the record matches none.
int torixVariantOf(const S_MODELE_PAC& model);
void applyTorixVariant(S_MODELE_PAC& model, int number);

// Only this outdoor unit exists both with and without the outside maker's board.
bool offersMitsuBoard(int model, int refrigerant);

// Sets what the first circuit's refrigerant implies for a TELNOR or a VESKO.
void applyOutdoorUnit(S_MODELE_PAC& model, bool mitsuBoard);

}  // namespace kelvio
