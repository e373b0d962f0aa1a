/*
 * Turns a test's calls into window events and reads back what gets painted. Labels become visible
 * widgets through words() and namedWidgets(), and a widget's position becomes a point in the
 * window, where sendMouse() delivers the event. Most actions settle afterwards, so the next lookup
 * sees their effect. Texts are read by painting with an inspector attached to the Ui. Time passes
 * only as far as wait() advances the clock.
 */
#include "support/ui/user.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include "widgets/pressable.h"

namespace kelvio {
namespace {

// Records a failure without throwing, so the code that warned runs on and the test can report
// more.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The off-screen platform complains of window features that it lacks.
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("This plugin does not support")) return;
    ADD_FAILURE() << message.toStdString();
}

// Those that act come first: a button and the title above it may carry the same words.
std::vector<QWidget*> namedWidgets(QWidget& root, const QString& name) {
    std::vector<QWidget*> found = User::visibleWidgets(root);
    std::erase_if(found, [&](QWidget* widget) { return widget->accessibleName() != name; });
    // The partition is stable, so `nth` follows the search order within each group: with a plain
    // title found before a button of the same name, 0 is the button and 1 the title.
    std::stable_partition(found.begin(), found.end(), [](QWidget* widget) {
        return widget->focusPolicy() != Qt::NoFocus || widget->findChild<QWidget*>();
    });
    return found;
}

[[noreturn]] void missing(const QString& label, QWidget& root) {
    QStringList names;
    for (const QWidget* widget : User::visibleWidgets(root)) names << widget->accessibleName();
    names.removeAll("");
    throw std::runtime_error(("no control \"" + label + "\" among: " + names.join(" | ")).toStdString());
}

// Goes through all the ancestors, since one scroll area may lie inside another.
void scrollIntoView(QWidget& widget) {
    for (QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent)) area->ensureWidgetVisible(&widget, 0, 0);
    }
}

QPointF middle(const QWidget& widget) {
    return QRectF(widget.rect()).center();
}

}  // namespace

void Painted::textDrawn(const QWidget& widget, const QString& text, const QRectF& ink, bool cut) {
    // The ink may pass the widget's edge by a pixel before it counts as clipped. This is measured
    // against the whole widget, not its visible part, so text that is merely scrolled away isn't
    // reported as cut; its ink in view is just empty and overlaps nothing.
    const bool clipped = !inset(widget.rect(), -1, -1).contains(ink) && !ink.isEmpty();
    const QRectF inView = ink & widget.visibleRegion().boundingRect();
    words.push_back({text, inView.translated(widget.mapTo(widget.window(), QPointF())), cut || clipped});
}

// A base class is built first and destroyed last, so warnings raised while a derived class sets up
// or tears down its members also fail the test.
User::User() : formerHandler_(qInstallMessageHandler(failOnWarning)) {}

User::~User() {
    qInstallMessageHandler(formerHandler_);
}

void User::showWindow(QSize size) {
    window().resize(size);
    window().show();
    window().activateWindow();
    settle();
}

std::vector<QWidget*> User::visibleWidgets(QWidget& root) {
    std::vector<QWidget*> widgets;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (widget->isVisible()) widgets.push_back(widget);
    }
    return widgets;
}

QString User::words(const QString& label) {
    // Asks has() first, because translating a missing key would warn, and a warning fails the
    // test.
    return ui().words.has(label) ? ui().words.translate(label) : label;
}

QWidget& User::find(const QString& label, int nth) {
    const auto found = namedWidgets(screen(), words(label));
    if (nth >= std::ssize(found)) missing(label, screen());
    return *found[nth];
}

QWidget& User::find(const QString& label, const QString& part) {
    // Several controls may share the label; the first that contains the part wins.
    for (QWidget* whole : namedWidgets(screen(), words(label))) {
        if (const auto parts = namedWidgets(*whole, words(part)); !parts.empty()) return *parts.front();
    }
    missing(label + " > " + part, screen());
}

bool User::has(const QString& label) {
    return !namedWidgets(screen(), words(label)).empty();
}

Painted User::paint(QWidget& widget) {
    settle();
    Painted result;
    ui().inspector = &result;
    widget.grab();
    // The inspector points at a local, so it must be detached before the return or later painting
    // would write to a dead object.
    ui().inspector = nullptr;
    return result;
}

