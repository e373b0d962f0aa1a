#pragma once

#include <QObject>

#include "platform/network.h"

namespace kelvio {

// Sockets of Qt Network. A socket that is gone is deleted from the event loop, or with the network.
class QtNetwork final : public Network {
public:
    std::unique_ptr<TcpSocket> socket(TcpSocket::Handlers handlers) override;

private:
    QObject sockets_;
};

}  // namespace kelvio
