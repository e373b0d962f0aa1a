#pragma once

#include "pages/kit/page.h"
#include "rules/pump_down.h"

namespace kelvio {

// Drives a pump-down for as long as it is in view.
class PumpDownPage final : public Page {
public:
    // Only the technician's choices are reported, not the procedure's own progress.
    PumpDownPage(const Context& context, PumpDownStep step, Report<PumpDownStep> onStepChanged);

private:
    void takeTurn(bool chosen);

    PumpDownStep step_;
    PumpDownStep shownStep_;  // the one that the last turn started from
    bool started_;
};

}  // namespace kelvio
