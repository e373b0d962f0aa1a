/*
 * Edits one day through a window of equal cells that can be zoomed and moved. The binding holds
 * the hours, `zoom_` says which quarter-hours each cell covers, and `cells_` caches what the
 * buttons show. Whatever changes the hours or the window must therefore call checkValues()
 * afterwards, or the buttons would show old levels.
 */
#include "pages/zones/programmation_edit.h"

#include "pages/kit/kit.h"
#include "pages/zones/programme_layout.h"
#include "platform/console.h"
#include "widgets/programmation.h"

namespace kelvio {
namespace {

constexpr int cellCount = ProgrammeZoom::cellCount;
constexpr int buttonWeight = 6;  // against 1 for each mark
// Each button is followed by a space of weight 1, and one more space leads the row: a single cell
// would make 1 + 6 + 1 = 8. levelButtons() must lay out its row with the same weights, or the
// marks drift from the buttons.
constexpr int rowWeight = cellCount * (buttonWeight + 1) + 1;

QString timeOf(int quarter) {
    // Quarter 30 gives 30 / 4 = 7 hours and 2 × 15 minutes, hence "07:30".
    return twoDigits(quarter / quartersPerHour) + ':' + twoDigits(quarter % quartersPerHour * 15);
}

double hourOf(int quarter) {
    return static_cast<double>(quarter) / quartersPerHour;
}

void paintMarks(Canvas& canvas, const QStringList& graduation) {
    const double unit = canvas.box.width() / rowWeight;
    const double tick = canvas.box.height() / 4;
    for (int mark = 0; mark < graduation.size(); ++mark) {
        // The middle of the space beside a button: 0.5 units for mark 0, 7.5 for mark 1.
        const double x = std::round((mark * (buttonWeight + 1) + 0.5) * unit);
        canvas.fillRect(QRectF(x - 1, 0, 2, tick), colors::text);
        // The outer labels stop at the edges rather than run over them.
        const double left = std::clamp(x - 2 * unit, 0.0, (rowWeight - 4) * unit);
        const Qt::Alignment align = mark == 0           ? Qt::AlignLeft
                                    : mark == cellCount ? Qt::AlignRight
                                                        : Qt::AlignHCenter;
        canvas.text(QRectF(left, tick, 4 * unit, 3 * tick), graduation[mark],
                    {.size = 0.8 * canvas.theme.listSelectBottomFontSize, .bold = true, .align = align});
    }
}

}  // namespace

ProgrammationEditPage::ProgrammationEditPage(const Context& context, const Text& title, Programme programme,
                                             int day, Binding<DayProgramme> dayProg)
    : Page(context, title), programme_(programme), dayProg_(std::move(dayProg)) {
    // Fills `cells_` before the buttons that read it are built.
    checkValues();
    setBackdrop(
        programmeLayout({space(), levelButtons(), hourMarks(), dayBar(day), gap(spacings(4))},
                        {zoomButton("Zoom +"_key, &ProgrammeZoom::zoomIn, &ProgrammeZoom::isClosest),
                         zoomButton("Zoom -"_key, &ProgrammeZoom::zoomOut, &ProgrammeZoom::isWholeDay)}));
    // Nothing is left to save here, since advance() has already reported each change.
    onValidate([this] { close(); });
}

Control* ProgrammationEditPage::levelButtons() {
    Controls parts{space()};
    for (int cell = 0; cell < cellCount; ++cell) {
        const auto span = [this, cell] {
            return QString(timeOf(zoom_.edge(cell)) + " - " + timeOf(zoom_.edge(cell + 1)));
        };
        const auto picture = [this, cell] { return cells_[cell].picture; };
        const auto value = [this, cell] {
            // A mixed cell has no single level to name, so its text stays empty.
            return cells_[cell].mixed ? QString() : programme_.levelText(store(), cells_[cell].level);
        };
        auto* levelButton = new PacBoutonProgrammation(span, picture, value, [this, cell] { advance(cell); });
        parts.insert(parts.end(), {levelButton->withWeight(buttonWeight), space()});
    }
    return row(parts)->withGap(0);
}

Control* ProgrammationEditPage::hourMarks() {
    const auto graduation = [this] {
        QStringList labels;
        for (int mark = 0; mark <= cellCount; ++mark) {
            const int quarter = zoom_.edge(mark);
            // Only full hours are labelled: quarter 32 gives 8, quarter 30 an empty string. The
            // empty entry must stay in the list, because paintMarks() places ticks by index.
            labels << (quarter % quartersPerHour == 0 ? decimal(quarter / quartersPerHour) : QString());
        }
        return labels;
    };
    return (new Drawing<QStringList>(graduation, paintMarks))->withHeight(&PacThemeSize::progBarHeight);
}

Control* ProgrammationEditPage::dayBar(int day) {
    const auto look = [this] {
        return PacBarreProgrammation::Look{
            .hours = dayProg_.value(),
            .bits = programme_.barBits(store()),
            .zoomFirst = hourOf(zoom_.edge(0)),
            .zoomLast = zoom_.isWholeDay() ? 0 : hourOf(zoom_.edge(cellCount))};
    };
    const auto moveWindow = [this](int hour) {
        printLine(fixed(hour, 1));
        // The cells are relative to the window, so they are read again after the move.
        zoom_.moveTo(hour);
        checkValues();
    };
    return new PacBarreProgrammation(PacBarreProgrammation::Form::Editing, day,
                                     programme_.traits().barPictures, look, moveWindow);
}

Control* ProgrammationEditPage::zoomButton(Key label, void (ProgrammeZoom::*change)(),
                                           bool (ProgrammeZoom::*atLimit)() const) {
    const auto zoom = [this, change] {
        (zoom_.*change)();
        checkValues();
    };
    // The button shows only while its limit is not reached, and its place is kept so that the
    // other one does not shift.
    return keepingPlace([this, atLimit] { return !(zoom_.*atLimit)(); }, button(label, zoom));
}

void ProgrammationEditPage::checkValues() {
    const DayProgramme hours = dayProg_.value();
    for (int cell = 0; cell < cellCount; ++cell) {
        cells_[cell] = zoom_.read(hours, cell, programme_.traits(), programme_.editorBits(store()));
    }
}

void ProgrammationEditPage::advance(int cell) {
    const int level = cells_[cell].level;
    printLine("value " + decimal(level) +
              (zoom_.isWholeDay() ? QString() : ' ' + decimal(zoom_.edge(0) / quartersPerHour)));
    DayProgramme hours = dayProg_.value();
    // The table gives the level that follows the one shown, and write() applies it to the cell in
    // a copy of the day.
    zoom_.write(hours, cell, programme_.traits().nextLevel[level]);
    // The report comes before checkValues(), which reads the hours back through the binding.
    dayProg_.report(hours);
    checkValues();
}

}  // namespace kelvio
