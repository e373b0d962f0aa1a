#pragma once

#include "paccom/stream_framer.h"
#include "platform/network.h"
#include "services/com/queued_transport.h"

namespace kelvio {

// A link of envelopes over TCP. That the peer has closed it is noticed only by the watchdog.
class SocketTransport : public QueuedTransport {
protected:
    using QueuedTransport::QueuedTransport;

    // Opens a socket on a link that is shut. `done` gets false unless `endConnect(true)` comes first.
    void open(const QString& host, quint16 port, Completer<bool> done);
    void endConnect(bool connected) { connecting_.complete(connected); }

    // Hands a frame's body on to the store.
    void receiveBody(ByteView body);

    void write(ByteView bytes) override;
    void closeLink() override;

private:
    virtual void onOpened() = 0;
    virtual void onMessage(const Envelope& message) = 0;
    virtual void onRead() {}
    virtual void onSocketError(const QString& /*error*/) {}

    void read();

    QObject laterOwner_;
    std::unique_ptr<TcpSocket> socket_;
    // Counts the sockets opened and dropped, so that a handler knows when the link it served has ended.
    unsigned sockets_ = 0;
    EnvelopeFramer framer_;
    Completer<bool> connecting_;
    bool opening_ = false;
};

}  // namespace kelvio
