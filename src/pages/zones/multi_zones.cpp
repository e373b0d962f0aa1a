/*
 * Builds a tile for every possible zone place once, and lets each tile look up the installed zones
 * whenever it is asked. The page thus follows a change of configuration without being rebuilt.
 */
#include "pages/zones/multi_zones.h"

#include "pages/kit/kit.h"
#include "pages/kit/zone_tile.h"
#include "pages/zones/zone.h"
#include "rules/zones.h"

namespace kelvio {

MultiZonesPage::MultiZonesPage(const Context& context) : Page(context, "") {
    std::vector<MenuTile> tiles;
    for (int place = 0; place < zoneCount; ++place) {
        const auto installed = [this, place] { return place < std::ssize(installedZones(store())); };
        // Throws when the place is beyond the list, so ask `installed` first.
        const auto zone = [this, place] { return installedZones(store()).at(place); };
        // A download may have taken the zone away since the tile was drawn.
        const auto openZone = [this, installed, zone] {
            if (installed()) open<ZonePage>(zone());
        };
        const TileFace face = zoneTileFace(store(), zone);
        // Row first, then column: places 0 to 3 land on (1,1), (2,1), (1,2) and (2,2).
        tiles.push_back({place % 2 + 1, place / 2 + 1, face.text, face.color, openZone, installed, face.picto,
                         face.value});
    }
    setContent(tileMenu(tiles));
}

}  // namespace kelvio
