#pragma once

#include "pages/energie/history_graph.h"
#include "pages/kit/page.h"

namespace kelvio {

// The temperatures and states of the last sixty minutes. The graph stands still: it takes the samples at
// opening, at a change of view and after a reset.
class HistoriquePage final : public Page {
public:
    explicit HistoriquePage(const Context& context);

private:
    void addCurves(Board& chart);
    void addLegends(Board& chart);
    void addStrips(Board& chart);

    TemperatureScale leftScale() const { return waterView_ ? history_.waterScale : history_.roomScale; }
    std::vector<GraphLine> lines() const;
    std::pair<QString, QString> leftPictograms() const;
    void switchView();
    void reset();

    bool waterView_ = false;
    LiveHistory history_;
};

}  // namespace kelvio