Painted User::painted() {
    return paint(window());
}

QStringList User::texts() {
    QStringList result;
    for (const auto& drawn : painted().words) result << drawn.text;
    return result;
}

QString User::valueOf(const QString& label) {
    return find(label).accessibleDescription();
}

// Counts paint events, so a widget that paints twice counts twice. The first settle keeps repaints
// already pending out of the count.
int User::repaintsDuring(const Action& action) {
    struct Counter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    settle();
    qApp->installEventFilter(&counter);
    action();
    settle();
    return counter.paints;
}

User& User::tap(QWidget& widget) {
    // Scrolling comes before the position is worked out, since the event goes to whatever lies at
    // that point of the window. The overload with a position doesn't scroll.
    scrollIntoView(widget);
    return tap(widget, middle(widget));
}

User& User::tap(QWidget& widget, QPointF position) {
    return press(widget, position).release();
}

User& User::hold(QWidget& widget, Millis duration) {
    scrollIntoView(widget);
    // The clock advances between press and release, so timers started by the press can fire while
    // the button is down.
    return press(widget, middle(widget)).wait(duration).release();
}

User& User::next(const QString& label, int times) {
    while (times-- > 0) tap(label, "SUIVANT");
    return *this;
}

User& User::previous(const QString& label, int times) {
    while (times-- > 0) tap(label, "PRECEDENT");
    return *this;
}

// Steps forward only, so an item behind the current one is reached only if the selector wraps
// round. An item already shown takes no tap; after 300 taps without it, this throws instead of
// looping forever.
User& User::choose(const QString& label, const QString& item) {
    for (int tries = 0; valueOf(label) != words(item); ++tries) {
        if (tries == 300) throw std::runtime_error((label + " never shows " + item).toStdString());
        next(label);
    }
    return *this;
}

void User::sendMouse(QEvent::Type type) {
    // Qt wants the buttons held after the event and the one that caused it: left and left for a
    // press, left and none for a move, none and left for a release.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Far apart on the window system's clock, so that two taps never make a double click.
    qt_handleMouseEvent(window().windowHandle(), position_, window().mapToGlobal(position_), buttons, button,
                        type, {}, QTest::lastMouseTimestamp += 1000);
    settle();
}

User& User::press(QWidget& widget, QPointF position) {
    settle();
    // Kept for the moves that follow, which stay relative to where the widget was when pressed,
    // even if it has moved since.
    origin_ = widget.mapTo(&window(), QPointF());
    position_ = origin_ + position;
    sendMouse(QEvent::MouseButtonPress);
    return *this;
}

User& User::moveTo(QPointF position) {
    position_ = origin_ + position;
    sendMouse(QEvent::MouseMove);
    return *this;
}

User& User::release() {
    sendMouse(QEvent::MouseButtonRelease);
    return *this;
}

User& User::drag(QWidget& widget, QPointF from, QPointF to, Millis duration) {
    // With the default 50 ms, a drag from x = 0 to x = 100 waits 10 ms before each move, to 20,
    // 40, 60, 80 and 100.
    constexpr int steps = 5;
    press(widget, from);
    for (int step = 1; step <= steps; ++step)
        wait(duration / steps).moveTo(from + (to - from) * step / steps);
    return release();
}

User& User::wheel(QWidget& widget, int notchesDown) {
    const QPointF position = widget.mapTo(&window(), middle(widget));
    // Qt counts 120 for one notch and takes negative as down, so two notches down are -240.
    QWheelEvent event(position, window().mapToGlobal(position), {}, {0, -120 * notchesDown}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    // Only a spontaneous wheel event travels up to the list that scrolls.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window().windowHandle(), &event);
    settle();
    return *this;
}

User& User::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window().windowHandle(), key, modifiers);
    settle();
    return *this;
}

User& User::type(const QString& text) {
    for (const QChar character : text) {
        // Qt's key codes for Latin letters and digits equal their upper-case Unicode values: "a"
        // gives Qt::Key_A, while the text sent along keeps its lower case.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, window().windowHandle(), key, QString(character), {});
    }
    settle();
    return *this;
}

User& User::wait(Millis duration) {
    clock().advance(duration);
    return *this;
}

User& User::resize(QSize size) {
    window().resize(size);
    settle();
    return *this;
}

}  // namespace kelvio
