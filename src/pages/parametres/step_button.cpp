/*
 * Tells a tap from a hold by the state of the press: step() runs heldStep_ while a press lasts,
 * and tap_ when there is no press or no held step.
 */
#include "pages/parametres/step_button.h"

#include <QMouseEvent>

namespace kelvio {

StepButton::StepButton(const char* picture, Key name, Action tap, Action heldStep)
    : PictureButton({.background = picture}, [this] { step(); }),
      tap_(std::move(tap)),
      heldStep_(std::move(heldStep)) {
    if (heldStep_) repeating();
    named(name)->withWidth(&PacThemeSize::validButtonWidth)->withHeight(&PacThemeSize::validButtonHeight);
}

void StepButton::step() {
    // A tap acts only once the press is over.
    if (press_ == Press::None || !heldStep_) return tap_();
    press_ = Press::Repeating;
    heldStep_();
}

void StepButton::mousePressEvent(QMouseEvent* event) {
    // Set before the base class handles the press, so a step fired from there already sees it as
    // down.
    if (event->button() == Qt::LeftButton) press_ = Press::Down;
    PictureButton::mousePressEvent(event);
}

void StepButton::pressCancelled() {
    press_ = Press::None;
    PictureButton::pressCancelled();
}

}  // namespace kelvio
