#pragma once

#include "pages/kit/screen.h"

namespace kelvio {

// A panel in the middle of the window, over the dimmed page. A tap outside it does nothing.
class Dialog : public Screen {
public:
    using Screen::Screen;

protected:
    struct Choice {
        Text text;
        Action action;  // closes the dialog itself
    };

    // The body's controls need fixed heights.
    void setDialog(const Text& title, const Controls& body, const std::vector<Choice>& choices);

    bool isOverlay() const override { return true; }
    void paint(Canvas& canvas) override;

private:
    Control* panel_ = nullptr;
};

class WarningDialog final : public Dialog {
public:
    WarningDialog(const Context& context, const Text& title, const Text& text, Action acknowledged);
};

}  // namespace kelvio
