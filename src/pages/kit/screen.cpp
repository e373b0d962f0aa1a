#include "pages/kit/screen.h"

#include <QKeyEvent>

#include "bloc/device_connection_bloc.h"
#include "bloc/pac_values_bloc.h"
#include "pages/kit/dialog.h"
#include "pages/navigator.h"
#include "services/services.h"

namespace kelvio {

Screen::Screen(const Context& context) : context_(context) {
    setUi(context.ui);
}

PacValues& Screen::store() const {
    return services().store;
}

bool Screen::isConnected() const {
    return context_.connection.is<DeviceConnectedState>();
}

bool Screen::isEmbedded() const {
    return services().config.isEmbedded();
}

void Screen::announce() {
    context_.values.add(PacValuesUpdatedEvent{});
}

void Screen::send(Frame frame) {
    OutstandingWrites::Hold hold = services().writes.hold(frame);
    context_.connection.add(DeviceSendTrameEvent{.trame = std::move(frame), .hold = std::move(hold)});
}

void Screen::repeat(Frame frame) {
    repeats_ = true;
    OutstandingWrites::Hold hold = services().writes.hold(frame);
    context_.connection.add(
        DeviceSendTrameEvent{.trame = std::move(frame), .hold = std::move(hold), .repeatOf = this});
}

void Screen::dropRepeats() {
    if (repeats_) context_.connection.add(DeviceDropRepeatsEvent{this});
}

void Screen::push(Screen* screen) {
    context_.navigator.push(screen);
}

void Screen::openRoute(const QString& name) {
    context_.navigator.pushNamed(name);
}

void Screen::close() {
    context_.navigator.close(*this);
}

void Screen::popUntil(const QString& routeName) {
    context_.navigator.popUntil(routeName);
}

void Screen::showMessage(const Text& text, Millis duration) {
    context_.navigator.showMessage(text, duration);
}

void Screen::warn(const Text& title, const Text& text, Action acknowledged) {
    open<WarningDialog>(title, text, std::move(acknowledged));
}

void Screen::paint(Canvas& canvas) {
    canvas.fillRect(canvas.box, isOverlay() ? colors::veil : colors::page);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: focusPreviousChild(); break;
        case Qt::Key_Down:
        case Qt::Key_Right: focusNextChild(); break;
        case Qt::Key_Escape:
        case Qt::Key_Back:
            if (!event->isAutoRepeat()) goBack();
            break;
        default: event->ignore();
    }
}

void Screen::storeUpdated() {
    if (onUpdate_ && !closed_) onUpdate_();
    // A covered screen puts off only its repaint, to when the navigator shows it again.
    if (!closed_ && isVisible()) refresh();
}

void Screen::closed() {
    closed_ = true;
    dropRepeats();
    if (onClose_) onClose_();
}

void Screen::rememberFocus() {
    focus_ = focusWidget();
}

void Screen::takeFocus() {
    setEnabled(true);
    (focus_ && focus_->isVisibleTo(this) ? focus_.data() : this)->setFocus();
}

}  // namespace kelvio
