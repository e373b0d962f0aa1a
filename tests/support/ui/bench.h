#pragma once

#include "support/ui/user.h"

namespace kelvio {

// One control in a 768 × 432 window of its own, without the rest of the program.
class Bench final : public User {
public:
    explicit Bench(Control* control);
    ~Bench() override;

    QWidget& window() override;
    ManualClock& clock() override { return clock_; }
    Ui& ui() override { return ui_; }
    Translations& translations() override { return translations_; }
    const PacThemeSize& theme() const { return theme_; }

    // What the once-a-second update does to a page.
    Bench& update();

private:
    class Window;

    ManualClock clock_;
    PacThemeSize theme_;
    Translations translations_;
    Ui ui_{clock_, theme_, translations_};
    std::unique_ptr<Window> window_;
};

}  // namespace kelvio
