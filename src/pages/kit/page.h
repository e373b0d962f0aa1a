#pragma once

#include "pages/kit/entry_box.h"
#include "pages/kit/screen.h"

namespace kelvio {

// A screen with the top bar and the title bar. It shows nothing unless the heat pump is connected.
class Page : public Screen {
public:
    struct Bars {
        bool navigation = true;  // the home and back buttons
        int pageNumber = 0;      // 1 or 2 on the two main pages
    };

    Page(const Context& context, const Text& title);
    Page(const Context& context, const Text& title, Bars bars);

protected:
    // What fills the page below the bars and above the validate button.
    void setContent(Control* content);
    // What fills the whole window, behind the bars: a chart or a diagram on the 480 × 272 grid.
    void setBackdrop(Control* backdrop);
    // What stands at the left of the validate button.
    void setFooter(Control* footer);
    // Shown in place of the whole page, bars included, while the condition holds.
    void showInstead(Value<bool> condition, Control* substitute);

    // Adds the validate button, or gives it another action.
    void onValidate(Action action, Value<bool> shown = true);
    // Runs before the back or the home button navigates; not when the page closes in any other way.
    void onLeave(Action action) { onLeave_ = std::move(action); }
    // A tap on the page indicator.
    void onSwitchPage(Action action) { onSwitchPage_ = std::move(action); }

    // An entry box that has the keyboard. On the desktop it adds the validate button, which submits it too.
    EntryBox* entry(EntryOptions options, Report<QString> submit);

    void goBack() override;

private:
    void goHome();
    void openAlarms();
    QRectF belowBars(const QRectF& page) const;
    QRectF validateArea(const QRectF& page) const;

    Bars bars_;
    Board* body_;
    Value<bool> replaced_ = false;
    bool hasFooter_ = false;
    Action onValidate_, onLeave_, onSwitchPage_;
};

// Two equal columns, level at the top. They stand in the middle of the page, and scroll if they are higher.
Control* columns(const Controls& left, const Controls& right);

// One column, half as wide as the page, in its middle.
Control* middleColumn(const Controls& controls);

// Half as wide as its room, and centred in it.
Control* halfWidth(Control* control);

// An empty place as high as a button or a one-row selector.
Control* emptyRow();

}  // namespace kelvio
