#pragma once

#include "widgets/buttons.h"

namespace kelvio {

// A "+" or "−" button of the theme's size. With a `heldStep` it repeats that until it is released.
class StepButton final : public PictureButton {
public:
    StepButton(const char* picture, Key name, Action tap, Action heldStep = {});

private:
    enum class Press { None, Down, Repeating };

    void step();
    void mousePressEvent(QMouseEvent* event) override;
    void pressCancelled() override;

    Action tap_, heldStep_;
    Press press_ = Press::None;
};

}  // namespace kelvio
