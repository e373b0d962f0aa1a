/*
 * Carries envelopes over one TCP socket. `open` makes the socket and keeps the completer, arriving
 * chunks go through the framer to `onMessage`, and `receiveBody` parses a frame's bytes for
 * `receive`. `sockets_` changes whenever a socket is made or dropped, so a deferred call or a
 * running loop can tell that its link has gone.
 */
#include "services/com/socket_transport.h"

#include "platform/byte_array.h"
#include "platform/console.h"
#include "services/services.h"

namespace kelvio {

void SocketTransport::open(const QString& host, quint16 port, Completer<bool> done) {
    connecting_ = std::move(done);
    opening_ = true;
    // Half an envelope left by the previous socket must not be joined to the first bytes of this
    // one.
    framer_.clear();

    socket_ = services_.platform.network.socket({
        .connected =
            [this] {
                opening_ = false;
                start();
                onOpened();
            },
        .readable = [this] { read(); },
        .failed =
            [this](const QString& reason) {
                onSocketError(reason);
                // An error after `connected` finds `opening_` false and is only passed to
                // `onSocketError`.
                if (opening_) shut();
            },
    });
    ++sockets_;
    if (!socket_) {
        // As a refused connection would, from the event loop.
        later(&laterOwner_, [this, socket = sockets_] {
            // A `closeLink` or another `open` in between changes the count, which keeps this from
            // shutting a newer link.
            if (socket == sockets_ && opening_) shut();
        });
        return;
    }
    socket_->connectToHost(host, port);
}

void SocketTransport::closeLink() {
    endConnect(false);
    if (!socket_) return;
    socket_.reset();
    ++sockets_;
}

void SocketTransport::write(ByteView bytes) {
    if (socket_ && socket_->isConnected()) socket_->write(toByteArray(bytes));
}

void SocketTransport::read() {
    const QByteArray chunk = socket_->readAll();
    if (chunk.isEmpty()) return;
    onRead();
    noteReceive();

    const unsigned socket = sockets_;
    for (const Envelope& message : framer_.feed(viewOf(chunk))) {
        if (sockets_ != socket) return;  // the message before this one ended the link
        onMessage(message);
    }
}

void SocketTransport::receiveBody(ByteView body) {
    if (body.empty()) return;
    if (const auto frame = parse(body)) {
        receive(*frame);
    } else {
        printLine("parsed frame null");
    }
}

}  // namespace kelvio
