/*
 * Draws the embedded vector pictures by name. drawPicture looks up the entry, fits it into the
 * box, moves its edges onto device pixels and asks for a pixmap of exactly that many pixels;
 * render plays the picture's commands when QPixmapCache has none of that size. Since pixmaps are
 * made per size, an unrotated picture is copied without resampling.
 */
#include "style/pictures.h"

#include <QPainter>
#include <QPicture>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

#include "style/embedded_pictures.h"

namespace kelvio {
namespace {

// Qt's default of 10 MB would not hold the pictures of one page on a large screen.
constexpr int cacheKilobytes = 64 * 1024;

QLatin1String nameOf(const EmbeddedPicture& picture) {
    return QLatin1String(picture.name.data(), std::ssize(picture.name));
}

const EmbeddedPicture* find(const QString& name) {
    const auto pictures = embeddedPictures();
    // The binary search relies on the table being sorted by this same comparison. It stops at the
    // first name that is not less than `name`, which may be another picture's, hence the equality
    // test after it.
    const auto found = std::partition_point(pictures.begin(), pictures.end(),
                                            [&](const auto& picture) { return nameOf(picture) < name; });
    return found != pictures.end() && nameOf(*found) == name ? &*found : nullptr;
}

QPixmap render(const EmbeddedPicture& embedded, QSize pixels) {
    const QByteArray commands =
        qUncompress(reinterpret_cast<const uchar*>(embedded.commands.data()), std::ssize(embedded.commands));
    QPicture picture;
    picture.setData(commands.constData(), static_cast<uint>(commands.size()));

    // A picture is played at the ratio of its target's DPI to the screen's; a pixmap has the screen's.
    QPixmap pixmap(pixels);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // From design units to pixels, for each axis by itself: 85 × 53 units on 170 × 53 pixels are
    // scaled by 2 and 1, which is how a stretched picture gets its distortion.
    painter.scale(pixels.width() / embedded.width, pixels.height() / embedded.height);
    picture.play(&painter);
    return pixmap;
}

QPixmap cached(const EmbeddedPicture& picture, QSize pixels) {
    const QString key =
        QStringLiteral("%1@%2x%3").arg(nameOf(picture)).arg(pixels.width()).arg(pixels.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = render(picture, pixels);
        // Raised before the insertion, which fails for a pixmap above the limit. A higher limit is
        // left as it is.
        if (QPixmapCache::cacheLimit() < cacheKilobytes) QPixmapCache::setCacheLimit(cacheKilobytes);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace

// Each edge is rounded by itself, so that shapes laid side by side meet without a seam.
QRectF snapped(const QRectF& rect, const QTransform& toDevice) {
    // The edges of a turned rectangle do not run along the pixel grid, so there is nothing to
    // round them to.
    if (toDevice.isRotating()) return rect;
    const QRectF device = toDevice.mapRect(rect);
    // Edges at 10.4 and 20.6 become 10 and 21. A neighbour that starts at 20.6 starts at 21 too,
    // whereas rounding the width of 10.2 would leave a gap.
    const QRectF whole(device.topLeft().toPoint(), QPointF(device.bottomRight().toPoint()));
    return toDevice.inverted().mapRect(whole);
}

bool hasPicture(const QString& name) {
    return find(name) != nullptr;
}

QSizeF pictureSize(const QString& name) {
    const EmbeddedPicture* picture = find(name);
    return picture ? QSizeF(picture->width, picture->height) : QSizeF(0, 0);
}

void drawPicture(QPainter& painter, const QString& name, const QRectF& box, Fit fit) {
    if (name.isEmpty()) return;
    const EmbeddedPicture* picture = find(name);
    if (!picture) {
        qWarning("missing picture: %s", qPrintable(name));
        return;
    }
    // Tested after the lookup, so an unknown name is reported even while its box has no room.
    if (box.isEmpty()) return;

    QRectF target = box;
    if (fit == Fit::Contain) {
        target.setSize(QSizeF(picture->width, picture->height).scaled(box.size(), Qt::KeepAspectRatio));
        target.moveCenter(box.center());
    }
    const QTransform toDevice = painter.deviceTransform();
    target = snapped(target, toDevice);
    // The length of each transformed axis is its scale, also under rotation: 100 logical pixels at
    // a ratio of 1.5 need 150 pixels.
    const QSize pixels(qRound(target.width() * std::hypot(toDevice.m11(), toDevice.m12())),
                       qRound(target.height() * std::hypot(toDevice.m21(), toDevice.m22())));
    if (pixels.isEmpty()) return;

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, toDevice.isRotating());
    painter.drawPixmap(target, cached(*picture, pixels), QRectF(QPointF(), pixels));
    painter.restore();
}

QStringList pictureNames() {
    QStringList names;
    for (const EmbeddedPicture& picture : embeddedPictures()) names << nameOf(picture);
    return names;
}

}  // namespace kelvio
