/*
 * Keeps the open screens on a stack and shows the part of it that is in view. Changes to the stack
 * go through push() or keepOnly(), and both call arrange() to show, focus, hide and enable the
 * screens that remain. Connection changes may cut the stack back to the login screen and repaint
 * what is in view; value updates are passed on to the open screens, covered ones included.
 */
#include "pages/navigator.h"

#include "bloc/device_connection_bloc.h"
#include "bloc/pac_values_bloc.h"
#include "pages/kit/foot_message.h"
#include "pages/kit/screen.h"

namespace kelvio {
namespace {

bool isLinkLost(const DeviceConnectionBloc& link) {
    return link.is<DeviceDisconnectedState>() || link.is<DeviceConnectionFailedState>() ||
           link.is<DeviceConnectionFailedMultipleState>() || link.is<DeviceConnectionFailedExpireState>() ||
           link.is<DeviceConnectionFailedAbsencePacState>();
}

}  // namespace

Navigator::Navigator(QWidget* parent, const Ui& ui, DeviceConnectionBloc& connection, PacValuesBloc& values,
                     Routes routes)
    : QWidget(parent), routes_(std::move(routes)), message_(new FootMessage(this, ui)) {
    connect(&connection, &DeviceConnectionBloc::stateChanged, this, [this, &connection] {
        // The stack is cut first, so the loop below repaints the screens that remain.
        if (isLinkLost(connection)) popUntil(route::login);
        for (Screen* screen : inView()) screen->refresh();
    });
    connect(&values, &PacValuesBloc::stateChanged, this, [this](const PacValuesState& state) {
        if (!std::holds_alternative<PacValuesUpdatedState>(state)) return;
        // From the lowest up, over a copy: an update may open or close a page. Closed ones are deleted later.
        const std::vector<Entry> open = stack_;
        for (const Entry& entry : open) entry.screen->storeUpdated();
    });
}

void Navigator::push(Screen* screen, const QString& routeName) {
    // Must come before arrange(), which moves the focus to the new top screen.
    if (top()) top()->rememberFocus();
    screen->setParent(this);
    stack_.push_back({screen, routeName});
    arrange();
}

void Navigator::pushNamed(const QString& routeName) {
    push(routes_(routeName), routeName);
}

void Navigator::close(const Screen& screen) {
    // For a screen at index 1 of 3 this keeps one entry and closes two. When the screen is not
    // found, the index equals the stack's size and keepOnly() returns at once.
    keepOnly(std::ranges::find(stack_, &screen, &Entry::screen) - stack_.begin());
}

void Navigator::popUntil(const QString& routeName) {
    std::size_t count = stack_.size();
    // Searches from the top, so the latest of several equal names wins. With login, menu and
    // wizard open and an unknown name, it stops at login with count 1.
    while (count > 0 && stack_[count - 1].routeName != routeName &&
           stack_[count - 1].routeName != route::login) {
        --count;
    }
    keepOnly(count);
}

void Navigator::keepOnly(std::size_t count) {
    if (count >= stack_.size()) return;
    // Copied from the top down: with 4 entries and count 2, the entries at index 3 and then 2. The
    // stack is cut before closed() runs, so a call back into the navigator meets the new top.
    const std::vector<Entry> leaving(stack_.rbegin(), stack_.rend() - count);
    stack_.resize(count);
    for (const Entry& entry : leaving) entry.screen->closed();
    arrange();
    for (const Entry& entry : leaving) {
        entry.screen->hide();
        // Deletion waits for the event loop, because the close may have been asked for by a
        // handler of this very screen.
        entry.screen->deleteLater();
    }
}

// The top screen and, under a dialog, what shows through it; the lowest first.
std::vector<Screen*> Navigator::inView() const {
    std::vector<Screen*> screens;
    for (const Entry& entry : stack_) {
        // A screen that is not an overlay hides all below it: page, page, dialog yields the second
        // page and the dialog.
        if (!entry.screen->isOverlay()) screens.clear();
        screens.push_back(entry.screen);
    }
    return screens;
}

void Navigator::arrange() {
    const std::vector<Screen*> shown = inView();
    for (Screen* screen : shown) {
        if (screen->isVisible()) continue;
        // resizeEvent() resizes just the screens in view, so one that comes back may still have an
        // old size and old contents.
        screen->setGeometry(rect());
        screen->refresh();
        screen->show();
    }
    // The focus moves first: taken from a widget that goes, it would land on any button.
    if (top()) top()->takeFocus();
    for (const Entry& entry : stack_) {
        const bool covered = std::ranges::find(shown, entry.screen) == shown.end();
        if (covered) {
            entry.screen->hide();
        } else {
            // A page that shows beneath a dialog stays visible but takes no input.
            entry.screen->setEnabled(entry.screen == top());
        }
    }
    // A newly added child widget lies above its older siblings, so the message has to be lifted
    // over it again.
    message_->raise();
}

void Navigator::showMessage(const Text& text, Millis duration) {
    message_->showFor(text, duration);
}

void Navigator::redraw() {
    for (Screen* screen : inView()) screen->refresh();
    message_->refresh();
    update();
}

void Navigator::resizeEvent(QResizeEvent*) {
    for (Screen* screen : inView()) screen->setGeometry(rect());
    message_->refresh();
}

}  // namespace kelvio
