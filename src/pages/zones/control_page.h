#pragma once

#include "pages/kit/page.h"
#include "pages/kit/tile_menu.h"
#include "rules/programme.h"
#include "services/debouncer.h"

namespace kelvio {

// What the zone, hot-water and pool pages share. They have no validate button: a tile sends at once, and the
// sliders send once they have all been still for a moment.
class ControlPage : public Page {
protected:
    using BuildFrame = std::function<Frame(const PacValues&)>;

    ControlPage(const Context& context, const Text& title);

    // The sliders take the second and third rows of the tile grid, from `firstSlot` on.
    void setControls(const std::vector<MenuTile>& tiles, int firstSlot, Control* sliders);
    static MenuTile stopTile(int slot, Value<bool> stopped, Action stop);
    // Sliders in the middle of their room, with a caption along its bottom edge.
    static Control* captioned(const Controls& sliders, const Text& caption);

    // The frame goes out even if the page has closed by then, so `build` must not refer to the page.
    void announceAndSendAfterPause(BuildFrame build);

    // The desktop reads a week only while its Monday is blank; the embedded screen reads it at every opening.
    bool mustRead(const Programme& programme) const;
    void read(const Programme& programme);

private:
    Debouncer debouncer_;
};

}  // namespace kelvio
