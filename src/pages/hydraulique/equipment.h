#pragma once

#include "pages/kit/page.h"

// What moves the water or the air of one zone or group. These pages write its record and send nothing.
namespace kelvio {

class GestionCirculateurPage final : public Page {
public:
    GestionCirculateurPage(const Context& context, const Text& title, int numZone);

private:
    int typeCirculateur_;
    bool marcheForcee_;
    int vitesseCirculateur_;
};

// The damper of a ducted zone.
class GestionRegistrePage final : public Page {
public:
    GestionRegistrePage(const Context& context, int numZone);

private:
    bool ouvertureRegistre_;
    int ouverture_;  // %
};

struct AirFlow {
    bool enabled;
    int speed;  // %
};

// The air flow of a ducted zone.
class DebitAirPage final : public Page {
public:
    DebitAirPage(const Context& context, Report<AirFlow> report, int numZone);

private:
    AirFlow airFlow_;
};

}  // namespace kelvio
