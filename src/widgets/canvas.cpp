/*
 * Paints texts, pictures and frames for the widgets, on whole device pixels where it can. A text
 * goes through largestThatFits, which calls breakLines at several sizes until it has the largest
 * one that fits, and is then placed line by line. Shapes go through snapped, so fills, outlines
 * and pictures of the same area share their edges. If there is an inspector, texts and pictures
 * are also reported to it, together with whether a text had to be cut.
 */
#include "widgets/canvas.h"

#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "style/font.h"

namespace kelvio {
namespace {

// A text broken into the lines that its box has room for.
struct Paragraph {
    QFont font;
    double lineHeight = 0;
    QStringList lines;
    // False if a line was elided or the room is lower than the font size; largestThatFits searches
    // by it.
    bool fits = true;
};

// Lays the text out at one fixed size. A room 40 high at size 15 has lines of 17.55 and so takes
// two. At least one line is made even in a room without height, and style.maxLines must be 1 or
// more for the clamp to be valid.
Paragraph breakLines(const QString& text, QSizeF room, int size, const TextStyle& style) {
    Paragraph paragraph{.font = screenFont(size, style.bold), .lineHeight = size * 1.17};
    const QFontMetricsF metrics(paragraph.font);
    const int maxLines =
        std::clamp(static_cast<int>(room.height() / paragraph.lineHeight), 1, style.maxLines);
    // A single line may overhang by its leading, which holds no ink.
    paragraph.fits = size <= room.height();

    // QTextLayout breaks at a line separator, not at '\n'. The replacement is one character for
    // one, so the positions of the lines also hold in `text`.
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), paragraph.font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        const bool last = paragraph.lines.size() + 1 == maxLines;
        const bool more = line.textStart() + line.textLength() < text.size();
        // The last line takes all the remaining text, so that eliding it shows that something is
        // left out. Line breaks within that rest become spaces.
        QString words = text.mid(line.textStart(), last ? -1 : line.textLength()).replace('\n', ' ');
        // The space at which a line wrapped would count in its measured width and push centred
        // text to the left.
        if (more && !last) {
            while (words.endsWith(' ')) words.chop(1);
        }
        // The second condition catches a single word wider than the room, which word wrapping
        // cannot break.
        if ((last && more) || line.naturalTextWidth() > room.width()) {
            paragraph.fits = false;
            words = metrics.elidedText(words, Qt::ElideRight, room.width());
        }
        paragraph.lines << words;
        if (last) break;
    }
    layout.endLayout();
    return paragraph;
}

// A text may always shrink to this share of its size: in a small window the theme's sizes are already near
// the least size, and the same label needs the same room to shrink as in a larger one.
constexpr double smallestShare = 2.0 / 3;

// Tries the wanted size, then the least one, and searches between them if the least fits. For size
// 15 the least is 10, or minSize if that is smaller. If even that does not fit, its shortened
// lines are the result.
Paragraph largestThatFits(const QString& text, QSizeF room, double size, const TextStyle& style) {
    int high = std::max(1, qRound(size));
    int low = std::clamp(qRound(std::min(style.minSize, size * smallestShare)), 1, high);
    Paragraph best = breakLines(text, room, high, style);
    if (best.fits || low == high) return best;

    best = breakLines(text, room, low, style);
    // Here `low` fits and `high` does not, and `best` is the paragraph at `low`. From 10 and 15 it
    // tries 12; if that fits, 13 is next, until the two are neighbours.
    while (best.fits && high - low > 1) {
        const int middle = (low + high) / 2;
        Paragraph tried = breakLines(text, room, middle, style);
        (tried.fits ? low : high) = middle;
        if (tried.fits) best = std::move(tried);
    }
    return best;
}

// Serves both axes: an extent of 40 in a room of 100 starts at 0, 60 or, centred, 30. A centred
// extent larger than its room overhangs equally at both ends.
double aligned(double start, double room, double extent, bool toStart, bool toEnd) {
    return start + (toStart ? 0 : toEnd ? room - extent : (room - extent) / 2);
}

}  // namespace

Canvas::Canvas(QWidget* widget, const QRect& exposed, const PacThemeSize& theme, Inspector* inspector)
    : QPainter(widget),
      theme(theme),
      box(widget->rect()),
      exposed(exposed),
      widget_(*widget),
      inspector_(inspector) {
    setRenderHint(Antialiasing);
}

