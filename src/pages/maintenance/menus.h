#pragma once

#include "pages/kit/page.h"
#include "rules/pump_down.h"

namespace kelvio {

class MaintenancePage final : public Page {
public:
    explicit MaintenancePage(const Context& context);
};

class FonctionAvanceePage final : public Page {
public:
    explicit FonctionAvanceePage(const Context& context);

private:
    PumpDownStep pumpDownStep_ = PumpDownStep::Stopped;  // the technician's last choice on that page
};

}  // namespace kelvio
