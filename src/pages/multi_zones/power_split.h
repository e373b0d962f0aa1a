#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// How two direct zones share the power. Validating sends both.
class RepartitionPuissanceZonesPage final : public Page {
public:
    explicit RepartitionPuissanceZonesPage(const Context& context);

private:
    int partVolumeZone1_;  // %; zone 2 has the rest
};

}  // namespace kelvio
