/*
 * Puts one control in a bare themed window that the User helpers can drive, with resizes and
 * language changes passed on as refreshes.
 */
#include "support/ui/bench.h"

#include "widgets/layout.h"

namespace kelvio {

class Bench::Window final : public Box {
public:
    Window(Control* control, const Ui& ui, PacThemeSize& theme)
        : Box(Qt::Vertical, {control}), theme_(theme) {
        setUi(ui);
        setFocusPolicy(Qt::ClickFocus);
        setFocus();
    }

private:
    // The theme takes the new size before the refresh, or the control would refresh against sizes
    // for the old one.
    void resizeEvent(QResizeEvent*) override {
        theme_.processSize(size());
        refresh();
    }
    void paint(Canvas& canvas) override { canvas.fillRect(canvas.box, colors::page); }

    PacThemeSize& theme_;
};

Bench::Bench(Control* control) : window_(std::make_unique<Window>(control, ui_, theme_)) {
    QObject::connect(&translations_, &Translations::changed, window_.get(), [this] { window_->refresh(); });
    showWindow({768, 432});
}

Bench::~Bench() = default;

QWidget& Bench::window() {
    return *window_;
}

Bench& Bench::update() {
    window_->refresh();
    settle();
    return *this;
}

}  // namespace kelvio
