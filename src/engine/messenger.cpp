/*
 * Keeps one handler per pair of channel and method, and looks it up when a queued call is
 * delivered, not when it is made.
 */
#include "engine/messenger.h"

namespace kelvio {

// A second handler for the same pair replaces the first.
void Messenger::setHandler(const QString& channel, const QString& method, Handler handler) {
    handlers_[{channel, method}] = std::move(handler);
}

void Messenger::send(const QString& channel, const QString& method, const QString& argument) {
    // Captured by value, because the caller's strings may be gone by the time this runs.
    const auto deliver = [this, channel, method, argument] {
        const auto handler = handlers_.find({channel, method});
        if (handler != handlers_.end()) return handler->second(argument);
        qWarning("No native side for %s on channel %s", qUtf8Printable(method), qUtf8Printable(channel));
    };
    // With `queue_` as the context object, deliveries still pending are dropped when the messenger
    // is destroyed, so `this` is not used after its end.
    QMetaObject::invokeMethod(&queue_, deliver, Qt::QueuedConnection);
}

}  // namespace kelvio
