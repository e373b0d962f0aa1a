#pragma once

#include "services/com/socket_transport.h"

namespace kelvio {

// The link through the maker's relay server, which passes frames to the heat pump of an account.
class DistantConnectionService final : public SocketTransport {
public:
    explicit DistantConnectionService(Services& services);

    // True once the relay has answered the login with anything but a refusal.
    void connect(const std::optional<ConnectParams>& params, Completer<bool> done = {}) override;

private:
    void onOpened() override;
    void onMessage(const Envelope& message) override;
    void onRead() override;
    void onSocketError(const QString& error) override;
    void closeLink() override;
    void expire() override;

    void acceptLogin();
    void endWith(LinkStatus status);
    void sendCode(EnvelopeType code);
    void receiveToken(ByteView body);
    void saveToken(const TokenEvent& event);
    void removeToken();

    Envelope login_;  // kept only until the socket opens
    bool rememberConnection_ = false;
    Timer keepAlive_;  // runs from the accepted login on
};

}  // namespace kelvio
