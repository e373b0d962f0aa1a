/*
 * Combines a text field with an optional character count and, on the embedded screen, a keyboard
 * below. There the field is read-only and the keys change its text through `setText`; on the
 * desktop the user types into it directly. Either way the field holds the only copy of the text.
 */
#include "pages/kit/entry_box.h"

#include <algorithm>

#include "rules/format.h"
#include "widgets/keyboards.h"
#include "widgets/label.h"

namespace kelvio {
namespace {

// The theme widens the box only in a large desktop window, but its text grows with every window.
double entryWidth(const PacThemeSize& theme) {
    // With a long side of 1000 the box is at least 300 wide, even if the theme asks for less.
    return std::max(theme.textFormFieldContainerWidth, theme.longSide * 0.3);
}

}  // namespace

EntryBox::EntryBox(bool embedded, EntryOptions options, const Report<QString>& submit)
    : Box(Qt::Vertical),
      field_(new TextField({
          .hint = options.hint,
          .initial = options.initial,
          .maxLength = options.maxLength,
          .masked = options.masked,
          .readOnly = embedded,
          .inputHints = options.keys == EntryOptions::Keys::Digits ? Qt::ImhPreferNumbers : Qt::ImhNone,
          .submitted = options.entered ? options.entered : submit,
      })) {
    field_->withHeight(&PacThemeSize::textFormFieldContainerHeight);
    const Length countSize = Length(&PacThemeSize::textFormFieldFontSize) * 0.8;
    // The limit is copied because `options` ends with the constructor, while the count is worked
    // out again later.
    const auto count = [this, limit = options.maxLength] {
        return decimal(text().size()) + '/' + decimal(limit);
    };
    // A limit of 0 means that there is nothing to count against, so the counter is left out.
    Control* counter = options.maxLength == 0
                           ? nullptr
                           : label(count, {.size = countSize, .color = colors::hint, .align = Qt::AlignRight})
                                 ->withHeight(countSize * 1.3);

    setControls({space(), column({field_, counter})->withWidth(&entryWidth), space(),
                 embedded ? keyboard(options.keys, submit) : nullptr});
    withWidth({});
}

Control* EntryBox::keyboard(EntryOptions::Keys keys, const Report<QString>& submit) {
    const auto append = [this](const QString& key) {
        setText(text() + key);
    };  // the field enforces the limit
    // On an empty text nothing is cut; otherwise the last character goes, so "12" becomes "1".
    const auto erase = [this] { setText(text().chopped(text().isEmpty() ? 0 : 1)); };
    // The text is read when the key is pressed, not when the keyboard is built.
    const auto check = [this, submit] { submit(text()); };
    if (keys == EntryOptions::Keys::Letters) return new AzertyKeyboard(append, erase, check);
    return (new NumericKeyboard(append, erase, check))->withWidth(ofWidth(0.5));
}

}  // namespace kelvio
