#pragma once

#include "widgets/control.h"

namespace kelvio {

// A short message along the foot of its parent. It lets presses through.
class FootMessage final : public Control {
public:
    FootMessage(QWidget* parent, const Ui& ui);

    void showFor(const Text& text, Millis duration);

private:
    void refreshed() override;
    void paint(Canvas& canvas) override;

    Text text_;
    Shown<QString> shown_;
    Timer end_;
};

}  // namespace kelvio
