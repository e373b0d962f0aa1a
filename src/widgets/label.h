#pragma once

#include "widgets/control.h"

namespace kelvio {

struct LabelStyle {
    Length size = &PacThemeSize::listSelectTopFontSize;
    bool bold = false;
    QColor color = colors::text;
    Qt::Alignment align = Qt::AlignCenter;
    int maxLines = 1;

    TextStyle at(const PacThemeSize& theme) const { return {size(theme), bold, color, align, maxLines}; }
};

// A text that shrinks to fit the room it is given.
Control* label(Text text, LabelStyle style = {});

// A centred text as high as its lines.
Control* paragraph(Text text, int lines = 3);
// The same in bold red.
Control* warningText(Text text, int lines = 2);

// An empty name shows nothing.
Control* picture(Value<QString> name, Fit fit = Fit::Contain);

// A grey dividing line.
Control* rule(Qt::Orientation direction);

// A turning ring. It stands still while it is hidden.
Control* progressRing();

// Paints a value, and again whenever the value changes.
template <class T>
class Drawing final : public Control {
public:
    Drawing(Value<T> value, std::function<void(Canvas&, const T&)> painter)
        : value_(this, std::move(value)), painter_(std::move(painter)) {}

private:
    void paint(Canvas& canvas) override { painter_(canvas, *value_); }

    Shown<T> value_;
    std::function<void(Canvas&, const T&)> painter_;
};

}  // namespace kelvio
