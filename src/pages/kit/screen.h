#pragma once

#include <QPointer>

#include "paccom/frame.h"
#include "pages/context.h"
#include "widgets/layout.h"

namespace kelvio {

struct PacValues;

// What the navigator stacks: a black board the size of the window, with its way to the store, the heat pump
// and the other screens. Nearly every screen is a Page.
class Screen : public Board {
public:
    explicit Screen(const Context& context);

    const Context& context() const { return context_; }
    Services& services() const { return context_.services; }
    PacValues& store() const;
    Clock& clock() const { return context_.ui.clock; }
    bool isConnected() const;
    // The heat pump's own touch screen, as opposed to the desktop.
    bool isEmbedded() const;

    // Tells every screen that the store has changed.
    void announce();
    // No screen waits for the answer: it lands in the store.
    void send(Frame frame);
    template <class Command, class... Extra>
    void send(Extra... extra) {
        send(Command::build(store(), extra...));
    }
    // For a command that the screen sends again at each update: it replaces its copy still queued. Those left
    // in the queue are dropped by `dropRepeats`, and when the screen closes.
    void repeat(Frame frame);
    void dropRepeats();
    template <class Command, class... Extra>
    void announceAndSend(Extra... extra) {
        announce();
        send<Command>(extra...);
    }

    template <class Opened, class... Arguments>
    void open(Arguments&&... arguments) {
        push(new Opened(context_, std::forward<Arguments>(arguments)...));
    }
    // The action of a tile or a button. The arguments are copied now.
    template <class Opened, class... Arguments>
    Action opens(Arguments... arguments) {
        return [this, arguments...] { open<Opened>(arguments...); };
    }
    void openRoute(const QString& name);
    // Closes this screen and those above it; nothing when it is closed already.
    void close();
    void popUntil(const QString& routeName);

    void showMessage(const Text& text, Millis duration = 4s);
    // A dialog with one "OK" button.
    void warn(const Text& title, const Text& text, Action acknowledged = {});

protected:
    // At each store update while the screen is open, covered or not; before it is redrawn. A covered screen
    // is redrawn when it comes back into view.
    void onUpdate(Action action) { onUpdate_ = std::move(action); }
    // However the screen is closed, a lost link included.
    void onClose(Action action) { onClose_ = std::move(action); }
    // The control that has the keyboard at opening.
    void focusOn(QWidget* control) { focus_ = control; }

    // Whether the screen below shows through.
    virtual bool isOverlay() const { return false; }
    // The Escape or Back key.
    virtual void goBack() {}

    void paint(Canvas& canvas) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Navigator;
    void push(Screen* screen);
    void storeUpdated();
    void closed();
    void rememberFocus();
    void takeFocus();

    Context context_;
    Action onUpdate_, onClose_;
    QPointer<QWidget> focus_;
    bool closed_ = false;
    bool repeats_ = false;
};

}  // namespace kelvio
