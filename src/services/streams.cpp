/*
 * Connects listeners to the signals of the store, the link and the outgoing commands. Each
 * subscription is an object that serves as the connection's context, so its destruction
 * disconnects the listener. Store listeners are called through the event loop, the others directly
 * when they live on the emitting thread.
 */
#include "services/streams.h"

namespace kelvio {

Subscription StoreStream::listen(const Action& listener) {
    auto subscription = std::make_unique<QObject>();
    // Queued delivery keeps the listener out of the code that announces the change.
    connect(this, &StoreStream::announced, subscription.get(), listener, Qt::QueuedConnection);
    later(subscription.get(), listener);
    return subscription;
}

const char* statusText(LinkStatus status) {
    switch (status) {
        case LinkStatus::Crashed: return "crashed";
        case LinkStatus::Disconnected: return "disconnected";
        case LinkStatus::Connected: return "connected";
        case LinkStatus::Attached: return "attached";
        case LinkStatus::Failed: return "failed";
        case LinkStatus::MultipleConnexion: return "multipleConnexion";
        case LinkStatus::Expired: return "expired";
        case LinkStatus::AbsencePac: return "absencePAC";
    }
    // The switch has no default, so a compiler can warn when a new status lacks a text.
    Q_UNREACHABLE();
}

Subscription StatusStream::listen(const std::function<void(LinkStatus)>& listener) {
    auto subscription = std::make_unique<QObject>();
    connect(this, &StatusStream::reported, subscription.get(), listener);
    return subscription;
}

Subscription WriteStream::listen(const std::function<void(const Frame&)>& listener) {
    auto subscription = std::make_unique<QObject>();
    connect(this, &WriteStream::written, subscription.get(), listener);
    return subscription;
}

}  // namespace kelvio
