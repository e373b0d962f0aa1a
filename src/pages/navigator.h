#pragma once

#include <QWidget>
#include <vector>

#include "pages/context.h"
#include "rules/text.h"

namespace kelvio {

class FootMessage;
class Screen;

// The stack of pages and dialogs. Every open page follows each store update; those in view repaint at once,
// covered ones when they come back into view.
// When the link is lost it closes everything above the login screen, without any leave action.
class Navigator final : public QWidget {
public:
    using Routes = std::function<Screen*(const QString& name)>;

    Navigator(QWidget* parent, const Ui& ui, DeviceConnectionBloc& connection, PacValuesBloc& values,
              Routes routes);

    // Takes the screen over.
    void push(Screen* screen, const QString& routeName = {});
    void pushNamed(const QString& routeName);

    // Closes the screen and those above it; nothing when it is closed already.
    void close(const Screen& screen);
    // Closes the screens above the latest route of that name. The login screen always stays.
    void popUntil(const QString& routeName);

    Screen* top() const { return stack_.empty() ? nullptr : stack_.back().screen; }
    bool isFirst(const Screen& screen) const { return !stack_.empty() && stack_.front().screen == &screen; }
    std::size_t depth() const { return stack_.size(); }

    // One line at the foot of the window. It stays when its page closes.
    void showMessage(const Text& text, Millis duration);

    // After a change of language or of the theme's sizes.
    void redraw();

private:
    struct Entry {
        Screen* screen;
        QString routeName;
    };

    std::vector<Screen*> inView() const;
    void keepOnly(std::size_t count);
    void arrange();
    void resizeEvent(QResizeEvent*) override;

    Routes routes_;
    std::vector<Entry> stack_;
    FootMessage* message_;
};

}  // namespace kelvio
