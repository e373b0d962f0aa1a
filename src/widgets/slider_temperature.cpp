/*
 * Builds the set-point slider: a minus button, a track with one thumb and a plus button. Inside
 * the track the bounds and the value are whole tenths of a degree, while the binding is read and
 * reported in degrees. Buttons and arrow keys go through stepped, presses and drags through
 * draggedTo. The track's text also serves as the spoken value of the whole box. The contact
 * variant changes how a value is written, not what is reported.
 */
#include "widgets/slider_temperature.h"

#include <algorithm>

#include "rules/format.h"
#include "rules/programme.h"
#include "widgets/buttons.h"
#include "widgets/track.h"

namespace kelvio {
namespace {

struct Shade {
    const char* picture;
    // QColor ignores the alpha byte of a QRgb, so six hex digits give an opaque colour.
    QRgb thumb;
};

// In the order of SliderColor.
constexpr Shade shades[] = {
    {"orange", 0xE27E00},     {"jaune", 0xFFD300}, {"rouge", 0xE52713},      {"bleu", 0x006F95},
    {"bleu_clair", 0x3ABAD9}, {"vert", 0xB9C400},  {"vert_clair", 0xBEDBA9}, {"vert_fonce", 0x15A44F},
    {"rose", 0xE4348B},       {"beige", 0xA1947F},
};

int toTenths(double degrees) {
    return static_cast<int>(std::lround(degrees * 10));
}

class SetPointTrack final : public Track {
public:
    // A max below min is raised to min, as std::clamp in value() needs ordered bounds.
    SetPointTrack(Binding<double> value, int min, int max, QColor color, std::function<QString(int)> format)
        : Track(Qt::Horizontal, spacings(4), value.report != nullptr),
          binding_(std::move(value)),
          min_(min),
          max_(std::max(min, max)),
          color_(color),
          format_(std::move(format)) {
        described([this] { return text(); });
    }

    std::vector<QPointF> thumbs() const override {
        // From 100 to 300 tenths, 205 stands at 105 / 200 = 0.525. The divisor of at least 1
        // covers equal bounds, where the thumb stands at the start.
        return {pointAt(static_cast<double>(*shown_ - min_) / std::max(max_ - min_, 1))};
    }

    // The buttons call this directly, past the check that Track makes on a mouse press, hence
    // interactive(). It starts from the clamped value: with a bound of 300, a given 320 steps down
    // to 299, and a step up reports nothing.
    void stepped(int, int direction) override {
        const int next = value() + direction;
        if (interactive() && next >= min_ && next <= max_) binding_.report(next / 10.0);
    }

    QString text() const { return format_(value()); }

private:
    int value() const { return std::clamp(toTenths(binding_.value()), min_, max_); }

    // Any press sets the value; only one on the thumb goes on as a drag.
    std::optional<int> pressedAt(QPointF position) override {
        // Tested before draggedTo, whose report may bring the thumb under the press.
        const bool onThumb = touchSquare(thumbs().front(), -1).contains(position);
        draggedTo(0, position);
        return onThumb ? std::optional(0) : std::nullopt;
    }

    // From 100 to 300, a press at 0.526 of the track rounds 105.2 to 105 and reports 20.5.
    // std::round gives a double, so the division keeps the tenth.
    void draggedTo(int, QPointF position) override {
        binding_.report((min_ + std::round(fractionAt(position) * (max_ - min_))) / 10);
    }

    void paint(Canvas& canvas) override {
        canvas.fillRect(bar(0, 1), interactive() ? colors::frame : colors::raised);
        paintValue(canvas, thumbs().front() + QPointF(2.5, 1.9) * radius(), format_(*shown_));
        paintThumbs(canvas, color_);
    }

    Binding<double> binding_;
    int min_, max_;  // tenths, as is the value
    QColor color_;
    std::function<QString(int)> format_;
    // Declared last because its function reads the binding and the bounds above.
    Shown<int> shown_{this, [this] { return value(); }};
};

}  // namespace

PacSliderTemperature::PacSliderTemperature(Text name, Binding<double> value, double min, double max,
                                           SliderColor color)
    : PacSliderTemperature(std::move(name), std::move(value), min, max, color,
                           [](int setPoint) -> QString { return tenths(setPoint) + "°c"; }) {}

PacSliderTemperature::PacSliderTemperature(Text name, Binding<double> value, double min, double max,
                                           SliderColor color, Format format)
    : Box(Qt::Horizontal) {
    const Shade& shade = shades[static_cast<int>(color)];
    auto* track = new SetPointTrack(std::move(value), toTenths(min), toTenths(max), shade.thumb, format);
    const auto button = [&](Key label, const char* side, int direction) {
        const QString picture = QString("reglage_consigne_%1_%2").arg(shade.picture, side);
        // The click handler copies the track's pointer and the direction, since it outlives the
        // locals of this constructor.
        return (new PictureButton({.background = picture}, [=] { track->stepped(0, direction); }))
            ->repeating()
            ->named(label)
            ->withWidth(&PacThemeSize::sliderTemperatureButtonWidth)
            ->withHeight(&PacThemeSize::sliderTemperatureButtonHeight);
    };
    // The name is copied here and moved from further down, so this has to come first.
    setControls(
        {button("DIMINUER"_key, "moins", -1), track->named(name), button("AUGMENTER"_key, "plus", 1)});
    withGap(0);
    withMargins(
        [](const PacThemeSize& theme) { return 2 * theme.spacing + 1 + theme.sliderTemperatureButtonWidth; },
        0);
    withHeight([](const PacThemeSize& theme) { return theme.boolSelectLowerHeight + 4 * theme.spacing; });

    named(std::move(name));
    described([track] { return track->text(); });
}

PacSliderTemperatureContact::PacSliderTemperatureContact(Text name, Binding<double> value, double min,
                                                         double max, SliderColor color)
    : PacSliderTemperature(std::move(name), std::move(value), min, max, color,
                           [](int setPoint) -> QString { return tenths(waterLawOffset(setPoint)) + " °C"; }) {
}

}  // namespace kelvio
