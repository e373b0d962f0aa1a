#pragma once

#include "pages/kit/yes_no_page.h"
#include "rules/energy.h"

namespace kelvio {

// The counters of the consumed or the produced energy, over one of three spans.
class CumulPage final : public Page {
public:
    CumulPage(const Context& context, bool consumed);

private:
    EnergyCounters counters() const;
    Board* chart();

    bool consumed_;
    int span_ = EnergySpan::SinceCommissioning;
};

// Restarts the partial counters, of consumed and of produced energy alike.
class RAZCumulPage final : public YesNoPage {
public:
    explicit RAZCumulPage(const Context& context);
};

}  // namespace kelvio
