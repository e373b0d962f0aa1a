#pragma once

#include "support/ui/app.h"

namespace kelvio {

// What the window shows at points of the 480 × 272 grid, each as "#rrggbb".
inline QStringList colorsAt(App& app, const std::vector<QPointF>& points) {
    const QImage image = app.window().grab().toImage();
    QStringList names;
    for (const QPointF& point : points) {
        names << image
                     .pixelColor(qFloor(point.x() * image.width() / 480),
                                 qFloor(point.y() * image.height() / 272))
                     .name();
    }
    return names;
}

}  // namespace kelvio
