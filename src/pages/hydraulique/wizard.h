#pragma once

#include "pages/kit/page.h"
#include "rules/installation.h"

namespace kelvio {

// The hydraulic installation wizard. Its pages edit the store's zone records in place, and validating it
// sends them all.
class ConfigHydrauliqueStep1Page final : public Page {
public:
    explicit ConfigHydrauliqueStep1Page(const Context& context);

private:
    Controls leftColumn();
    Controls rightColumn();
    Control* zoneButtons();
    Control* waterHysteresis(Key title);

    int typeRegulation() const { return pendingRegulationType(store()); }
    Value<bool> typeIs(std::vector<int> types) const;

    void changeType(int type);
    void answerGrouping(bool grouped);
    void redirectAppointChauffage();

    Cascade cascade_;
    bool appointActif_;
    bool resistanceTerminaison_;
    bool regroupement_;
    bool wiped_ = false;  // the zone records were reset, and the heat pump has not been told
};

}  // namespace kelvio
