#pragma once

#include <QPainter>

#include "style/colors.h"
#include "style/pac_theme.h"
#include "style/pictures.h"

namespace kelvio {

struct TextStyle {
    double size = 0;  // 0: the theme's label size
    bool bold = false;
    QColor color = colors::text;
    Qt::Alignment align = Qt::AlignCenter;
    int maxLines = 1;
    // The text shrinks to this size, or to two thirds of its own where that is less, before it is cut with
    // an ellipsis.
    double minSize = 12;
};

// Is told what gets drawn. The tests and the gallery read the screens through it.
class Inspector {
public:
    virtual ~Inspector() = default;

    virtual void textDrawn(const QWidget& widget, const QString& text, const QRectF& ink, bool cut) = 0;
    virtual void pictureDrawn(const QWidget& widget, const QString& name) = 0;
};

inline constexpr double frameWidth = 2;

// The painter of a control. Its own functions draw on whole device pixels, at any pixel ratio.
class Canvas : public QPainter {
public:
    Canvas(QWidget* widget, const QRect& exposed, const PacThemeSize& theme, Inspector* inspector);

    const PacThemeSize& theme;
    const QRectF box;      // the whole control
    const QRectF exposed;  // the part of it that needs painting

    // Wraps at word boundaries and shrinks to fit the box.
    void text(const QRectF& area, const QString& text, const TextStyle& style = {});
    void picture(const QRectF& area, const QString& name, Fit fit = Fit::Contain);
    // A stretched picture inside the grey rounded frame of the selectors.
    void framedPicture(const QRectF& area, const QString& name);

    // A rounded rectangle; its outline, if it has one, lies inside the area.
    void panel(const QRectF& area, const QColor& fill, const QColor& outlineColor = Qt::transparent,
               double outlineWidth = 1);
    // An outline alone, inside the area.
    void outline(const QRectF& area, const QColor& color, double width, double radius = 0);

    using QPainter::fillRect;
    void fillRect(const QRectF& area, const QColor& color);

private:
    const QWidget& widget_;
    Inspector* inspector_;
};

// The largest rectangle of the given proportions, centred in the area.
QRectF fitted(QSizeF proportions, const QRectF& area);

QRectF inset(const QRectF& area, double horizontal, double vertical);

}  // namespace kelvio
