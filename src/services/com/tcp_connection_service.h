#pragma once

#include "services/com/socket_transport.h"

namespace kelvio {

// The pacing of the direct link.
inline constexpr LinkSettings tcpSettings{.queueDelay = 100ms,
                                          .pumpPeriod = 25ms,
                                          .answerTimeout = 5s,
                                          .watchdogPeriod = 5s,
                                          .enveloped = true,
                                          .logsReceiving = true};

// The direct link to a controller on the local network.
class TCPConnectionService final : public SocketTransport {
public:
    explicit TCPConnectionService(Services& services);

    void connect(const std::optional<ConnectParams>& params, Completer<bool> done = {}) override;

private:
    void onOpened() override { endConnect(true); }
    void onMessage(const Envelope& message) override;
    void expire() override;
};

}  // namespace kelvio
