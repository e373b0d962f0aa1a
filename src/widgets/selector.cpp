/*
 * Builds framed selectors: a row of parts between arrows, and on top of that a list that steps
 * through fixed items. The base keeps a copy of each arrow's action, so that the buttons and the
 * Left and Right keys run the same code. A step in the list moves the index and then reports the
 * item's value; a look-up goes the other way, from the binding's value to an index. The value part
 * reads the shown item live, so the row is not rebuilt.
 */
#include "widgets/selector.h"

#include <QKeyEvent>

#include "rules/format.h"
#include "widgets/buttons.h"
#include "widgets/label.h"

namespace kelvio {
namespace {

Control* arrow(const char* picture, Key name, Action step, bool repeating) {
    auto* button = new PictureButton({.background = "bouton_select", .icon = picture, .iconScale = 0.5},
                                     std::move(step));
    if (repeating) button->repeating();
    return button->named(name)->withWidth(&PacThemeSize::listSelectLowerWidth);
}

}  // namespace

Selector::Selector() : Box(Qt::Vertical) {
    withGap(0)->withMargins(frameWidth, frameWidth);
}

void Selector::setParts(const Controls& parts) {
    setControls({row(parts)->withGap(0)});
    withHeight(&PacThemeSize::boolSelectLowerHeight);
}

void Selector::setParts(const Text& title, const Controls& parts) {
    named(title);
    setParts(column({label(title, {.maxLines = 3})})->withMargins(7, 2), parts);
}

void Selector::setParts(Control* above, const Controls& parts) {
    setControls({above, row(parts)->withGap(0)->withHeight(&PacThemeSize::listSelectLowerHeight)});
    withHeight(&PacThemeSize::listSelectHeight);
}

Control* Selector::valuePart(const Text& value) {
    described(value);
    return new PictureButton({.background = "select_background",
                              .text = value,
                              .textSize = &PacThemeSize::listSelectBottomFontSize},
                             nullptr);
}

Control* Selector::previousArrow(Action step, bool repeating) {
    // Copied before the move below: the button takes the action, and the copy serves the keys.
    previous_ = step;
    return arrow("fleche_seule", "PRECEDENT"_key, std::move(step), repeating);
}

Control* Selector::nextArrow(Action step, bool repeating) {
    next_ = step;
    return arrow("fleche_seule_droite", "SUIVANT"_key, std::move(step), repeating);
}

void Selector::paint(Canvas& canvas) {
    canvas.panel(canvas.box, Qt::transparent, colors::frame, frameWidth);
}

void Selector::keyPressEvent(QKeyEvent* event) {
    // An arrow that was not made leaves its action empty and its key ignored: Left in a compact
    // list, both keys in a list of one item.
    const Action step = event->key() == Qt::Key_Left    ? previous_
                        : event->key() == Qt::Key_Right ? next_
                                                        : nullptr;
    if (!step) return event->ignore();
    step();
    refreshPage();
}

// Both ends are included: 3 to 5 gives three items. With `last` below `first` the result is empty,
// which PacListSelect does not accept.
Items numberItems(int first, int last) {
    Items items;
    for (int value = first; value <= last; ++value) items.push_back({value, decimal(value)});
    return items;
}

PacListSelect::PacListSelect(Form form, const Text& title, Binding<int> binding, Items items)
    : binding_(std::move(binding)), items_(std::move(items)) {
    Q_ASSERT(!items_.empty());
    // The other two forms look the value up in appeared() alone, so they keep the user's choice
    // when the page's value changes later.
    if (form == Form::Compact) {
        watch([this] {
            lookUp();
            return false;
        });
    }

    const bool steps = items_.size() > 1;
    const Controls parts{steps && form != Form::Compact ? previousArrow([this] { step(-1); }) : nullptr,
                         valuePart([this] { return items_[shown_].text; }),
                         steps ? nextArrow([this] { step(+1); }) : nullptr};
    if (form == Form::Labelled) {
        setParts(title, parts);
    } else {
        setParts(parts);
        named(title);
    }
}

void PacListSelect::appeared() {
    // Drops the choice of an earlier appearance, so that under an unmatched value stepping starts
    // from the first item.
    index_ = 0;
    lookUp();
}

void PacListSelect::lookUp() {
    const auto match = std::ranges::find(items_, binding_.value(), &PacListSelectItem::value);
    if (match == items_.end()) {
        // The index stays where it was: with items 10, 20, 30 at index 1, an unmatched 99 shows
        // 10, yet a step forward reports 30.
        shown_ = 0;
    } else {
        shown_ = index_ = static_cast<int>(match - items_.begin());
    }
}

void PacListSelect::step(int direction) {
    const int count = static_cast<int>(items_.size());
    // Adding the count keeps the remainder from going negative: with three items, back from 0 is
    // (0 - 1 + 3) % 3 = 2.
    shown_ = index_ = (index_ + direction + count) % count;
    binding_.report(items_[index_].value);
}

Control* list(const Text& title, Binding<int> binding, Items items) {
    return new PacListSelect(PacListSelect::Form::Labelled, title, std::move(binding), std::move(items));
}

Control* smallList(const Text& title, Binding<int> binding, Items items) {
    return new PacListSelect(PacListSelect::Form::Small, title, std::move(binding), std::move(items));
}

Control* compactList(const Text& title, Binding<int> binding, Items items) {
    return new PacListSelect(PacListSelect::Form::Compact, title, std::move(binding), std::move(items));
}

}  // namespace kelvio
