#pragma once

#include "widgets/track.h"

namespace kelvio {

// Water temperatures in °C, from left to right.
using CurvePoints = std::vector<double>;

// Points at fixed places across a chart, each dragged up or down. Every report carries all the points: the
// moved one unrounded and within the scale, the others as the page gave them. Nothing holds a point against
// its neighbours.
class CurveEditor : public Track {
public:
    std::vector<QPointF> thumbs() const override;

protected:
    // `positions` are on a horizontal scale from -20 to 25; the vertical one runs from 20 to `hottest`.
    CurveEditor(Text name, Binding<CurvePoints> points, std::vector<double> positions, double hottest);

private:
    std::optional<int> pressedAt(QPointF position) override;
    void draggedTo(int thumb, QPointF position) override;
    void stepped(int thumb, int direction) override;
    void paint(Canvas& canvas) override;

    void report(int thumb, double temperature);

    Report<CurvePoints> report_;
    std::vector<double> positions_;
    double hottest_;
    Shown<CurvePoints> points_;
};

// A water law: six points from 20 to 80 °C.
class LoiDEau final : public CurveEditor {
public:
    LoiDEau(Text name, Binding<CurvePoints> points);
};

// The heat-up of a floor slab: ten evenly spaced points from 20 to 50 °C.
class ChauffeDalle final : public CurveEditor {
public:
    ChauffeDalle(Text name, Binding<CurvePoints> points);
};

}  // namespace kelvio
