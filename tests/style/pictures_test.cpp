/*
 * Paints named pictures onto small transparent images and checks the result pixel by pixel or
 * against another image. The tests go through drawn(), which takes its canvas by value, so a blank
 * passed in stays blank and can serve as the reference afterwards.
 */
#include "style/pictures.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QPainter>

namespace kelvio {
namespace {

constexpr QRgb green = 0xFF667500;
constexpr QRgb clear = 0;

QImage canvas(QSize pixels, double ratio = 1) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so comparisons need this fill.
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage drawn(QImage image, const QString& name, const QRectF& box, Fit fit = Fit::Contain) {
    QPainter painter(&image);
    drawPicture(painter, name, box, fit);
    return image;
}

TEST(Pictures, AreCentredOrStretched) {
    EXPECT_EQ(pictureSize("Bouton_L85xh53_Vert"), QSizeF(85, 53));
    const QImage contained = drawn(canvas({85, 93}), "Bouton_L85xh53_Vert", {0, 0, 85, 93});
    // The 53 rows sit in the middle of 93: (93 - 53) / 2 = 20 rows stay clear above, and the
    // picture covers rows 20 to 72.
    for (const auto& [y, colour] : {std::pair{19, clear}, {20, green}, {72, green}, {73, clear}})
        EXPECT_EQ(contained.pixel(42, y), colour) << y;

    const QImage stretched = drawn(canvas({85, 93}), "Bouton_L85xh53_Vert", {0, 0, 85, 93}, Fit::Stretch);
    EXPECT_EQ(stretched.pixel(42, 0), green);
    EXPECT_EQ(stretched.pixel(42, 92), green);
}

TEST(Pictures, LieOnWholeDevicePixelsWhateverTheRatioAndDpi) {
    const QImage expected = drawn(canvas({300, 200}), "Bouton_L85xh53_Vert", {6, 6, 240, 150}, Fit::Stretch);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        QImage image = canvas({300, 200}, ratio);
        image.setDotsPerMeterX(9000);
        // Dividing by the ratio gives the same device box each time: 6.3 and 5.8 both round to 6,
        // as in the expected image.
        const QRectF box(6.3 / ratio, 5.8 / ratio, 240 / ratio, 150 / ratio);
        EXPECT_TRUE(drawn(image, "Bouton_L85xh53_Vert", box, Fit::Stretch) == expected) << ratio;
    }
}

TEST(Pictures, NothingIsDrawnWithoutANameOrABox) {
    const QImage blank = canvas({20, 20});
    EXPECT_TRUE(drawn(blank, "", {0, 0, 20, 20}) == blank);
    EXPECT_TRUE(drawn(blank, "Bouton_L85xh53_Vert", {20, 20, -20, -20}) == blank);
    // A height of 0.1 rounds to no device pixel at all.
    EXPECT_TRUE(drawn(blank, "Bouton_L85xh53_Vert", {0, 0, 20, 0.1}, Fit::Stretch) == blank);
}

TEST(Pictures, AnUnknownNameIsReported) {
    // The handler is a plain function pointer, so its lambda cannot capture; a static can be used
    // without capturing.
    static QString warning;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warning = text; });
    const QImage image = drawn(canvas({20, 20}), "Bouton_L85xh53_Ver", {0, 0, 20, 20});
    // Restored before the checks, so that later messages reach the usual handler again.
    qInstallMessageHandler(previous);

    EXPECT_EQ(warning.toStdString(), "missing picture: Bouton_L85xh53_Ver");
    EXPECT_TRUE(image == canvas({20, 20}));
    EXPECT_FALSE(hasPicture("_tile"));
}

TEST(Pictures, EveryOneIsFoundAndShowsSomething) {
    const QImage blank = canvas({85, 53});
    for (const QString& name : pictureNames()) {
        EXPECT_TRUE(hasPicture(name)) << qPrintable(name);
        // Stretching fills the canvas whatever the picture's own proportions.
        EXPECT_FALSE(drawn(blank, name, {0, 0, 85, 53}, Fit::Stretch) == blank) << qPrintable(name);
    }
}

}  // namespace
}  // namespace kelvio
