#include "pages/kit/zone_tile.h"

#include "paccom/pac_values.h"
#include "rules/zones.h"

namespace kelvio {

TileColor groupColor(const PacValues& store, int zone) {
    switch (store.sParam_Zx_III.at(zone).RattachementCassette) {
        case Attachment::GroupA: return TileColor::Violet;
        case Attachment::GroupB: return TileColor::Marron;
        default: return TileColor::Orange;
    }
}

TileFace zoneTileFace(const PacValues& store, const Value<int>& zone) {
    return {.text = [&store, zone] { return zoneName(store, zone()); },
            .color = [&store, zone] { return groupColor(store, zone()); },
            .picto = [&store, zone] { return zonePicto(store, zone()); },
            .value = [&store, zone] { return zoneReading(store, zone()); }};
}

}  // namespace kelvio
