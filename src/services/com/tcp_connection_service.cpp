/*
 * Opens the direct link from a host and a port, passes on only envelopes of type `Frame`, and
 * drops the link and reports a crash when it expires.
 */
#include "services/com/tcp_connection_service.h"

#include "platform/console.h"

namespace kelvio {

TCPConnectionService::TCPConnectionService(Services& services) : SocketTransport(services, tcpSettings) {}

void TCPConnectionService::connect(const std::optional<ConnectParams>& params, Completer<bool> done) {
    printLine("connect tcp");
    if (!params || !params->host || !params->port) return done.complete(false);

    shut();
    linkHeld_ = false;
    // A number too large for 16 bits, such as "70000", also gives 0 and is refused.
    const quint16 port = params->port->toUShort();  // 0 for a text that is no port number
    if (port == 0) return done.complete(false);
    open(*params->host, port, std::move(done));
}

void TCPConnectionService::onMessage(const Envelope& message) {
    if (message.type == EnvelopeType::Frame) receiveBody(message.body);
}

void TCPConnectionService::expire() {
    disconnect();
    report(LinkStatus::Crashed);
}

}  // namespace kelvio
