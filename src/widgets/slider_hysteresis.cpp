#include "widgets/slider_hysteresis.h"

#include <algorithm>

#include "rules/format.h"

namespace kelvio {
namespace {

enum Thumb { Lower, Upper };

constexpr double nudge = 0.02;
constexpr double overhangInRadii = 4.5;  // holds the touch squares and the labels

bool spans(const QRectF& square, double x) {
    return x >= square.left() && x < square.right();
}

}  // namespace

RangeSlider::RangeSlider(Text name, Binding<Band> band, double min, double max, int divisions)
    : Track(Qt::Horizontal, Length(&PacThemeSize::thumbRadius) * overhangInRadii, band.report != nullptr),
      report_(std::move(band.report)),
      min_(min),
      max_(max),
      divisions_(divisions),
      fractions_(this, [this, value = std::move(band.value)] {
          const Band now = value();
          return Band{discretize(unlerp(now.lower)), discretize(unlerp(now.upper))};
      }) {
    named(std::move(name));
    described([this] { return QString(label(fractions_->lower) + " / " + label(fractions_->upper)); });
}

std::vector<QPointF> RangeSlider::thumbs() const {
    return {pointAt(fractions_->lower), pointAt(fractions_->upper)};
}

std::optional<int> RangeSlider::pressedAt(QPointF position) {
    const std::optional<int> thumb = thumbAt(position);
    report(nudgedTowards(position.x()));
    return thumb;
}

void RangeSlider::draggedTo(int thumb, QPointF position) {
    moveThumb(thumb, fractionAt(position));
}

void RangeSlider::stepped(int thumb, int direction) {
    const double from = thumb == Lower ? fractions_->lower : fractions_->upper;
    moveThumb(thumb, from + static_cast<double>(direction) / divisions_);
}

std::optional<int> RangeSlider::thumbAt(QPointF position) const {
    const std::vector<QPointF> centres = thumbs();
    const bool lower = touchSquare(centres[Lower], -1).contains(position);
    const bool upper = touchSquare(centres[Upper], 1).contains(position);
    if (lower && upper) return position.x() > (centres[Lower].x() + centres[Upper].x()) / 2 ? Upper : Lower;
    if (lower || upper) return lower ? Lower : Upper;
    return std::nullopt;
}

Band RangeSlider::nudgedTowards(double x) const {
    const std::vector<QPointF> centres = thumbs();
    const double lower = centres[Lower].x(), upper = centres[Upper].x(), middle = pointAt(0.5).x();
    const bool offLower = !spans(touchSquare(centres[Lower], -1), x);
    const bool offUpper = !spans(touchSquare(centres[Upper], 1), x);

    Band band = *fractions_;
    if (offLower && x < lower) {
        band.lower -= nudge;
    } else if (offLower && x < middle) {
        (x < upper ? band.lower : band.upper) += nudge;
    } else if (offUpper && x > upper) {
        band.upper += nudge;
    } else if (offUpper && x > middle) {
        (x > lower ? band.upper : band.lower) -= nudge;
    }
    return band;
}

void RangeSlider::moveThumb(int thumb, double fraction) {
    const double step = 1.0 / divisions_;
    Band band = *fractions_;
    if (thumb == Lower) {
        band.lower = discretize(std::min(fraction, band.upper - step));
    } else {
        band.upper = discretize(std::max(fraction, band.lower + step));
    }
    report(band);
}

void RangeSlider::report(Band fractions) {
    report_({lerp(std::clamp(fractions.lower, 0.0, 1.0)), lerp(std::clamp(fractions.upper, 0.0, 1.0))});
}

double RangeSlider::discretize(double fraction) const {
    return std::round(std::clamp(fraction, 0.0, 1.0) * divisions_) / divisions_;
}

QString RangeSlider::label(double fraction) const {
    return fixed(lerp(fraction), 1) + "°c";
}

void RangeSlider::paint(Canvas& canvas) {
    canvas.outline(bar(fractions_->lower, fractions_->upper), interactive() ? colors::text : colors::frame,
                   1.5);

    // The labels stand above their thumbs, and make way for each other when the thumbs are close.
    const std::vector<QPointF> centres = thumbs();
    const double crowding = std::max(5 * radius() - (centres[Upper].x() - centres[Lower].x()), 0.0) / 2;
    paintValue(canvas, centres[Lower] + QPointF(-crowding, -2.5 * radius()), label(fractions_->lower));
    paintValue(canvas, centres[Upper] + QPointF(crowding, -2.5 * radius()), label(fractions_->upper));
    paintThumbs(canvas, colors::frame);
}

}  // namespace kelvio
