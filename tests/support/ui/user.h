#pragma once

#include <gmock/gmock.h>
#include <QEvent>

#include "platform/translations.h"
#include "support/manual_clock.h"
#include "support/printers.h"
#include "widgets/control.h"

namespace kelvio {

// Whatever was drawn during one painting of a widget.
struct Painted final : Inspector {
    struct Words {
        QString text;
        QRectF ink;  // in the window; only the part that is in view
        bool cut = false;
    };
    std::vector<Words> words;
    QStringList pictures;

    void textDrawn(const QWidget& widget, const QString& text, const QRectF& ink, bool cut) override;
    void pictureDrawn(const QWidget&, const QString& name) override { pictures << name; }
};

// A person at the window: real mouse and key events, sent to controls that are found by their label.
// A label is a translation key or, where there is no such key, the text itself. Any Qt warning, such as a
// missing key or picture, fails the test.
class User {
public:
    User();
    virtual ~User();
    Q_DISABLE_COPY_MOVE(User)

    virtual QWidget& window() = 0;
    virtual ManualClock& clock() = 0;
    virtual Ui& ui() = 0;
    virtual Translations& translations() = 0;

    // The text that a label stands for, in the current language.
    QString words(const QString& label);

    // The `nth` visible control with that accessible name; fails the test by throwing when there is none.
    QWidget& find(const QString& label, int nth = 0);
    // The same, among the parts of a labelled control.
    QWidget& find(const QString& label, const QString& part);
    bool has(const QString& label);

    template <class Widget>
    Widget& find(int nth = 0) {
        for (QWidget* widget : visibleWidgets(screen())) {
            auto* wanted = dynamic_cast<Widget*>(widget);
            if (wanted && nth-- == 0) return *wanted;
        }
        throw std::runtime_error(std::string("no visible ") + typeid(Widget).name());
    }

    // What the screen shows now, in the order of painting.
    Painted painted();
    QStringList texts();
    QStringList pictures() { return painted().pictures; }
    bool shows(const QString& label) { return texts().contains(words(label)); }
    // What a labelled control shows beside its label: the chosen item, the number, the state.
    QString valueOf(const QString& label);
    // How many widgets repaint while the action runs.
    int repaintsDuring(const Action& action);

    User& tap(const QString& label, int nth = 0) { return tap(find(label, nth)); }
    User& tap(const QString& label, const QString& part) { return tap(find(label, part)); }
    User& tap(QWidget& widget);
    User& tap(QWidget& widget, QPointF position);
    User& hold(QWidget& widget, Millis duration);

    User& validate() { return tap("VALIDER"); }
    User& back() { return tap("RETOUR"); }
    User& home() { return tap("ACCUEIL"); }

    // The arrows of a list or number selector.
    User& next(const QString& label, int times = 1);
    User& previous(const QString& label, int times = 1);
    // Steps a selector until it shows the item.
    User& choose(const QString& label, const QString& item);

    // Positions are the widget's own. The event goes to whatever lies at that place of the window.
    User& press(QWidget& widget, QPointF position);
    User& moveTo(QPointF position);
    User& release();
    User& drag(QWidget& widget, QPointF from, QPointF to, Millis duration = 50ms);
    User& wheel(QWidget& widget, int notchesDown);

    // To the control that has the focus.
    User& key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    User& type(const QString& text);

    User& wait(Millis duration);
    User& resize(QSize size);

    // Fails the test on any text that is cut off or overlaps another, in French and English, at 512 × 288,
    // 768 × 432 and 1920 × 1080. With KELVIO_GALLERY set to a folder, it saves the six pictures there.
    enum class Cuts { Fail, Allowed };
    User& snapshotAs(const QString& name, Cuts cuts = Cuts::Fail);

    static std::vector<QWidget*> visibleWidgets(QWidget& root);

protected:
    // Where controls are looked for.
    virtual QWidget& screen() { return window(); }
    void showWindow(QSize size);
    Painted paint(QWidget& widget);

private:
    void checkTexts(const QString& picture, Cuts cuts);
    void sendMouse(QEvent::Type type);

    QtMessageHandler formerHandler_;
    QPointF origin_;    // of the pressed widget, in the window
    QPointF position_;  // in the window
};

}  // namespace kelvio
