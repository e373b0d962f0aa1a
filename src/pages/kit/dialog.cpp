/*
 * Lays out a dialog as a panel with a title, a body and a row of buttons, and paints the panel's
 * background behind them. A derived dialog calls `setDialog` in its constructor, which must come
 * before the first painting because `paint` needs `panel_`.
 */
#include "pages/kit/dialog.h"

#include "widgets/buttons.h"
#include "widgets/label.h"

namespace kelvio {

void Dialog::setDialog(const Text& title, const Controls& body, const std::vector<Choice>& choices) {
    const Length titleSize = &PacThemeSize::titleBarFontSize;
    Controls parts{label(title, {.size = titleSize, .bold = true})->withHeight(titleSize * 1.5)};
    parts.insert(parts.end(), body.begin(), body.end());

    Controls buttons{space()};
    for (const Choice& choice : choices) {
        // The last choice is the highlighted one. It is recognised by its address, so the loop
        // must go by reference and not by copy.
        buttons.push_back(choiceButton(choice.text, &choice == &choices.back(), choice.action)
                              ->withWidth(ofWidth(0.18))
                              ->withHeight(ofHeight(0.1)));
    }
    parts.push_back(row(buttons)->withGap(spacings(2)));

    panel_ =
        column(parts)->withGap(spacings(3))->withMargins(spacings(6), spacings(5))->withWidth(ofWidth(0.7));
    fill(centered(panel_));
    named(title);
}

void Dialog::paint(Canvas& canvas) {
    Screen::paint(canvas);
    canvas.panel(QRect(panel_->mapTo(this, QPoint()), panel_->size()), colors::raised, colors::frame);
}

WarningDialog::WarningDialog(const Context& context, const Text& title, const Text& text, Action acknowledged)
    : Dialog(context) {
    // The dialog closes before the action runs, so a page that the action opens is not the one
    // closed. An empty action is allowed.
    const auto acknowledge = [this, acknowledged = std::move(acknowledged)] {
        close();
        if (acknowledged) acknowledged();
    };
    setDialog(title, {paragraph(text, 5)}, {{"OK"_key, acknowledge}});
}

}  // namespace kelvio
