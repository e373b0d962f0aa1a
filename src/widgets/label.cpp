/*
 * Provides controls that only display: texts, pictures, dividing lines and a turning ring. Those
 * bound to a value repaint when a refresh finds it changed, whereas the ring repaints on a timer
 * of its own.
 */
#include "widgets/label.h"

namespace kelvio {
namespace {

class Label final : public Control {
public:
    Label(const Text& text, LabelStyle style) : text_(this, text), style_(std::move(style)) {
        named([this] { return *text_; });
    }

private:
    void paint(Canvas& canvas) override { canvas.text(canvas.box, *text_, style_.at(theme())); }

    Shown<QString> text_;
    LabelStyle style_;
};

class ProgressRing final : public Control {
    // At 40 ms a frame, a turn takes one second.
    static constexpr int framesPerTurn = 25;

    // Takes the clock from ui(), so the surroundings must be set before the ring is shown.
    void showEvent(QShowEvent*) override {
        ticker_.emplace(ui().clock).every(40ms, [this] {
            frame_ = (frame_ + 1) % framesPerTurn;
            update();
        });
    }

    // Only the timer goes; frame_ stays, and the ring resumes where it stopped.
    void hideEvent(QHideEvent*) override { ticker_.reset(); }

    void paint(Canvas& canvas) override {
        const double stroke = canvas.box.height() / 10;
        canvas.setPen(QPen(colors::text, stroke, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise, so the negative start turns the
        // ring clockwise: frame 5 starts at -72 degrees. The inset keeps the thick stroke inside
        // the box.
        canvas.drawArc(inset(canvas.box, stroke, stroke), -frame_ * 360 * 16 / framesPerTurn, 270 * 16);
    }

    std::optional<Timer> ticker_;
    int frame_ = 0;
};

Control* textBlock(Text text, const LabelStyle& style) {
    // A quarter is added to each line for spacing: three lines of size 20 are 75 high.
    return label(std::move(text), style)->withHeight(style.size * (1.25 * style.maxLines));
}

}  // namespace

Control* label(Text text, LabelStyle style) {
    return new Label(text, std::move(style));
}

Control* paragraph(Text text, int lines) {
    return textBlock(std::move(text), {.maxLines = lines});
}

Control* warningText(Text text, int lines) {
    return textBlock(std::move(text), {.bold = true, .color = colors::warning, .maxLines = lines});
}

Control* picture(Value<QString> name, Fit fit) {
    return new Drawing<QString>(std::move(name), [fit](Canvas& canvas, const QString& shown) {
        canvas.picture(canvas.box, shown, fit);
    });
}

Control* rule(Qt::Orientation direction) {
    auto* line = new Drawing<QColor>(
        colors::frame, [](Canvas& canvas, const QColor& color) { canvas.fillRect(canvas.box, color); });
    // Only the thickness is fixed; the length takes the room given.
    return direction == Qt::Horizontal ? line->withHeight(1) : line->withWidth(1);
}

Control* progressRing() {
    return (new ProgressRing)->withWidth(ofHeight(0.1))->withHeight(ofHeight(0.1));
}

}  // namespace kelvio
