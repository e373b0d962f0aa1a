#include "widgets/scrolling.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "rules/format.h"
#include "style/font.h"

namespace kelvio {
namespace {

constexpr int gutter = 6;  // for the position mark, while there is something to scroll
constexpr Millis coastStep = 16ms;

// Keeps the focused control in view. The arrow keys are left to the page, which moves the focus with them,
// unless the list itself has it.
class Scroller final : public QScrollArea {
public:
    explicit Scroller(QWidget* parent) : QScrollArea(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && viewport()->isAncestorOf(now)) ensureWidgetVisible(now, 0, 0);
        });
    }

private:
    // The position mark shows the focus.
    void focusInEvent(QFocusEvent*) override { parentWidget()->update(); }
    void focusOutEvent(QFocusEvent*) override { parentWidget()->update(); }

    void keyPressEvent(QKeyEvent* event) override {
        const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        const bool horizontal = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        if (horizontal || (vertical && !hasFocus())) return event->ignore();
        QScrollArea::keyPressEvent(event);
    }
};

}  // namespace

ScrollArea::ScrollArea(Control* content) : area_(new Scroller(this)), bar_(area_->verticalScrollBar()) {
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setWidgetResizable(true);
    area_->setWidget(content);
    area_->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    area_->setFocusPolicy(Qt::NoFocus);

    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (!rescaling_) {
            resized_ = false;
            share_ = contentHeight() > 0 ? double(value) / contentHeight() : 0;
        }
        update();
    });
    // This runs before the scroll bar bounds its value to the new range. A layout settles in several steps
    // after a resize, and the window may pass through a size too small to scroll: each step starts again
    // from the share.
    connect(bar_, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        area_->setFocusPolicy(maximum > 0 ? Qt::TabFocus : Qt::NoFocus);
        if (resized_) rescale();
        later(this, [this] { resizeEvent(nullptr); });
    });
}

int ScrollArea::contentHeight() const {
    return bar_->maximum() + area_->viewport()->height();
}

void ScrollArea::rescale() {
    rescaling_ = true;
    bar_->setValue(qRound(share_ * contentHeight()));
    rescaling_ = false;
}

void ScrollArea::scrollToTop() {
    coasting_.reset();
    bar_->setValue(0);
}

int ScrollArea::position() const {
    return bar_->value();
}

bool ScrollArea::takesDrag(Qt::Orientation axis) const {
    return axis == Qt::Vertical && bar_->maximum() > 0;
}

void ScrollArea::dragged(double distance) {
    coasting_.reset();
    bar_->setValue(bar_->value() - qRound(distance));
}

void ScrollArea::dragEnded(double speed) {
    coast(speed);
}

// QScroller runs on the system's time and holds presses back; this runs on the program's clock.
void ScrollArea::coast(double speed) {
    const int distance = qRound(speed * coastStep.count() / 1000);
    if (distance == 0) return;
    coasting_.emplace(ui().clock).once(coastStep, [this, speed, distance] {
        const int before = bar_->value();
        bar_->setValue(before - distance);
        if (bar_->value() != before) coast(speed * 0.94);
    });
}

void ScrollArea::refreshed() {
    bar_->setSingleStep(qRound(theme().listSelectTopFontSize * 1.5));
}

void ScrollArea::paint(Canvas& canvas) {
    if (bar_->maximum() == 0) return;
    const double scale = canvas.box.height() / (bar_->maximum() + bar_->pageStep());
    const QRectF mark(width() - gutter + 2, bar_->value() * scale, gutter - 2, bar_->pageStep() * scale);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(area_->hasFocus() ? colors::focus : colors::frame);
    canvas.drawRoundedRect(mark, 2, 2);
}

void ScrollArea::resizeEvent(QResizeEvent* event) {
    if (event && event->size() != event->oldSize()) resized_ = true;
    area_->resize(width() - (bar_->maximum() > 0 ? gutter : 0), height());
    update();
}

ScrollArea* scrolling(Control* content) {
    return new ScrollArea(content);
}

ValueTable::ValueTable(Value<std::vector<Line>> lines, bool numbered)
    : lines_(std::move(lines)), numbered_(numbered) {}

QRect ValueTable::rowArea(std::size_t index) const {
    return {0, static_cast<int>(index) * rowHeight_, width(), rowHeight_};
}

void ValueTable::refreshed() {
    std::vector<Row> rows;
    for (const Line& line : lines_()) {
        const QString number = numbered_ ? decimal(std::ssize(rows) + 1) + " : " : QString();
        rows.push_back({number + resolve(line.label), resolve(line.value)});
    }

    const int rowHeight = std::max(1, qRound(theme().boolSelectBottomFontSize * 1.2) + 8);
    if (rows.size() != rows_.size() || rowHeight != rowHeight_) {
        updateGeometry();
        update();
    } else {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] != rows_[i]) update(rowArea(i));
        }
    }
    rows_ = std::move(rows);
    rowHeight_ = rowHeight;
}

void ValueTable::paint(Canvas& canvas) {
    const double size = theme().boolSelectBottomFontSize;
    const QFontMetricsF metrics(screenFont(size));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!canvas.exposed.intersects(rowArea(i))) continue;
        const QRectF area = rowArea(i).adjusted(8, 2, -8, -6);
        // The value takes what it needs, up to three fifths, and the label the rest.
        const double valueWidth = std::min(metrics.horizontalAdvance(rows_[i].value) + 1, area.width() * 0.6);
        canvas.text(area.adjusted(0, 0, -valueWidth - size / 2, 0), rows_[i].label,
                    {.size = size, .align = Qt::AlignLeft | Qt::AlignVCenter});
        canvas.text(area.adjusted(area.width() - valueWidth, 0, 0, 0), rows_[i].value,
                    {.size = size, .align = Qt::AlignRight | Qt::AlignVCenter});
        canvas.fillRect(QRectF(area.left(), area.bottom() + 4, area.width(), 2), colors::text);
    }
}

}  // namespace kelvio