void Canvas::text(const QRectF& area, const QString& text, const TextStyle& style) {
    if (text.isEmpty()) return;
    // Insets can turn a small area negative; such a side counts as 0.
    const QSizeF room = area.size().expandedTo({0, 0});
    const Paragraph paragraph =
        largestThatFits(text, room, style.size > 0 ? style.size : theme.listSelectTopFontSize, style);
    const QFontMetricsF metrics(paragraph.font);
    setFont(paragraph.font);
    setPen(style.color);

    QRectF ink;
    double top = aligned(area.top(), room.height(), paragraph.lineHeight * paragraph.lines.size(),
                         style.align & Qt::AlignTop, style.align & Qt::AlignBottom);
    for (const QString& line : paragraph.lines) {
        const double width = metrics.horizontalAdvance(line);
        const double left = aligned(area.left(), room.width(), width, style.align & Qt::AlignLeft,
                                    style.align & Qt::AlignRight);
        // Centres ascent and descent together in the line: for a line height of 23.4 with 19 and
        // 5, the baseline lies 18.7 below the top. Rounding it when drawing puts it on a whole
        // logical pixel.
        const double baseline = top + (paragraph.lineHeight + metrics.ascent() - metrics.descent()) / 2;
        drawText(QPointF(left, std::round(baseline)), line);
        // The reported area reaches from the baseline to the height of capitals, without the
        // leading. It is mapped by the world transform below, so a turned or shifted text is
        // reported where it appears.
        ink |= QRectF(left, baseline - metrics.capHeight(), width, metrics.capHeight());
        top += paragraph.lineHeight;
    }
    if (inspector_) inspector_->textDrawn(widget_, text, worldTransform().mapRect(ink), !paragraph.fits);
}

void Canvas::picture(const QRectF& area, const QString& name, Fit fit) {
    if (name.isEmpty()) return;
    kelvio::drawPicture(*this, name, area, fit);
    // Reported even if drawPicture found no such picture or no room for it.
    if (inspector_) inspector_->pictureDrawn(widget_, name);
}

// The frame is painted after the picture and around it. The transparent fill makes panel skip its
// filling, which would cover the picture.
void Canvas::framedPicture(const QRectF& area, const QString& name) {
    picture(inset(area, frameWidth, frameWidth), name, Fit::Stretch);
    panel(area, Qt::transparent, colors::frame, frameWidth);
}

void Canvas::panel(const QRectF& area, const QColor& fill, const QColor& outlineColor, double outlineWidth) {
    const double radius = theme.spacing * 1.5;
    if (fill.alpha() > 0) {
        setPen(Qt::NoPen);
        setBrush(fill);
        drawRoundedRect(snapped(area, deviceTransform()), radius, radius);
    }
    if (outlineColor.alpha() > 0) outline(area, outlineColor, outlineWidth, radius);
}

void Canvas::outline(const QRectF& area, const QColor& color, double width, double radius) {
    const double ratio = std::hypot(deviceTransform().m11(), deviceTransform().m12());
    // Half the pen's width in logical pixels, from a width of whole device pixels, at least one. A
    // width of 1 at a ratio of 1.5 rounds to 2 device pixels, so `edge` is 2 / 1.5 / 2 = 0.67.
    const double edge = std::max(std::round(width * ratio), 1.0) / ratio / 2;
    const double rounding = std::max(radius - edge, 0.0);
    setPen(QPen(color, 2 * edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    setBrush(Qt::NoBrush);
    // A pen paints to both sides of its path. Moving the path inwards by half the width keeps the
    // outline inside the area, and the smaller rounding keeps the outer corner at `radius`.
    drawRoundedRect(inset(snapped(area, deviceTransform()), edge, edge), rounding, rounding);
}

// The snapped edges need no smoothing. The hint is put back afterwards, because later drawing with
// this painter relies on it.
void Canvas::fillRect(const QRectF& area, const QColor& color) {
    const bool smooth = testRenderHint(Antialiasing);
    setRenderHint(Antialiasing, false);
    QPainter::fillRect(snapped(area, deviceTransform()), color);
    setRenderHint(Antialiasing, smooth);
}

// The largest rectangle of these proportions, centred: 85 × 53 in an area of 200 × 53 stays 85
// wide and starts 57.5 from the left.
QRectF fitted(QSizeF proportions, const QRectF& area) {
    QRectF result({}, proportions.scaled(area.size(), Qt::KeepAspectRatio));
    result.moveCenter(area.center());
    return result;
}

QRectF inset(const QRectF& area, double horizontal, double vertical) {
    return area.adjusted(horizontal, vertical, -horizontal, -vertical);
}

}  // namespace kelvio
