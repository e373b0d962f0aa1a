#pragma once

#include "rules/live_history.h"
#include "widgets/control.h"

// The drawings of the live history. Each fills its room, with the newest sample at the right edge.
namespace kelvio {

struct GraphLine {
    QColor color;
    LiveHistory::Samples samples;
    TemperatureScale scale;

    bool operator==(const GraphLine&) const = default;
};

// Later lines lie over earlier ones. The plot is the control less `graphOverhang` on every side.
Control* graphLines(Value<std::vector<GraphLine>> lines);
inline constexpr double graphOverhang = 2;  // pixels, so that a line on an edge keeps its width

// One cell for each slot of the ring, coloured by what it holds.
Control* statusStrip(Value<LiveHistory::Samples> cells, std::function<QColor(int)> colorOf);

}  // namespace kelvio
