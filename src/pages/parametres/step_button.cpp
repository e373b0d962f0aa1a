#include "pages/parametres/step_button.h"

#include <QMouseEvent>

namespace kelvio {

StepButton::StepButton(const char* picture, Key name, Action tap, Action heldStep)
    : PictureButton({.background = picture}, [this, tap = std::move(tap), heldStep] {
          underFinger_&& heldStep ? heldStep() : tap();
      }) {
    if (heldStep) repeating();
    named(name)->withWidth(&PacThemeSize::validButtonWidth)->withHeight(&PacThemeSize::validButtonHeight);
}

void StepButton::mousePressEvent(QMouseEvent* event) {
    underFinger_ |= event->button() == Qt::LeftButton;
    PictureButton::mousePressEvent(event);
}

void StepButton::pressCancelled() {
    underFinger_ = false;
    PictureButton::pressCancelled();
}

}  // namespace kelvio
