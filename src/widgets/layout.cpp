/*
 * Arranges controls in two ways. A Box hands its controls to a Qt box layout, while a Board calls
 * a placement function for each control and sets the geometry itself. Gaps, margins and overhangs
 * are kept as functions of the theme and become pixels in refreshed(), so a change of theme takes
 * effect at the next refresh. Controls arrive as plain pointers and become Qt children of the box
 * or board that takes them.
 */
#include "widgets/layout.h"

#include <QBoxLayout>
#include <set>

namespace kelvio {
namespace {

// Takes room along its box only.
class Space final : public Control {
public:
    explicit Space(Length length = {}) : length_(std::move(length)) {}

    // A space learns its axis only from the box that takes it, so setControls() calls this before
    // it asks isFixed(). The length across the box is 0 and adds no thickness.
    void lieAlong(Qt::Orientation axis) {
        withWidth(axis == Qt::Horizontal ? length_ : 0.0);
        withHeight(axis == Qt::Vertical ? length_ : 0.0);
    }

private:
    Length length_;
};

class SwipeArea final : public Box {
public:
    SwipeArea(Control* content, Action action) : Box(Qt::Vertical, {content}), action_(std::move(action)) {}

private:
    bool takesDrag(Qt::Orientation axis) const override { return axis == Qt::Horizontal; }
    void dragEnded(double speed) override {
        if (std::abs(speed) > 20) action_();
    }

    Action action_;
};

// Adds a control for each new key and keeps the earlier ones, each behind its own condition, since
// setControls() appends. For the keys 3, 5, 3 make_ runs twice: the second 3 is already in made_,
// and the control made for it shows again.
class OneFor final : public Box {
public:
    OneFor(Value<int> key, std::function<Control*(int)> make)
        : Box(Qt::Vertical), key_(std::move(key)), make_(std::move(make)) {
        withGap(0);
    }

private:
    // Before the controls inside are refreshed, so a new one is refreshed at once.
    void refreshed() override {
        Box::refreshed();
        const int now = key_();
        if (!made_.insert(now).second) return;
        setControls({when([this, now] { return key_() == now; }, make_(now))});
    }

