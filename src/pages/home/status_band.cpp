/*
 * Lays out the foot of the dashboard as five equal cells in one row, with a thin line between
 * neighbours. Each cell builder draws on the same 85 by 53 grid, and asTile fits that grid into
 * whatever room the band gives it. Captions and pictures are mostly lambdas that refer to the
 * PacValues store, so they read its values when evaluated, not when the band is built, and the
 * store must outlive the controls.
 */
#include "pages/home/status_band.h"

#include "pages/kit/kit.h"
#include "rules/dashboard.h"

namespace kelvio {
namespace {

// Every cell is drawn on the grid of a tile.
constexpr QSizeF tileGrid(85, 53);
constexpr QRectF captionArea(0, 36, 85, 16);

// Keeps the proportions of a tile, so that texts stay beside what they belong to in the picture.
Control* asTile(Board* cell) {
    return (new Board)->place([](const QRectF& room) { return fitted(tileGrid, room); }, cell);
}

Board* cellWith(Value<QString> background) {
    return (new Board(tileGrid))->fill(picture(std::move(background)));
}

Control* caption(Text text, Qt::Alignment side = Qt::AlignHCenter) {
    return label(std::move(text), {.bold = true, .align = side | Qt::AlignVCenter});
}

// Pressures and tank temperatures are shown without a sign.
Text magnitude(const int& field) {
    // A stored -12 reaches tenths as 12. The lambda keeps a reference, so the argument must be an
    // int field that outlives the text; a local or a converted temporary would be gone when the
    // text is read.
    return [&field] { return tenths(std::abs(field)); };
}

Control* stateCell(const S_STATUT_PAC& status) {
    const auto icon = [&status] { return stateIcon(status); };
    auto* cell = new Board(tileGrid);
    // Without an icon beside it, the picture takes the middle.
    const auto pictureArea = [cell, icon](const QRectF&) {
        // Alone, the 48-wide picture starts at 18.5 and leaves 18.5 on its right, which centres it
        // on 85. With an icon it spans 6 to 54, clear of the icon that starts at 57.
        return cell->map({icon().isEmpty() ? 18.5 : 6.0, 1, 48, 34});
    };
    return asTile(cell->place(pictureArea, picture([&status] { return statePicture(status.S_Mode); }))
                      ->place(QRectF(57, 13, 22, 22), picture(icon))
                      ->place(captionArea, caption("ETAT"_key)));
}

Control* pressureCell(const PacValues& store) {
    const Text heating = magnitude(store.cyclRegT1.sStatutPrimaire.u16In_Pression_Eau);
    const Text groundLoop =
        magnitude(store.cyclFrigo.sCyclRegFriPac.sRegFriPacGeo.sInPress.i16Pression_EauCaptage);
    Board* one = cellWith("Picto_L85xh53_Pression_R_O")->place(captionArea, caption(heating + " bars"));
    Board* both = cellWith("Picto_L85xh53_Pression_O_O")
                      ->place(QRectF(0, 0, 85, 14), caption("BARS"_key))
                      ->place(QRectF(0, 36, 42, 16), caption(groundLoop))
                      ->place(QRectF(43, 36, 42, 16), caption(heating));
    // The two boards fill the same area under opposite conditions, so one shows at a time. Keep
    // the conditions exact opposites, or the pictures would overlap or both vanish.
    return asTile((new Board)
                      ->fill(when([&store] { return !hasGroundLoop(store); }, one))
                      ->fill(when([&store] { return hasGroundLoop(store); }, both)));
}

Control* outdoorCell(const PacValues& store) {
    const Text temperature = [&store] { return tenths(store.cyclFrigo.sCycFriCommun.i16Text); };
    return asTile(
        cellWith("Picto_L85xh53_Temperature_Exterieure")->place(captionArea, caption(temperature + "°c")));
}

Control* tankCell(const PacValues& store) {
    const S_STATUT_ECS& tank = store.cyclRegT1.sStatutEcs;
    Board* cell =
        cellWith([&store] { return tankPicture(store); })
            ->place(QRectF(0, 6, 47, 16), caption(magnitude(tank.i16TeauMilieu) + "°c", Qt::AlignRight))
            ->place(QRectF(0, 30, 47, 16), caption(magnitude(tank.i16TeauBas) + "°c", Qt::AlignRight));
    // Without the hot-water option only the content disappears: the band still holds the fifth
    // place and draws the divider before it.
    return when([&store] { return store.sOption_PAC_III.ECS != 0; }, asTile(cell));
}

}  // namespace

Control* statusBand(const PacValues& store, Control* onOffButton) {
    const Controls cells{onOffButton, stateCell(store.cyclRegT1.sStatutPac), pressureCell(store),
                         outdoorCell(store), tankCell(store)};
    auto* band = new Board(QSizeF(cells.size(), 1));
    for (int index = 0; index < std::ssize(cells); ++index) {
        band->place(inset(QRectF(index, 0, 1, 1), 0.025, 0.025), cells[index]);
        if (index == 0) continue;
        // The mapped rectangle has no width, and one unit is added after mapping, so the line
        // keeps its thickness at every band size. It runs from 0.12 to 0.88 of the height, with
        // equal gaps above and below.
        const auto divider = [band, index](const QRectF&) {
            return band->map(QRectF(index, 0.12, 0, 0.76)).adjusted(0, 0, 1, 0);
        };
        band->place(divider, rule(Qt::Vertical));
    }
    return band;
}

}  // namespace kelvio
