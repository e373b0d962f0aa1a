/*
 * Gives sliders their geometry, the painting of thumbs and the handling of input. A subclass says
 * where its thumbs are and what a press, a drag or a step does; this base keeps which thumb is
 * current and whether it is gripped. A press for which pressedAt returns a thumb sets the grip,
 * and movement beyond a small slack makes it a drag. letGo ends it on release, or when the
 * widget's enabled state or the window's activation changes.
 */
#include "widgets/track.h"

#include <QKeyEvent>
#include <algorithm>

#include "style/font.h"

namespace kelvio {
namespace {

constexpr double touchRadiusExpansionRatio = 3.33;
constexpr double barHeight = 10;
constexpr double clickSlack = 2;  // pixels that a click may slip without becoming a drag

int keyDirection(int key, Qt::Orientation axis) {
    if (axis == Qt::Horizontal) return (key == Qt::Key_Right) - (key == Qt::Key_Left);
    return (key == Qt::Key_Up) - (key == Qt::Key_Down);
}

}  // namespace

void PacCustomThumbShape::paint(Canvas& canvas, QPointF centre) const {
    canvas.setPen(QPen(Qt::white, 1.5));
    canvas.setBrush(color);
    canvas.drawEllipse(centre, thumbRadius, thumbRadius);
}

Track::Track(Qt::Orientation axis, Length overhang, bool interactive)
    : axis_(axis), overhang_(std::move(overhang)), interactive_(interactive) {
    if (interactive_) setFocusPolicy(Qt::TabFocus);
}

QRectF Track::track() const {
    const double overhang = overhang_(theme());
    return inset(rect(), overhang, overhang);
}

QPointF Track::pointAt(double fraction) const {
    const QRectF area = track();
    return {area.left() + fraction * area.width(), area.center().y()};
}

// The inverse of pointAt, clamped to the ends: on a track from 40 to 240, x = 90 gives 0.25. The
// width of at least 1 guards the division while the widget is no wider than its overhangs.
double Track::fractionAt(QPointF position) const {
    const QRectF area = track();
    return std::clamp((position.x() - area.left()) / std::max(area.width(), 1.0), 0.0, 1.0);
}

// With a radius of 12 the reach is about 40, and a lean of -1 around x = 100 spans 48 to 128,
// further to the left than to the right.
QRectF Track::touchSquare(QPointF thumb, int lean) const {
    const double reach = radius() * touchRadiusExpansionRatio;
    return {thumb.x() + lean * radius() - reach, thumb.y() - reach, 2 * reach, 2 * reach};
}

QRectF Track::bar(double from, double to) const {
    return inset(QRectF(pointAt(from), pointAt(to)), 0, -barHeight / 2);
}

void Track::paintThumbs(Canvas& canvas, const QColor& color) const {
    const std::vector<QPointF> centres = thumbs();
    for (const QPointF centre : centres) PacCustomThumbShape{radius(), color}.paint(canvas, centre);
    // The subclass decides how many thumbs there are, so current_ may lie beyond the last one.
    if (current_ >= std::ssize(centres)) return;

    if (grip_) PacCustomThumbShape{radius(), colors::pressed}.paint(canvas, centres[current_]);
    if (hasFocus()) {
        canvas.setPen(QPen(colors::focus, 2));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawEllipse(centres[current_], radius() + 2, radius() + 2);
    }
}

void Track::paintValue(Canvas& canvas, QPointF centre, const QString& text) const {
    const int size = std::max(qRound(1.5 * radius()), 1);
    QRectF area(0, 0, QFontMetricsF(screenFont(size, false)).horizontalAdvance(text) + 2, size);
    area.moveCenter(centre);
    // In a width of 300, a text 50 wide centred at 290 moves from 265 to 250. The outer max wins,
    // so a text wider than the widget starts at its left edge.
    area.moveLeft(std::max(std::min(area.left(), width() - area.width()), 0.0));
    canvas.text(area, text, {.size = static_cast<double>(size)});
}

void Track::mousePressEvent(QMouseEvent* event) {
    if (!interactive_ || event->button() != Qt::LeftButton) return Control::mousePressEvent(event);
    if (const std::optional<int> thumb = pressedAt(event->position())) {
        current_ = *thumb;
        grip_ = Grip{event->position()};
        update();
    } else {
        Control::mousePressEvent(event);  // the list around may still be scrolled from here
    }
    // Needed without a grip too, because pressedAt may have reported a value.
    refreshPage();
}

void Track::mouseMoveEvent(QMouseEvent* event) {
    if (!grip_) return Control::mouseMoveEvent(event);
    const QPointF travel = event->position() - grip_->origin;
    // Once set, `moving` stays set, so a drag that comes back to its origin still moves the thumb.
    grip_->moving |= std::abs(axis_ == Qt::Horizontal ? travel.x() : travel.y()) > clickSlack;
    if (!grip_->moving) return;
    draggedTo(current_, event->position());
    refreshPage();
}

void Track::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) letGo();
    Control::mouseReleaseEvent(event);
}

void Track::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(thumbs().size());
    const int step = keyDirection(event->key(), axis_);
    // The keys across the axis choose the thumb: on a horizontal track Up goes to the next and
    // Down to the one before. This waits while a thumb is gripped, as the drag moves whichever is
    // current.
    const int choice = keyDirection(event->key(), axis_ == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
    if (step != 0 && current_ < count) {
        stepped(current_, step);
        refreshPage();
    } else if (choice != 0 && count > 1 && !grip_) {
        current_ = std::clamp(current_ + choice, 0, count - 1);
        update();
    } else {
        event->ignore();
    }
}

// Under a dialog, or in a window that has lost the mouse, the release never comes.
void Track::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ActivationChange) letGo();
    Control::changeEvent(event);
}

void Track::letGo() {
    // Repaints only if a thumb was held, to clear its pressed colour.
    if (std::exchange(grip_, std::nullopt)) update();
}

}  // namespace kelvio
