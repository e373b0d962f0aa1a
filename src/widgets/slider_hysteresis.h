#pragma once

#include "widgets/track.h"

namespace kelvio {

// The two ends of a hysteresis, in °C.
struct Band {
    double lower = 0, upper = 0;

    bool operator==(const Band&) const = default;
};

// Two thumbs on a scale of `divisions` steps. A dragged thumb stops one step from the other; a press beside a
// thumb nudges it by a fiftieth of the scale. A report carries both ends, unrounded and within the bounds.
class RangeSlider final : public Track {
public:
    RangeSlider(Text name, Binding<Band> band, double min, double max, int divisions = 40);

    std::vector<QPointF> thumbs() const override;

private:
    std::optional<int> pressedAt(QPointF position) override;
    void draggedTo(int thumb, QPointF position) override;
    void stepped(int thumb, int direction) override;
    void paint(Canvas& canvas) override;

    // The functions below work on fractions of the track.
    std::optional<int> thumbAt(QPointF position) const;
    Band nudgedTowards(double x) const;
    void moveThumb(int thumb, double fraction);
    void report(Band fractions);
    double discretize(double fraction) const;
    double lerp(double fraction) const { return min_ + fraction * (max_ - min_); }
    double unlerp(double value) const { return max_ > min_ ? (value - min_) / (max_ - min_) : 0; }
    QString label(double fraction) const;

    Report<Band> report_;
    double min_, max_;
    int divisions_;
    Shown<Band> fractions_;
};

}  // namespace kelvio
