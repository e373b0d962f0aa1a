/*
 * Maps temperatures at fixed places to thumbs on a vertical track, and drags or steps back to
 * temperatures. Both kinds of change go through report(), which clamps the value and sends out a
 * changed copy of the curve. The editor's own points stay as they are until a refresh reads the
 * bound value again.
 */
#include "widgets/curve_editors.h"

#include <algorithm>

#include "rules/format.h"

namespace kelvio {
namespace {

constexpr double minX = -20, maxX = 25;
constexpr double coolest = 20;
constexpr double touchRadiusExpansionRatio = 5;
// A dragged point rides this far above the pointer, where it can be seen.
constexpr double fingerClearance = 16;
constexpr QColor curveColor{0x3A, 0xBA, 0xD9};

}  // namespace

CurveEditor::CurveEditor(Text name, Binding<CurvePoints> points, std::vector<double> positions,
                         double hottest)
    : Track(
          Qt::Vertical, [](const PacThemeSize& theme) { return theme.thumbRadius + 4; },
          points.report != nullptr),
      report_(std::move(points.report)),
      positions_(std::move(positions)),
      hottest_(hottest),
      points_(this, std::move(points.value)) {
    named(std::move(name));
    // Runs after the watcher that points_ registered in its constructor, so the spoken values are
    // those of the same refresh.
    described([this] {
        QStringList temperatures;
        for (const double point : *points_) temperatures << fixed(point, 0);
        return temperatures.join(", ");
    });
}

std::vector<QPointF> CurveEditor::thumbs() const {
    const QRectF plot = track();
    std::vector<QPointF> centres;
    // The shorter list decides. Before the first refresh there are no points, and so no thumbs.
    for (std::size_t i = 0; i < std::min(positions_.size(), points_->size()); ++i) {
        // 0 at the top of the scale and 1 at the bottom: with a hottest of 80, a point at 50 gives
        // 30 / 60 = 0.5.
        const double depth = (hottest_ - (*points_)[i]) / (hottest_ - coolest);
        centres.emplace_back(pointAt((positions_[i] - minX) / (maxX - minX)).x(),
                             plot.top() + depth * plot.height() + 1);
    }
    return centres;
}

// Each point owns a column of the chart, whatever its height; where two overlap, the left one wins.
std::optional<int> CurveEditor::pressedAt(QPointF position) {
    const std::vector<QPointF> centres = thumbs();
    for (int i = 0; i < std::ssize(centres); ++i) {
        // The column is off centre, to the left for the first point and to the right for the
        // others. With a radius of 10 it spans 60 pixels on that side and 40 on the other.
        const double middle = centres[i].x() + (i == 0 ? -radius() : radius());
        if (std::abs(position.x() - middle) <= radius() * touchRadiusExpansionRatio) return i;
    }
    return std::nullopt;
}

void CurveEditor::draggedTo(int thumb, QPointF position) {
    const QRectF plot = track();
    // Reverses the depth of thumbs(), less the clearance: on a plot 300 high, a pointer 166 below
    // the top gives 150 / 300 = 0.5. The floor of 1 avoids dividing by zero on a track without
    // height.
    const double depth = (position.y() - plot.top() - fingerClearance) / std::max(plot.height(), 1.0);
    report(thumb, hottest_ - depth * (hottest_ - coolest));
}

void CurveEditor::stepped(int thumb, int direction) {
    // One step is one degree; at either end of the scale the clamp in report() holds the value.
    report(thumb, points_->at(thumb) + direction);
}

void CurveEditor::report(int thumb, double temperature) {
    CurvePoints points = *points_;
    points.at(thumb) = std::clamp(temperature, coolest, hottest_);
    report_(std::move(points));
}

void CurveEditor::paint(Canvas& canvas) {
    paintThumbs(canvas, colors::frame);
    const std::vector<QPointF> centres = thumbs();
    canvas.setPen(QPen(curveColor, 2));
    canvas.drawPolyline(centres.data(), static_cast<int>(centres.size()));
}

LoiDEau::LoiDEau(Text name, Binding<CurvePoints> points)
    : CurveEditor(std::move(name), std::move(points), {-20, -15, -10, 0, 10, 24.95}, 80) {}

ChauffeDalle::ChauffeDalle(Text name, Binding<CurvePoints> points)
    : CurveEditor(std::move(name), std::move(points), {-20, -15, -10, -5, 0, 5, 10, 15, 20, 25}, 50) {}

}  // namespace kelvio
