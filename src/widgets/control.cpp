/*
 * Refreshes run from the outermost control down. A control takes its surroundings, updates its
 * fixed size, tests its conditions, runs its watchers and then refreshes the controls inside it.
 * Painting and new presses are ignored until surroundings have been set. A press opens a drag
 * record, the moves look for a control to take it, and the release passes that control the final
 * speed.
 */
#include "widgets/control.h"

#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <deque>

namespace kelvio {
namespace {

constexpr double dragThreshold = 18;   // pixels that a tap may wander
constexpr Millis speedWindow = 100ms;  // the speed of a drag is that of its last moments

}  // namespace

// Exists from a left press to its release. Positions are global, so distances stay right even when
// the drag moves the widget under the pointer.
struct Control::Drag {
    struct Sample {
        Millis time;
        QPointF position;
    };

    QPointF origin;
    std::deque<Sample> recent;
    QPointer<Control> taker;
    Qt::Orientation axis{};

    double along(QPointF movement) const { return axis == Qt::Horizontal ? movement.x() : movement.y(); }

    void note(Millis time, QPointF position) {
        // Adding first keeps the queue from running empty: the new sample is zero old, so the loop
        // stops there at the latest.
        recent.push_back({time, position});
        while (time - recent.front().time > speedWindow) recent.pop_front();
    }

    double speed() const {
        // At least 1 ms, since a single sample spans no time and would divide by zero. 30 pixels
        // in 60 ms give 500 pixels per second.
        const Millis elapsed = std::max(recent.back().time - recent.front().time, 1ms);
        return along(recent.back().position - recent.front().position) * 1000 / elapsed.count();
    }
};

Control::Control() {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
}

void Control::refresh() {
    if (ui_) refresh(*ui_, false);
}

// `returning` says that a control around this one has just come back, so appeared() runs here even
// if this control's own conditions did not change.
void Control::refresh(const Ui& ui, bool returning) {
    ui_ = &ui;
    if (const QSize size(qRound(width_(ui.theme)), qRound(height_(ui.theme))); size != fixedSize_) {
        fixedSize_ = size;
        updateGeometry();
    }

    // Stops at the first condition that fails, so an inner one is not evaluated unless the outer
    // ones hold.
    const bool present = std::ranges::all_of(conditions_, [](const auto& holds) { return holds(); });
    // Before the first refresh present_ is empty and differs from both answers, so that refresh
    // always counts as a change.
    const bool changed = present != present_;
    present_ = present;
    if (!present) {
        if (changed) hide();
        return;
    }

    if (changed || returning) appeared();
    bool stale = false;
    // `|=` runs every watcher. A short-circuiting `||` would leave the later ones with old values.
    for (const auto& watcher : watchers_) stale |= watcher();
    if (stale) update();
    refreshed();
    refreshInside(*this, ui, changed || returning);
    // Shown last, once its values and those inside are current. A control without conditions is
    // left to Qt, which shows it with its parent.
    if (changed && !conditions_.empty()) show();
}

void Control::refreshInside(QWidget& widget, const Ui& ui, bool returning) {
    // Loops over a copy of the list, because a refresh may add or remove children.
    for (QObject* child : QObjectList(widget.children())) {
        if (auto* control = dynamic_cast<Control*>(child)) {
            control->refresh(ui, returning);
        } else if (child->isWidgetType()) {
            // A plain widget has nothing to refresh itself, but controls may sit deeper inside it.
            refreshInside(*static_cast<QWidget*>(child), ui, returning);
        }
    }
}

void Control::refreshPage() {
    Control* outermost = this;
    for (QWidget* widget = this; widget; widget = widget->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(widget)) outermost = control;
    }
    if (outermost->isVisible()) outermost->refresh();
}

Control* Control::withWidth(Length width) {
    // The new length takes effect at the next refresh. Whether there is one is recorded in the
    // size policy, where isFixed() reads it.
    width_ = std::move(width);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(width_ ? QSizePolicy::Fixed : QSizePolicy::Ignored);
    setSizePolicy(policy);
    return this;
}

Control* Control::withHeight(Length height) {
    height_ = std::move(height);
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(height_ ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    setSizePolicy(policy);
    return this;
}

Control* Control::withWeight(int weight) {
    weight_ = weight;
    return this;
}

bool Control::isFixed(Qt::Orientation axis) const {
    return (axis == Qt::Horizontal ? sizePolicy().horizontalPolicy() : sizePolicy().verticalPolicy()) ==
           QSizePolicy::Fixed;
}

Control* Control::shownWhile(Value<bool> condition) {
    // The condition added last is the outer one: it guards those before it.
    conditions_.insert(conditions_.begin(), std::move(condition));
    return this;
}

Control* Control::named(Text name) {
    // Returns false because the name is not painted and needs no repaint.
    watch([this, name = std::move(name)] {
        if (const QString now = resolve(name); now != accessibleName()) setAccessibleName(now);
        return false;
    });
    return this;
}

Control* Control::described(Text value) {
    watch([this, value = std::move(value)] {
        if (const QString now = resolve(value); now != accessibleDescription()) setAccessibleDescription(now);
        return false;
    });
    return this;
}

QSize Control::withFixedSizes(QSize natural) const {
    // Qt's natural hint is -1 where a widget has no layout, hence the floor of 0.
    return {width_ ? fixedSize_.width() : std::max(natural.width(), 0),
            height_ ? fixedSize_.height() : std::max(natural.height(), 0)};
}

void Control::paintEvent(QPaintEvent* event) {
    if (!ui_) return;
    Canvas canvas(this, event->rect(), ui_->theme, ui_->inspector);
    paint(canvas);
}

void Control::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !ui_) return;
    drag_ = std::make_shared<Drag>(Drag{.origin = event->globalPosition()});
    drag_->note(ui_->clock.now(), drag_->origin);
}

void Control::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_) return;
    // Read before the new sample is added, so this is the previous position. Until a control takes
    // the drag, the origin replaces it: moves of 10 and then 20 pixels from the press deliver 20
    // at once, and a further 5 then deliver 5.
    QPointF from = drag_->recent.back().position;
    drag_->note(ui_->clock.now(), event->globalPosition());

    if (!drag_->taker) {
        from = drag_->origin;
        const QPointF travel = event->globalPosition() - from;
        drag_->axis = std::abs(travel.x()) > std::abs(travel.y()) ? Qt::Horizontal : Qt::Vertical;
        if (std::abs(drag_->along(travel)) < dragThreshold) return;
        for (QWidget* widget = this; widget && !drag_->taker; widget = widget->parentWidget()) {
            auto* control = dynamic_cast<Control*>(widget);
            if (control && control->takesDrag(drag_->axis)) drag_->taker = control;
        }
        if (!drag_->taker) return;
        pressCancelled();
    }
    drag_->taker->dragged(drag_->along(event->globalPosition() - from));
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Cleared before dragEnded() runs, while the local pointer keeps the record alive for the
    // call.
    const std::shared_ptr<Drag> drag = std::exchange(drag_, nullptr);
    if (!drag || !drag->taker) return;
    // A pointer that rested for over 100 ms leaves this sample alone in the window, which makes
    // the speed 0.
    drag->note(ui_->clock.now(), event->globalPosition());
    drag->taker->dragEnded(drag->speed());
}

}  // namespace kelvio
