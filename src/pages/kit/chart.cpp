/*
 * Places a chart's picture, captions, scale and validate button on the grid.
 */
#include "pages/kit/chart.h"

#include "rules/format.h"
#include "widgets/buttons.h"
#include "widgets/label.h"

namespace kelvio {

Chart::Chart(const QString& pictureName) {
    fill(picture(pictureName, Fit::Stretch));
}

void Chart::caption(QPointF centre, const Text& text, double width) {
    QRectF area(0, 0, width, 14);
    area.moveCenter(centre);
    place(area, label(text, {.size = ofWidth(9.0 / 480), .color = colors::hint}));
}

void Chart::temperatureScale(int lowest, int highest, int step) {
    for (int degrees = lowest; degrees <= highest; degrees += step) {
        // `highest` must exceed `lowest`. On a scale from 20 to 50, 35 lies halfway: 252 - 167 *
        // 15 / 30 = 168.5.
        const double y = getMinValue() - curvePlot.height() * (degrees - lowest) / (highest - lowest);
        caption({getLeftValue() / 2, y}, decimal(degrees) + "°C");
    }
}

void Chart::placeValidButton(Control* button) {
    place(
        [this](const QRectF&) {
            // Only the corner is taken from the grid; the size comes from the theme, so the 1 × 1
            // is never used.
            return QRectF(map({getLowerCorner(), QSizeF(1, 1)}).topLeft(), PacValidButton::sizeIn(theme()));
        },
        button);
}

}  // namespace kelvio
