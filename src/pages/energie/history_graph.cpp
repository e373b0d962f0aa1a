/*
 * Turns samples into the curves and coloured strips of the live history. Both drawings divide
 * their width by the capacity of the ring and not by the number of samples, so a slot keeps its
 * width while the ring is filling.
 */
#include "pages/energie/history_graph.h"

#include "paccom/pac_values.h"
#include "widgets/label.h"

namespace kelvio {
namespace {

constexpr int capacity = S_PARAM_TPS_REEL::slotCount;
constexpr double lineWidth = 2;

// A missing sample, or one outside the scale, is left out, and its neighbours are joined.
QPolygonF pointsOf(const GraphLine& line, const QRectF& plot) {
    QPolygonF points;
    auto age = std::ssize(line.samples);
    for (const int sample : line.samples) {
        // The age falls before the missing sample is skipped, so a gap still takes its slot. Of
        // ten samples the first lies nine slots from the right edge and the last one on it.
        const double x = plot.right() - --age * plot.width() / capacity;
        if (sample == S_PARAM_TPS_REEL::noSample) continue;
        if (const auto level = line.scale.levelOf(sample)) {
            // A level of 0 lies on the bottom edge and 1 on the top edge.
            points << QPointF(x, plot.bottom() - *level * plot.height());
        }
    }
    return points;
}

void paintLines(Canvas& canvas, const std::vector<GraphLine>& lines) {
    for (const GraphLine& line : lines) {
        canvas.setPen(QPen(line.color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Takes off the overhang that the control has around the plot, so the points land on the
        // plot itself.
        canvas.drawPolyline(pointsOf(line, inset(canvas.box, graphOverhang, graphOverhang)));
    }
}

}  // namespace

Control* graphLines(Value<std::vector<GraphLine>> lines) {
    return new Drawing<std::vector<GraphLine>>(std::move(lines), paintLines);
}

Control* statusStrip(Value<LiveHistory::Samples> cells, std::function<QColor(int)> colorOf) {
    const auto paint = [colorOf = std::move(colorOf)](Canvas& canvas, const LiveHistory::Samples& shown) {
        // On whole pixels, or a seam would show between two cells.
        const auto edge = [&canvas](int cell) { return qRound(canvas.box.width() * cell / capacity); };
        for (int cell = 0; cell < std::ssize(shown); ++cell) {
            // Each width is the difference of two rounded edges, so widths may vary: slots of 2.5
            // pixels end at 3, 5 and 8.
            canvas.fillRect(QRectF(edge(cell), 0, edge(cell + 1) - edge(cell), canvas.box.height()),
                            colorOf(shown[cell]));
        }
    };
    return new Drawing<LiveHistory::Samples>(std::move(cells), paint);
}

}  // namespace kelvio
