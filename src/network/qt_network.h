#pragma once

#include "platform/network.h"

namespace kelvio {

// Sockets of Qt Network.
class QtNetwork final : public Network {
public:
    std::unique_ptr<TcpSocket> socket(TcpSocket::Handlers handlers) override;
};

}  // namespace kelvio
