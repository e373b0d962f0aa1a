#pragma once

#include <QRectF>
#include <QStringList>

class QPainter;
class QTransform;

namespace kelvio {

// A picture's name is that of its file below assets/svg, without folder and extension.

enum class Fit { Contain, Stretch };

bool hasPicture(const QString& name);

// In design units; empty for an unknown name.
QSizeF pictureSize(const QString& name);

// Draws the picture centred in the box, on whole device pixels, whatever the painter's transform.
// An empty name or box draws nothing; so does an unknown name, with a warning.
void drawPicture(QPainter& painter, const QString& name, const QRectF& box, Fit fit = Fit::Contain);

QStringList pictureNames();

// The nearest rectangle whose edges lie between device pixels.
QRectF snapped(const QRectF& rect, const QTransform& toDevice);

}  // namespace kelvio
