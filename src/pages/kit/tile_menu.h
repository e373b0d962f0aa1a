#pragma once

#include "widgets/buttons.h"

namespace kelvio {

struct MenuTile {
    int row, slot;  // from 1
    Text label;
    Value<TileColor> color;
    Action action;
    Value<bool> shown = true;
    Value<QString> picto;  // what follows "Picto_L85xh53_"
    Text value;
    Text name;  // for a screen reader, when there is no label
};

// Rows of five equal slots. A slot whose tile is absent or hidden stays empty, so no tile ever moves.
Control* tileMenu(const std::vector<MenuTile>& tiles, int rows = 3);

}  // namespace kelvio
