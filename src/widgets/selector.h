#pragma once

#include "widgets/layout.h"

namespace kelvio {

// What the selectors share: a grey frame around a row of parts, with a label above the row or without.
class Selector : public Box {
protected:
    Selector();

    void setParts(const Controls& parts);
    void setParts(const Text& title, const Controls& parts);
    void setParts(Control* above, const Controls& parts);

    // The text between the arrows. It is also what a screen reader speaks as the value.
    Control* valuePart(const Text& value);
    // The Left and Right keys press these too.
    Control* previousArrow(Action step, bool repeating = false);
    Control* nextArrow(Action step, bool repeating = false);

    void paint(Canvas& canvas) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Action previous_, next_;
};

struct PacListSelectItem {
    int value = 0;
    Text text;
};
using Items = std::vector<PacListSelectItem>;

// The numbers from `first` to `last`, each as its own text.
Items numberItems(int first, int last);

// Steps through a list and wraps around. A value that no item has shows the first item and is not reported.
// The items are fixed: where they change, put one list for each set under when().
class PacListSelect final : public Selector {
public:
    enum class Form {
        Labelled,  // takes the page's value once, then keeps its own choice
        Small,     // the same without the label
        Compact,   // no label and one arrow; always shows the page's value
    };

    PacListSelect(Form form, const Text& title, Binding<int> binding, Items items);

private:
    void appeared() override;
    void lookUp();
    void step(int direction);

    Binding<int> binding_;
    Items items_;
    int index_ = 0;
    int shown_ = 0;  // differs from the index only while the value matches no item
};

Control* list(const Text& title, Binding<int> binding, Items items);
// The title of these two is not drawn: it names the control for a screen reader.
Control* smallList(const Text& title, Binding<int> binding, Items items);
Control* compactList(const Text& title, Binding<int> binding, Items items);

}  // namespace kelvio
