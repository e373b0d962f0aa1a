#include "pages/multi_zones/power_split.h"

#include "pages/kit/kit.h"
#include "rules/installation.h"

namespace kelvio {

RepartitionPuissanceZonesPage::RepartitionPuissanceZonesPage(const Context& context)
    : Page(context, "REPARTITION_PUISSANCE_ZONES"_key), partVolumeZone1_(firstZonePowerShare(store())) {
    const Binding<double> rest{[this] { return 100 - partVolumeZone1_; },
                               [this](double share) { partVolumeZone1_ = 100 - static_cast<int>(share); }};
    const NumberRange shares{.min = smallestPowerShare,
                             .max = 100 - smallestPowerShare,
                             .display = Display::Decimal,
                             .addText = "%",
                             .forceRefresh = true};
    setContent(columns({number("PART_VOLUME_ZONE1"_key, partVolumeZone1_, shares)},
                       {number("PART_VOLUME_ZONE2"_key, rest, shares)}));

    onValidate([this] {
        workingEntry(store(), 0).u7VolumePiece = partVolumeZone1_;
        workingEntry(store(), 1).u7VolumePiece = 100 - partVolumeZone1_;
        commitEntry(store(), 0);
        commitEntry(store(), 1);
        announceAndSend<SC_PARAM_Z>(1);
        send<SC_PARAM_Z>(2);
        close();
    });
}

}  // namespace kelvio
