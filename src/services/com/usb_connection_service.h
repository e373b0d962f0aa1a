#pragma once

#include "paccom/stream_framer.h"
#include "platform/serial_port.h"
#include "services/com/queued_transport.h"

namespace kelvio {

// The embedded screen's link: bare frames over the first USB serial device. It connects when it is made.
class USBConnectionService final : public QueuedTransport {
public:
    explicit USBConnectionService(Services& services);

    void connect(const std::optional<ConnectParams>& params, Completer<bool> done = {}) override;
    void disconnect() override;

private:
    void write(ByteView bytes) override { port_.write(bytes); }
    void closeLink() override { port_.close(); }
    void expire() override;

    bool openFirstDevice();
    void read(ByteView chunk);

    SerialPort& port_;
    BareFramer framer_;
    QObject portListener_;
};

}  // namespace kelvio
