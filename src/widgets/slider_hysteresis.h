#pragma once

#include "widgets/track.h"

namespace kelvio {

// The two ends of a hysteresis, in °C.
struct Band {
    double lower = 0, upper = 0;

    bool operator==(const Band&) const = default;
};

// Two thumbs on a scale of `divisions` steps. Each thumb stands at the value given, on a division or between
// two; a dragged thumb snaps to the nearest division and stops one step from the other, and a press beside a
// thumb nudges it by a fiftieth of the scale. A report carries both ends within the bounds, the one that did
// not move exactly as it was given.
class RangeSlider final : public Track {
public:
    RangeSlider(Text name, Binding<Band> band, double min, double max, int divisions = 40);

    std::vector<QPointF> thumbs() const override;

private:
    std::optional<int> pressedAt(QPointF position) override;
    void draggedTo(int thumb, QPointF position) override;
    void stepped(int thumb, int direction) override;
    void paint(Canvas& canvas) override;

    std::optional<int> thumbAt(QPointF position) const;
    Band nudgedTowards(double x) const;
    void report(Band values);

    // The functions below work on fractions of the track.
    Band fractions() const { return {unlerp(values_->lower), unlerp(values_->upper)}; }
    void moveThumb(int thumb, double fraction);
    double discretize(double fraction) const;
    // The division at or below the fraction (`towards` -1), or at or above it (1).
    double division(double fraction, int towards) const;
    double lerp(double fraction) const { return min_ + fraction * (max_ - min_); }
    double unlerp(double value) const { return max_ > min_ ? (value - min_) / (max_ - min_) : 0; }
    QString label(double value) const;

    Report<Band> report_;
    double min_, max_;
    int divisions_;
    Shown<Band> values_;
};

}  // namespace kelvio
