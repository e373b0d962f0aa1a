#pragma once

#include "paccom/pac_values.h"
#include "pages/kit/page.h"
#include "rules/installation.h"

namespace kelvio {

// The hydraulic installation wizard. Its pages edit the store's zone records in place, and validating it
// sends them all.
class ConfigHydrauliqueStep1Page final : public Page {
public:
    explicit ConfigHydrauliqueStep1Page(const Context& context);

private:
    // What a change of type or of grouping resets.
    struct Circuits {
        std::array<S_PARAM_ZX, zoneAndGroupCount> entries;
        S_PARAM_REG_EXT external;
    };

    Controls leftColumn();
    Controls rightColumn();
    Control* zoneButtons();
    Control* waterHysteresis(Key title);

    int typeRegulation() const { return pendingRegulationType(store()); }
    Value<bool> typeIs(std::vector<int> types) const;

    void changeType(int type);
    void answerGrouping(bool grouped);
    void redirectAppointChauffage();
    void rememberCircuits();
    void undoResets();

    Cascade cascade_;
    bool appointActif_;
    bool resistanceTerminaison_;
    bool regroupement_;
    std::optional<Circuits> beforeReset_;  // kept while the heat pump has not been told of a reset
};

}  // namespace kelvio
