#pragma once

#include "widgets/buttons.h"

namespace kelvio {

struct PacValues;

// Violet for water group A, brown for group B, orange for a zone on its own.
TileColor groupColor(const PacValues& store, int zone);

// The tile of a zone, in its group's colour. It follows the store and `zone`, an index.
TileFace zoneTileFace(const PacValues& store, const Value<int>& zone);

}  // namespace kelvio
