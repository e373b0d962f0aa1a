#pragma once

#include "widgets/control.h"

class QBoxLayout;

namespace kelvio {

// Null entries are skipped, so `condition ? control : nullptr` leaves a control out for good.
using Controls = std::vector<Control*>;

// Controls side by side or one above the other, one spacing apart. Fixed controls get their size and the
// others share the rest by weight. A box of fixed controls is itself fixed.
class Box : public Control {
public:
    Box(Qt::Orientation axis, const Controls& controls);

    Box* withGap(Length gap);
    Box* withMargins(Length horizontal, Length vertical);
    // Where controls that are fixed across the axis stand; the middle by default.
    Box* aligned(Qt::Alignment alignment);

protected:
    // For a subclass whose parts need `this`.
    explicit Box(Qt::Orientation axis);
    void setControls(const Controls& controls);

    void refreshed() override;

private:
    Qt::Orientation axis_;
    QBoxLayout* layout_;
    Length gap_ = spacings();
    Length horizontalMargin_, verticalMargin_;
};

Box* row(const Controls& controls);
Box* column(const Controls& controls);

// Empty room in a box: a share of what is left, or a fixed length along the box.
Control* space(int weight = 1);
Control* gap(Length length);

// In the middle of the room, or with a margin all round.
Control* centered(Control* control);
Control* padded(Control* control, Length margin = spacings());

// Shows the control only while the condition holds. One that comes back starts from the page's value.
Control* when(Value<bool> condition, Control* control);
// As when(), but the control's place stays empty.
Control* keepingPlace(Value<bool> condition, Control* control);
// Shows the control that `make` gives for the current value of `key`. Each is made when its value first comes
// and kept for its return, so a table whose lists change their items builds only the lists that it shows.
Control* oneFor(Value<int> key, std::function<Control*(int)> make);

// Controls at given places, later ones over earlier ones. The design grid is stretched over the whole board.
class Board : public Control {
public:
    using Placement = std::function<QRectF(const QRectF& board)>;

    explicit Board(QSizeF grid = {480, 272}) : grid_(grid) {}

    Board* place(const QRectF& onGrid, Control* control);
    // The control reaches beyond its place on every side.
    Board* place(const QRectF& onGrid, Length overhang, Control* control);
    // For a place that depends on more than the grid. It is worked out again at every refresh.
    Board* place(Placement placement, Control* control);
    Board* fill(Control* control);

    // From the grid to pixels.
    QRectF map(const QRectF& onGrid) const;

protected:
    void refreshed() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSizeF grid_;
    std::vector<std::pair<Placement, Control*>> placed_;
};

// Runs the action when a horizontal drag over the content ends faster than 20 pixels per second.
Control* swipeArea(Control* content, Action action);

}  // namespace kelvio
