#pragma once

#include "pages/hydraulique/emitter_page.h"

namespace kelvio {

// Zone 1 or 2 of a one- or two-zone installation. Validating sends the zone.
class ConfigurationZonePage final : public ZoneEmitterPage {
public:
    ConfigurationZonePage(const Context& context, int numZone);

private:
    // What the installation allows follows zone 1 and the pending type, which may change under the page.
    void settleEmitter();

    std::vector<int> emitters_;
};

// Water group A or B. It goes out with the wizard.
class GroupeDeauPage final : public EmitterPage {
public:
    // `report` is told whether the group is active.
    GroupeDeauPage(const Context& context, int numZone, Report<bool> report);

private:
    bool groupeActif_;
    bool modeChaud_;
};

// The fan of a ducted group, and the ways to the group's circulator, hysteresis and name.
class ParametresComplementairesPage final : public Page {
public:
    ParametresComplementairesPage(const Context& context, int typeEmetteur, int numZone);

private:
    int vitesseMaxFan_;  // %
    bool ventilationForcee_;
};

}  // namespace kelvio
