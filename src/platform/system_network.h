#pragma once

#include "platform/network.h"

namespace kelvio {

// The network of the library at `path`, loaded when the first socket is asked for.
class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(QString path) : path_(std::move(path)) {}

    std::unique_ptr<TcpSocket> socket(TcpSocket::Handlers handlers) override;

private:
    QString path_;
    Network* loaded_ = nullptr;
};

}  // namespace kelvio
