#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// What backs the heat pump up for space heating. Validating sends it, and reports the backup's type.
class AppointChauffagePage final : public Page {
public:
    AppointChauffagePage(const Context& context, int typeRegulation, Report<int> report);

private:
    int choixAppoint_;      // a BackupType; either boiler counts as the one that takes over
    int gestionChaudiere_;  // the BackupType of a boiler
    bool encasDefautPac_;
    int temperatureEquilibre_;  // °C
};

}  // namespace kelvio
