/*
 * Holds a loopback listener and at most one client socket. Incoming bytes pass through the framer,
 * and each whole envelope goes to `onMessage`. Every way of losing the client, be it a newcomer, a
 * disconnection or a call from the test, ends in `closeClient`, which reports it once through
 * `onClosed`.
 */
#include "support/fake_server.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/byte_array.h"

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace kelvio {
namespace {

// The client holds a small write back until its last one is acknowledged, and the system puts that
// acknowledgement off by some 40 real milliseconds: an age on the hand-driven clock.
void acknowledgeNow([[maybe_unused]] QTcpSocket& socket) {
#ifdef Q_OS_LINUX
    // Linux does not keep this option set for good, hence the call after each read.
    const int on = 1;
    setsockopt(static_cast<int>(socket.socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#endif
}

}  // namespace

FakeServer::FakeServer(quint16 port) : server_(new QTcpServer(&owner_)) {
    server_->setProxy(QNetworkProxy::NoProxy);
    server_->listen(QHostAddress::LocalHost, port);
    // Read back because port 0 lets the system choose; it stays 0 when listening failed.
    port_ = server_->serverPort();
    QObject::connect(server_, &QTcpServer::newConnection, &owner_, [this] { accept(); });
}

void FakeServer::accept() {
    // The former client's `onClosed` thus runs before the new one's `onConnected`. Clearing the
    // framer keeps half a message of the old client from being joined to the new one's bytes.
    closeClient();
    framer_.clear();
    client_ = server_->nextPendingConnection();
    client_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(client_, &QTcpSocket::readyRead, &owner_, [this] { read(); });
    QObject::connect(client_, &QTcpSocket::disconnected, &owner_, [this] { closeClient(); });
    onConnected();
}

void FakeServer::read() {
    const QByteArray chunk = client_->readAll();
    acknowledgeNow(*client_);
    for (const Envelope& message : framer_.feed(viewOf(chunk))) {
        // A handler may close the client in the middle of a chunk; the messages left in it are
        // then dropped.
        if (client_) onMessage(message);
    }
}

void FakeServer::write(ByteView bytes) {
    if (!client_) return;
    client_->write(toByteArray(bytes));
    client_->flush();
}

void FakeServer::closeClient() {
    if (!client_) return;
    // Cut off first, or `close` would emit `disconnected` and come back here. The pointer is null
    // before `onClosed` runs, and the deletion is deferred because this may run inside one of the
    // socket's own signals.
    client_->disconnect(&owner_);
    client_->close();
    std::exchange(client_, nullptr)->deleteLater();
    onClosed();
}

void FakeServer::stopListening() {
    // Only new connections are refused; the present client stays.
    server_->close();
}

}  // namespace kelvio
