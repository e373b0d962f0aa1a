/*
 * Draws the day bars, the hour ruler and the level buttons of a programme, and turns presses on
 * them into reports. In a day bar, pointAt() turns the pointer's place into hour_, and a tap
 * reports that hour when the button is released. The editing form also reports directly, from the
 * press on and for each move. Painting and pointing both start from cells(), so a change there
 * moves the picture and the reported hours together.
 */
#include "widgets/programmation.h"

#include <QKeyEvent>

#include "platform/console.h"
#include "rules/format.h"

namespace kelvio {
namespace {

constexpr double verticalInset = 2;
constexpr double tickWidth = 2;

// Only taps and keys that go through Pressable print the line; the reports made directly in
// pointAt() and keyPressEvent() do not.
Action tapped(Action action) {
    return [action = std::move(action)] {
        printLine("tap");
        action();
    };
}

Length barRows(int count) {
    return [count](const PacThemeSize& theme) { return count * theme.progBarHeight + 2 * verticalInset; };
}

double barHeight(const PacThemeSize& theme) {
    return std::max(theme.progBarHeight, 0.0);
}

QRectF insideMargins(const QRectF& box, const PacThemeSize& theme) {
    return inset(box, theme.spacing, verticalInset);
}

// Ticks at the ends of `steps` equal steps across the strip, the even ones twice as long.
void paintTicks(Canvas& canvas, const QRectF& strip, int steps, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const double x = strip.left() + strip.width() * i / steps;
        // The first tick starts at the strip's edge, the last ends at it, and the others are
        // centred on their step. On a strip from 0 to 480 the last one covers 478 to 480.
        const double left = std::round(x - (i == 0 ? 0 : i == steps ? tickWidth : tickWidth / 2));
        canvas.fillRect(
            QRectF(left, strip.top() + strip.height() / 24, tickWidth, strip.height() / (i % 2 ? 8 : 4)),
            colors::text);
    }
}

void paintRuler(Canvas& canvas, const QRectF& strip) {
    paintTicks(canvas, strip, 2 * hoursPerDay, 0, 2 * hoursPerDay);
    const double font = canvas.theme.listSelectBottomFontSize;
    for (int hour = 0; hour <= hoursPerDay; hour += 2) {
        // Moves the label left, in parts of the font size, to bring it under its tick: more for
        // two digits than for one, and most for 24, which stands at the right end.
        const double shift = hour == 0 ? 0 : hour < 10 ? 0.3 : hour < hoursPerDay ? 0.4 : 0.9;
        const QRectF area(strip.left() + strip.width() * hour / hoursPerDay - shift * font,
                          strip.center().y(), 2 * font, strip.height() / 2);
        canvas.text(area, decimal(hour),
                    {.size = 0.8 * font, .bold = true, .align = Qt::AlignLeft | Qt::AlignTop});
    }
}

void paintCornerText(Canvas& canvas, const QRectF& area, double margin, const QString& text) {
    canvas.text(area.adjusted(margin + 3, 0, 0, -margin), text,
                {.size = canvas.theme.listSelectBottomFontSize / 1.2,
                 .bold = true,
                 .align = Qt::AlignLeft | Qt::AlignBottom});
}

}  // namespace

// The action given to the base reads hour_ when it runs, not when it is built, so each event
// handler must set hour_ before the base can act.
PacBarreProgrammation::PacBarreProgrammation(Form form, int day, LevelPictures pictures, Value<Look> look,
                                             Report<int> report)
    : Pressable(tapped([this] { report_(hour_); })),
      editing_(form == Form::Editing),
      pictures_(pictures),
      report_(std::move(report)),
      dayName_(this, shortDayName(day)),
      look_(this, std::move(look)) {
    // The editing form has the strip in the middle row, the ruler below it and an equal row above.
    withHeight(barRows(editing_ ? 3 : 1));
    named(shortDayName(day));
}

QRectF PacBarreProgrammation::cells() const {
    return inset(insideMargins(rect(), theme()), 0, editing_ ? barHeight(theme()) : 0).toRect();
}

// With bars 20 high, the editing strip lies from 22 to 42 and its face from 12 to 52, so a press
// just above or below the strip still counts. In the week form this takes back the vertical inset.
QRectF PacBarreProgrammation::face() const {
    return inset(cells(), 0, editing_ ? -barHeight(theme()) / 2 : -verticalInset);
}

