#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace kelvio {

// One TCP connection, never through a proxy. The handlers run from the event loop, never once the socket
// is gone; deleting it drops the connection.
class TcpSocket {
public:
    struct Handlers {
        std::function<void()> connected;
        std::function<void()> readable;
        std::function<void(const QString& reason)> failed;
    };

    virtual ~TcpSocket() = default;

    virtual void connectToHost(const QString& host, quint16 port) = 0;
    virtual bool isConnected() const = 0;
    // Handed to the system at once, since the connection may be dropped before the loop's next turn.
    virtual void write(const QByteArray& bytes) = 0;
    virtual QByteArray readAll() = 0;
};

class Network {
public:
    virtual ~Network() = default;

    // Null when the system's network cannot be used: the reason is then on the console.
    virtual std::unique_ptr<TcpSocket> socket(TcpSocket::Handlers handlers) = 0;
};

// Qt Network and the libraries under it cost a twentieth of the program's start-up: the program's form of
// Network lies in a library of its own, data/network.so, which loads with the first connection. This is
// its one entry.
using NetworkEntry = Network*();
inline constexpr char networkEntryName[] = "kelvioNetwork";

}  // namespace kelvio
