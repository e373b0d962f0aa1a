/*
 * Puts Qt's TCP socket behind the `TcpSocket` interface and ties the caller's handlers to its
 * signals. The `QTcpSocket` is a child of the network's `sockets_`, not a member of the wrapper,
 * so it can live on until the event loop deletes it.
 */
#include "network/qt_network.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace kelvio {
namespace {

class QtTcpSocket final : public TcpSocket {
public:
    QtTcpSocket(Handlers handlers, QObject& owner) : socket_(new QTcpSocket(&owner)) {
        // Connects directly, whatever proxy the application has set.
        socket_->setProxy(QNetworkProxy::NoProxy);
        QObject::connect(socket_, &QTcpSocket::connected, socket_, std::move(handlers.connected));
        QObject::connect(socket_, &QTcpSocket::readyRead, socket_, std::move(handlers.readable));
        QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_,
                         [this, failed = std::move(handlers.failed)] { failed(socket_->errorString()); });
    }

    // A handler of the socket may be what deletes it.
    ~QtTcpSocket() override {
        // Disconnecting comes first, so that nothing `abort` emits reaches a handler or the `this`
        // captured for `failed`.
        socket_->disconnect();
        socket_->abort();
        socket_->deleteLater();
    }

    void connectToHost(const QString& host, quint16 port) override { socket_->connectToHost(host, port); }
    bool isConnected() const override { return socket_->state() == QTcpSocket::ConnectedState; }

    void write(const QByteArray& bytes) override {
        socket_->write(bytes);
        // Hands the bytes to the system now, as far as it takes them, instead of on return to the
        // event loop.
        socket_->flush();
    }

    QByteArray readAll() override { return socket_->readAll(); }

private:
    QTcpSocket* socket_;
};

}  // namespace

std::unique_ptr<TcpSocket> QtNetwork::socket(TcpSocket::Handlers handlers) {
    return std::make_unique<QtTcpSocket>(std::move(handlers), sockets_);
}

}  // namespace kelvio