void PacBarreProgrammation::paintFace(Canvas& canvas) {
    const QRectF strip = cells();
    const double hourWidth = strip.width() / hoursPerDay;
    const double border = strip.height() / 12;

    canvas.fillRect(strip, colors::panel);
    // Every edge is worked out from the strip's start, so neighbouring quarters share one and
    // rounding does not add up. With hours 40 wide, edge(5) lies 50 from the left.
    const auto edge = [&](int quarter) { return strip.left() + hourWidth * quarter / quartersPerHour; };
    for (int quarter = 0; quarter < quartersPerDay; ++quarter) {
        const QString name = pictures_[quarterLevel(look_->hours, quarter, look_->bits)];
        if (name.isEmpty()) continue;
        canvas.picture({QPointF(edge(quarter), strip.top()), QPointF(edge(quarter + 1), strip.bottom())},
                       "Barre_Prog_hebdo_L5xh24_" + name, Fit::Stretch);
    }
    paintTicks(canvas, strip, hoursPerDay, 1, hoursPerDay - 1);
    paintCornerText(canvas, strip, border, *dayName_);
    if (look_->selected) canvas.outline(strip, colors::warning, border);
    if (!editing_) return;

    paintRuler(canvas, strip.translated(0, strip.height()));
    if (const double hours = look_->zoomLast - look_->zoomFirst; hours > 0) {
        const QRectF window(strip.left() + look_->zoomFirst * hourWidth - 1, face().top(),
                            hours * (hourWidth + 0.5), face().height());
        canvas.outline(window, colors::text, border);
    }
}

void PacBarreProgrammation::pointAt(double x) {
    const QRectF strip = cells();
    // Not bounded to the day: on a strip 960 wide, 100 gives hour 2, but 1000 gives 25, which a
    // drag in the editing form reports as it is. The lower limit of 1 prevents a division by zero.
    hour_ = static_cast<int>((x - strip.left()) * hoursPerDay / std::max(strip.width(), 1.0));
    if (!tracking_) return;
    report_(hour_);
    refreshPage();
}

void PacBarreProgrammation::mousePressEvent(QMouseEvent* event) {
    Pressable::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // Must be set before pointAt(), which reports the press itself only while tracking.
    tracking_ = editing_ && face().contains(event->position());
    pointAt(event->position().x());
}

void PacBarreProgrammation::mouseMoveEvent(QMouseEvent* event) {
    // The base cancels its press once the pointer leaves the face, but tracking_ stays set, so an
    // editing drag goes on reporting.
    Pressable::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton) pointAt(event->position().x());
}

void PacBarreProgrammation::keyPressEvent(QKeyEvent* event) {
    const int direction = (event->key() == Qt::Key_Right) - (event->key() == Qt::Key_Left);
    // Set before the base sees the key, so that Space or Enter reports this hour and not the last
    // one pointed at. From a zoomFirst of 6.5, which rounds up to 7, Right reports 8 and Left 6.
    hour_ = static_cast<int>(std::ceil(look_->zoomFirst)) + direction;
    if (!editing_ || direction == 0) return Pressable::keyPressEvent(event);
    report_(hour_);
    refreshPage();
}

PacBarreGraduation::PacBarreGraduation() {
    withHeight(barRows(1));
}

void PacBarreGraduation::paint(Canvas& canvas) {
    // Uses the same margins and rounding as the week form's cells(), so the ticks line up with the
    // bars above.
    paintRuler(canvas, insideMargins(canvas.box, theme()).toRect());
}

PacBoutonProgrammation::PacBoutonProgrammation(Text name, Value<QString> picture, Text value, Action action)
    : Pressable(tapped(std::move(action))),
      picture_(this, std::move(picture)),
      value_(this, std::move(value)) {
    withHeight([](const PacThemeSize& theme) { return 2 * theme.progButtonHeight - 1 + 2 * verticalInset; });
    named(std::move(name));
    described(live(*value_));
}

QRectF PacBoutonProgrammation::face() const {
    return insideMargins(rect(), theme()).toRect();
}

void PacBoutonProgrammation::paintFace(Canvas& canvas) {
    if (!picture_->isEmpty()) {
        const QString name = "Bouton_Prog_L56xh37_" + *picture_;
        // The picture covers the whole face and what sticks out is clipped. One of 50 by 40 on a
        // face of 100 by 60 is drawn at 100 by 80 and loses 10 at the top and bottom.
        QRectF cover({}, pictureSize(name).scaled(face().size(), Qt::KeepAspectRatioByExpanding));
        cover.moveCenter(face().center());
        canvas.setClipRect(face());
        canvas.picture(cover, name, Fit::Stretch);
        canvas.setClipping(false);
    }
    paintCornerText(canvas, face(), theme().progButtonHeight / 12, *value_);
}

}  // namespace kelvio
