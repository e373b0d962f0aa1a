#include "pages/kit/tile_menu.h"

#include "widgets/layout.h"

namespace kelvio {

Control* tileMenu(const std::vector<MenuTile>& tiles, int rows) {
    constexpr int slotsInRow = 5;
    auto* menu = new Board(QSizeF(slotsInRow, rows));
    for (const MenuTile& entry : tiles) {
        const QRectF slot(entry.slot - 1, entry.row - 1, 1, 1);
        menu->place(inset(slot, 0.025, 0.025),
                    when(entry.shown, tile({entry.label, entry.color, entry.picto, entry.value, entry.name},
                                           entry.action)));
    }
    return menu;
}

}  // namespace kelvio
