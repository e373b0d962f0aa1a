#pragma once

#include "paccom/pac_values.h"
#include "pages/kit/page.h"
#include "rules/installation.h"
#include "services/outstanding_writes.h"

namespace kelvio {

// The hydraulic installation wizard. It and its pages edit a working copy of the zone records, which
// follows the heat pump wherever the installer has changed nothing; validating it sends them all.
class ConfigHydrauliqueStep1Page final : public Page {
public:
    explicit ConfigHydrauliqueStep1Page(const Context& context);

private:
    Controls typeLists();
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
    AnswerWatch parameters_;  // the cascade resistor's record
};

}  // namespace kelvio
