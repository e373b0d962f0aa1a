#pragma once

#include "widgets/buttons.h"

namespace kelvio {

// A "+" or "−" button of the theme's size. With a `heldStep` it repeats that while it is held.
class StepButton final : public PictureButton {
public:
    StepButton(const char* picture, Key name, Action tap, Action heldStep = {});

private:
    void mousePressEvent(QMouseEvent* event) override;
    void pressCancelled() override;

    bool underFinger_ = false;  // a tap acts only once the press is over
};

}  // namespace kelvio
