#pragma once

#include <QObject>
#include <functional>

#include "paccom/stream_framer.h"

class QTcpServer;
class QTcpSocket;

namespace kelvio {

// A loopback port that speaks envelopes to one client; a new client takes the place of the last.
class FakeServer {
public:
    explicit FakeServer(quint16 port);  // 0 takes a free one

    std::function<void()> onConnected = [] {};
    std::function<void(const Envelope&)> onMessage = [](const Envelope&) {};
    std::function<void()> onClosed = [] {};

    quint16 port() const { return port_; }  // 0 when the port was taken
    bool hasClient() const { return client_ != nullptr; }

    void write(ByteView bytes);
    void closeClient();
    void stopListening();

private:
    void accept();
    void read();

    QObject owner_;
    QTcpServer* server_;
    QTcpSocket* client_ = nullptr;
    quint16 port_;
    EnvelopeFramer framer_;
};

}  // namespace kelvio
