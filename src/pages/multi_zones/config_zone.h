#pragma once

#include "pages/hydraulique/emitter_page.h"
#include "pages/hydraulique/equipment.h"

namespace kelvio {

// One zone of a multi-zone installation. Behind a water group that is no sub-station, it has the group's
// emitter and water, and only the modes that the group has.
class ConfigZonePage final : public ZoneEmitterPage {
public:
    // `report` gets the new mask of the active zones.
    ConfigZonePage(const Context& context, int indexZone, Report<int> report);

private:
    Controls leftColumn();
    Controls rightColumn();
    bool inGroup() const;
    bool isDucted() const;
    void settleEmitter();

    void heatingPressed();
    void coolingPressed();

    int rattachementZone_;
    bool chaudAutorise_ = true, froidAutorise_ = true;
    bool modeChaudZone_;
    bool activationZone_;
    int volumeZone_;   // m³
    int perteCharge_;  // %
    AirFlow airFlow_;
};

}  // namespace kelvio
