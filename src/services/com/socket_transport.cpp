#include "services/com/socket_transport.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include "platform/byte_array.h"
#include "platform/console.h"

namespace kelvio {

void SocketTransport::open(const QString& host, quint16 port, Completer<bool> done) {
    connecting_ = std::move(done);
    opening_ = true;
    framer_.clear();

    socket_ = new QTcpSocket(&socketOwner_);
    socket_->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(socket_, &QTcpSocket::connected, &socketOwner_, [this] {
        opening_ = false;
        start();
        onOpened();
    });
    QObject::connect(socket_, &QTcpSocket::readyRead, &socketOwner_, [this] { read(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, &socketOwner_, [this] {
        onSocketError(socket_->errorString());
        if (opening_) shut();
    });
    socket_->connectToHost(host, port);
}

void SocketTransport::closeLink() {
    endConnect(false);
    if (!socket_) return;
    socket_->disconnect(&socketOwner_);
    socket_->abort();
    std::exchange(socket_, nullptr)->deleteLater();
}

void SocketTransport::write(ByteView bytes) {
    if (socket_->state() != QTcpSocket::ConnectedState) return;
    socket_->write(toByteArray(bytes));
    socket_->flush();  // the link may be shut before the event loop's next turn
}

void SocketTransport::read() {
    const QByteArray chunk = socket_->readAll();
    if (chunk.isEmpty()) return;
    onRead();
    noteReceive();

    const QTcpSocket* const source = socket_;
    for (const Envelope& message : framer_.feed(viewOf(chunk))) {
        if (socket_ != source) return;  // the message before this one ended the link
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
