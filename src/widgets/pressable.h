#pragma once

#include "widgets/control.h"

namespace kelvio {

// A control that acts on a tap, or on Space or Enter. It draws the pressed look and the focus ring over
// whatever paintFace() draws. Without an action it is inert.
class Pressable : public Control {
public:
    explicit Pressable(Action action);

    // Held for half a second, the control repeats its action faster and faster until the finger lifts, even
    // off the control, or until the control leaves the screen.
    Pressable* repeating();

    bool acts() const { return action_ != nullptr; }

protected:
    // The part of the control that shows and reacts.
    virtual QRectF face() const { return rect(); }
    virtual void paintFace(Canvas&) {}

    void paint(Canvas& canvas) final;
    void pressCancelled() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void act();
    void repeat(int stepsDone);

    Action action_;
    bool repeats_ = false;
    bool down_ = false;
    bool held_ = false;
    std::optional<Timer> hold_;
};

void paintFocusRing(Canvas& canvas, const QRectF& around);

}  // namespace kelvio
