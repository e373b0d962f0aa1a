#include "widgets/pressable.h"

#include <QKeyEvent>
#include <algorithm>

namespace kelvio {
namespace {

constexpr Millis holdDelay = 500ms;

// Six steps at 200 ms, six at 180 ms, and so on down to 20 ms.
Millis repeatPeriod(int stepsDone) {
    return std::max(200ms - stepsDone / 6 * 20ms, 20ms);
}

}  // namespace

Pressable::Pressable(Action action) : action_(std::move(action)) {
    // A click leaves the focus where it is, in a field that is being typed in for instance.
    if (action_) setFocusPolicy(Qt::TabFocus);
}

Pressable* Pressable::repeating() {
    repeats_ = true;
    return this;
}

void Pressable::paint(Canvas& canvas) {
    paintFace(canvas);
    if (down_) canvas.panel(face(), colors::pressed);
    if (hasFocus()) paintFocusRing(canvas, face());
}

void Pressable::act() {
    action_();
    refreshPage();
}

void Pressable::repeat(int stepsDone) {
    hold_->once(repeatPeriod(stepsDone), [this, stepsDone] {
        repeat(stepsDone + 1);  // first, since the action may hide this control and so end the hold
        act();
    });
}

void Pressable::pressCancelled() {
    hold_.reset();
    held_ = false;
    if (std::exchange(down_, false)) update();
}

void Pressable::mousePressEvent(QMouseEvent* event) {
    Control::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !action_ || !face().contains(event->position())) return;
    down_ = true;
    update();
    if (!repeats_) return;
    hold_.emplace(ui().clock).once(holdDelay, [this] {
        held_ = true;
        repeat(0);
    });
}

void Pressable::mouseMoveEvent(QMouseEvent* event) {
    // A recognised hold belongs to the control until the finger lifts: sliding off it neither ends the
    // repeat nor hands the press to a scrolling list around it.
    if (held_) return;
    Control::mouseMoveEvent(event);
    if (!face().contains(event->position())) pressCancelled();
}

void Pressable::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool tapped = down_ && !held_ && face().contains(event->position());
    pressCancelled();
    Control::mouseReleaseEvent(event);
    if (tapped) act();
}

void Pressable::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (!action_ || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) {
        event->ignore();
    } else if (repeats_ || !event->isAutoRepeat()) {
        act();
    }
}

void Pressable::hideEvent(QHideEvent*) {
    pressCancelled();
}

void Pressable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ActivationChange) pressCancelled();
    Control::changeEvent(event);
}

void paintFocusRing(Canvas& canvas, const QRectF& around) {
    canvas.panel(around, Qt::transparent, colors::focus, std::max(2.0, canvas.theme.spacing / 2));
}

}  // namespace kelvio
