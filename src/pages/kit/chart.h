#pragma once

#include "widgets/layout.h"

namespace kelvio {

// Where the curve charts stand on the 480 × 272 grid. Heights count from the top of the window.
// clang-format off
constexpr double getLeftValue() { return 55; }          // the plot's left edge
constexpr double getRightValue() { return 20; }         // the margin at its right
constexpr double getHorizontalCenter() { return 240; }  // of the window
constexpr double getMaxValue() { return 85; }           // the line of the highest value
constexpr double getMinValue() { return 252; }          // the line of the lowest value
constexpr QPointF getLowerCorner() { return {436, 226}; }  // the validate button's top left corner
// clang-format on

inline constexpr QRectF curvePlot{QPointF(getLeftValue(), getMaxValue()),
                                  QPointF(2 * getHorizontalCenter() - getRightValue(), getMinValue())};

// A page's backdrop: a picture stretched over the grid, with the words and numbers that pictures cannot hold.
class Chart final : public Board {
public:
    explicit Chart(const QString& pictureName);

    // A small grey text, centred on a point of the grid.
    void caption(QPointF centre, const Text& text, double width = 40);
    // Numbers the left edge of `curvePlot`, in °C.
    void temperatureScale(int lowest, int highest, int step);
    // Puts a validate button, or what holds one, in the plot's lower corner.
    void placeValidButton(Control* button);
};

}  // namespace kelvio
