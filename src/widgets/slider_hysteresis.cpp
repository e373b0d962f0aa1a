/*
 * Turns presses, drags and key steps on two thumbs into reports of a whole band. The shown band is
 * clamped to the bounds and converted to fractions of the track to place the thumbs. Drags and key
 * steps meet in moveThumb, which snaps and keeps the thumbs apart; a press goes through
 * nudgedTowards, which does neither. Both ways end in report.
 */
#include "widgets/slider_hysteresis.h"

#include <algorithm>

#include "rules/format.h"

namespace kelvio {
namespace {

enum Thumb { Lower, Upper };

constexpr double nudge = 0.02;           // of the track
constexpr double onDivision = 1e-9;      // in steps: how far rounding may leave a value from its division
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
      values_(this, [this, value = std::move(band.value)] {
          const Band now = value();
          return Band{std::clamp(now.lower, min_, max_), std::clamp(now.upper, min_, max_)};
      }) {
    named(std::move(name));
    described([this] { return QString(label(values_->lower) + " / " + label(values_->upper)); });
}

std::vector<QPointF> RangeSlider::thumbs() const {
    return {pointAt(fractions().lower), pointAt(fractions().upper)};
}

std::optional<int> RangeSlider::pressedAt(QPointF position) {
    // Found before the report, which may move the thumbs from under the press.
    const std::optional<int> thumb = thumbAt(position);
    report(nudgedTowards(position.x()));
    return thumb;
}

void RangeSlider::draggedTo(int thumb, QPointF position) {
    moveThumb(thumb, fractionAt(position));
}

// On 40 divisions a thumb at 0.26 stands at 10.4 steps. To the right, 11.4 is rounded down to 11;
// to the left, 9.4 is rounded up to 10. From exactly 10 the same sums give 11 and 9.
void RangeSlider::stepped(int thumb, int direction) {
    const double from = thumb == Lower ? fractions().lower : fractions().upper;
    // To the next division on that side, which is less than a step away when the thumb stands between two.
    moveThumb(thumb, division(from + static_cast<double>(direction) / divisions_, -direction));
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

    const double by = nudge * (max_ - min_);
    Band band = *values_;
    if (offLower && x < lower) {
        band.lower -= by;
    } else if (offLower && x < middle) {
        (x < upper ? band.lower : band.upper) += by;
    } else if (offUpper && x > upper) {
        band.upper += by;
    } else if (offUpper && x > middle) {
        (x > lower ? band.upper : band.lower) -= by;
    }
    return band;
}

// The limit is a division too: with the upper thumb at 0.26 of 40 divisions, the lower one stops
// at 9.4 steps rounded down, which is 0.225. The other end is copied from the shown band, not
// converted back from a fraction, so rounding cannot alter it.
void RangeSlider::moveThumb(int thumb, double fraction) {
    const double step = 1.0 / divisions_;
    const Band at = fractions();
    Band band = *values_;
    if (thumb == Lower) {
        band.lower = lerp(std::min(discretize(fraction), division(at.upper - step, -1)));
    } else {
        band.upper = lerp(std::max(discretize(fraction), division(at.lower + step, 1)));
    }
    report(band);
}

// A nudge near an end can pass the bound by up to a fiftieth of the scale.
void RangeSlider::report(Band values) {
    report_({std::clamp(values.lower, min_, max_), std::clamp(values.upper, min_, max_)});
}

double RangeSlider::discretize(double fraction) const {
    return std::round(std::clamp(fraction, 0.0, 1.0) * divisions_) / divisions_;
}

// The tolerance holds a value on its division: 10.9999999999 steps is floored to 11, not 10.
double RangeSlider::division(double fraction, int towards) const {
    const double steps = std::clamp(fraction, 0.0, 1.0) * divisions_;
    return (towards < 0 ? std::floor(steps + onDivision) : std::ceil(steps - onDivision)) / divisions_;
}

QString RangeSlider::label(double value) const {
    return fixed(value, 1) + "°c";
}

void RangeSlider::paint(Canvas& canvas) {
    canvas.outline(bar(fractions().lower, fractions().upper), interactive() ? colors::text : colors::frame,
                   1.5);

    // Each label stands above its thumb and two radii to the right, and the two make way for each other
    // when the thumbs are close.
    const std::vector<QPointF> centres = thumbs();
    // With a radius of 10 and thumbs 30 apart, each label moves out by (50 - 30) / 2 = 10, which
    // puts their centres 50 apart.
    const double crowding = std::max(5 * radius() - (centres[Upper].x() - centres[Lower].x()), 0.0) / 2;
    const QPointF above = QPointF(2, -2.5) * radius();
    paintValue(canvas, centres[Lower] + above - QPointF(crowding, 0), label(values_->lower));
    paintValue(canvas, centres[Upper] + above + QPointF(crowding, 0), label(values_->upper));
    paintThumbs(canvas, colors::frame);
}

}  // namespace kelvio