    Value<int> key_;
    std::function<Control*(int)> make_;
    std::set<int> made_;
};

}  // namespace

Box::Box(Qt::Orientation axis)
    : axis_(axis),
      layout_(
          new QBoxLayout(axis == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this)) {
    layout_->setContentsMargins({});
    layout_->setSizeConstraint(QLayout::SetNoConstraint);
}

Box::Box(Qt::Orientation axis, const Controls& controls) : Box(axis) {
    setControls(controls);
}

void Box::setControls(const Controls& controls) {
    bool fixedWidth = true;
    bool fixedHeight = true;
    for (Control* control : controls) {
        if (!control) continue;
        if (auto* room = dynamic_cast<Space*>(control)) room->lieAlong(axis_);
        fixedWidth &= control->isFixed(Qt::Horizontal);
        fixedHeight &= control->isFixed(Qt::Vertical);
        layout_->addWidget(control, control->isFixed(axis_) ? 0 : control->weight());
    }
    aligned(Qt::AlignCenter);
    // Both flags start out true, so without this return a box that got no controls would be marked
    // as fixed in both directions.
    if (layout_->count() == 0) return;

    QSizePolicy policy = sizePolicy();
    if (fixedWidth) policy.setHorizontalPolicy(QSizePolicy::Fixed);
    if (fixedHeight) policy.setVerticalPolicy(QSizePolicy::Fixed);
    setSizePolicy(policy);
}

Box* Box::withGap(Length gap) {
    gap_ = std::move(gap);
    return this;
}

Box* Box::withMargins(Length horizontal, Length vertical) {
    horizontalMargin_ = std::move(horizontal);
    verticalMargin_ = std::move(vertical);
    return this;
}

Box* Box::aligned(Qt::Alignment alignment) {
    const bool isRow = axis_ == Qt::Horizontal;
    for (int i = 0; i < layout_->count(); ++i) {
        QLayoutItem* item = layout_->itemAt(i);
        // A control that is not fixed across the box gets no alignment, because Qt would then hold
        // it to its size hint instead of stretching it.
        if (!static_cast<Control*>(item->widget())->isFixed(isRow ? Qt::Vertical : Qt::Horizontal)) continue;
        // In a row, AlignCenter is cut down to AlignVCenter; places along the box come from the
        // weights.
        item->setAlignment(alignment & (isRow ? Qt::AlignVertical_Mask : Qt::AlignHorizontal_Mask));
    }
    return this;
}

void Box::refreshed() {
    const int horizontal = qRound(horizontalMargin_(theme()));
    const int vertical = qRound(verticalMargin_(theme()));
    const QMargins margins(horizontal, vertical, horizontal, vertical);
    if (margins != layout_->contentsMargins()) layout_->setContentsMargins(margins);
    if (const int gap = qRound(gap_(theme())); gap != layout_->spacing()) layout_->setSpacing(gap);
}

Box* row(const Controls& controls) {
    return new Box(Qt::Horizontal, controls);
}

Box* column(const Controls& controls) {
    return new Box(Qt::Vertical, controls);
}

Control* space(int weight) {
    return (new Space)->withWeight(weight);
}

Control* gap(Length length) {
    return new Space(std::move(length));
}

// Where the control is not fixed it gets no spaces and fills the room. A fixed width of 100 in a
// room of 300 leaves 100 on either side, as both spaces weigh 1.
Control* centered(Control* control) {
    Control* across =
        control->isFixed(Qt::Horizontal) ? row({space(), control, space()})->withGap(0) : control;
    return control->isFixed(Qt::Vertical) ? column({space(), across, space()})->withGap(0) : across;
}

Control* padded(Control* control, Length margin) {
    return column({control})->withMargins(margin, margin);
}

Control* when(Value<bool> condition, Control* control) {
    return control->shownWhile(std::move(condition));
}

Control* keepingPlace(Value<bool> condition, Control* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    return when(std::move(condition), control);
}

Control* oneFor(Value<int> key, std::function<Control*(int)> make) {
    return new OneFor(std::move(key), std::move(make));
}

Board* Board::place(const QRectF& onGrid, Control* control) {
    return place([this, onGrid](const QRectF&) { return map(onGrid); }, control);
}

Board* Board::place(const QRectF& onGrid, Length overhang, Control* control) {
    const auto placement = [this, onGrid, overhang = std::move(overhang)](const QRectF&) {
        return inset(map(onGrid), -overhang(theme()), -overhang(theme()));
    };
    return place(placement, control);
}

// The board owns the control as its Qt parent; placed_ only points to it. Qt stacks a new child
// above its siblings, which gives the drawing order.
Board* Board::place(Placement placement, Control* control) {
    control->setParent(this);
    placed_.emplace_back(std::move(placement), control);
    return this;
}

Board* Board::fill(Control* control) {
    return place([](const QRectF& board) { return board; }, control);
}

// Each axis has its own factor. On a board of 960 by 816 a grid of 480 by 272 is scaled by 2 and
// 3, so (10, 10, 50, 20) becomes (20, 30, 100, 60).
QRectF Board::map(const QRectF& onGrid) const {
    return QTransform::fromScale(width() / grid_.width(), height() / grid_.height()).mapRect(onGrid);
}

void Board::refreshed() {
    for (const auto& [placement, control] : placed_) {
        const QRect place = placement(rect()).toRect();
        // A placement can come out with a negative size; it is raised to 0, so -3 by 20 becomes 0
        // by 20.
        control->setGeometry({place.topLeft(), place.size().expandedTo({0, 0})});
    }
}

void Board::resizeEvent(QResizeEvent*) {
    // The qualified call moves the placed controls without running a subclass's override.
    if (hasUi()) Board::refreshed();
}

Control* swipeArea(Control* content, Action action) {
    return new SwipeArea(content, std::move(action));
}

}  // namespace kelvio
