#include "pages/zones/multi_zones.h"

#include "pages/kit/kit.h"
#include "pages/zones/zone.h"
#include "rules/zones.h"

namespace kelvio {
namespace {

TileColor groupColor(const S_PARAM_ZX& zone) {
    switch (zone.RattachementCassette) {
        case Attachment::GroupA: return TileColor::Violet;
        case Attachment::GroupB: return TileColor::Marron;
        default: return TileColor::Orange;
    }
}

}  // namespace

MultiZonesPage::MultiZonesPage(const Context& context) : Page(context, "") {
    std::vector<MenuTile> tiles;
    for (int place = 0; place < zoneCount; ++place) {
        const auto zone = [this, place] { return installedZones(store()).at(place); };
        tiles.push_back({.row = place % 2 + 1,
                         .slot = place / 2 + 1,
                         .label = [this, zone] { return zoneName(store(), zone()); },
                         .color = [this, zone] { return groupColor(store().sParam_Zx_III[zone()]); },
                         .action =
                             [this, place] {
                                 // A download may have taken the zone away since the tile was drawn.
                                 const std::vector<int> zones = installedZones(store());
                                 if (place < std::ssize(zones)) open<ZonePage>(zones[place]);
                             },
                         .shown = [this, place] { return place < std::ssize(installedZones(store())); },
                         .picto = [this, zone] { return zonePicto(store(), zone()); },
                         .value = [this, zone] { return zoneReading(store(), zone()); }});
    }
    setContent(tileMenu(tiles));
}

}  // namespace kelvio
