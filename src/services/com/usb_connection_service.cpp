/*
 * Runs the serial link: it opens the first device listed, and feeds each received chunk through
 * the framer to `receive`. The constructor connects once; a device attached later is only
 * reported, so opening it takes another call of `connect`. Detaching a device disconnects.
 */
#include "services/com/usb_connection_service.h"

#include "platform/console.h"
#include "services/services.h"

namespace kelvio {
namespace {

constexpr LinkSettings usbSettings{.queueDelay = 0ms,
                                   .pumpPeriod = 50ms,
                                   .answerTimeout = 5s,
                                   .watchdogPeriod = 1s,
                                   .quietTime = 100ms,
                                   .honoursNoWait = true,
                                   .supersedes = true,
                                   .updatesUnanswered = true};

}  // namespace

USBConnectionService::USBConnectionService(Services& services)
    : QueuedTransport(services, usbSettings), port_(services.platform.serialPort) {
    QObject::connect(&port_, &SerialPort::received, &portListener_, [this](ByteView chunk) { read(chunk); });
    QObject::connect(&port_, &SerialPort::attached, &portListener_, [this] {
        services_.platform.channels.wakeScreen();
        report(LinkStatus::Attached);
    });
    QObject::connect(&port_, &SerialPort::detached, &portListener_, [this] {
        services_.platform.channels.wakeScreen();
        disconnect();
    });
    // The handlers are in place before the watch starts, so no signal it emits is missed.
    port_.watchDevices();
    connect(std::nullopt);
}

void USBConnectionService::connect(const std::optional<ConnectParams>&, Completer<bool> done) {
    printLine("connect usb");
    shut();
    done.complete(openFirstDevice());
}

bool USBConnectionService::openFirstDevice() {
    const QStringList devices = port_.devices();
    if (devices.isEmpty() || !port_.open(devices.first())) return false;
    // The port is open by now, so a failure here goes through `disconnect` instead of just
    // returning.
    if (!port_.configure()) {
        disconnect();
        return false;
    }
    // Part of a frame left from the earlier link must not run into the first bytes of this one.
    framer_.clear();
    start();
    return true;
}

void USBConnectionService::disconnect() {
    printLine("called disconnect");
    QueuedTransport::disconnect();
    printLine("finished called disconnect");
}

void USBConnectionService::expire() {
    report(LinkStatus::Expired);
    disconnect();
}

void USBConnectionService::read(ByteView chunk) {
    if (chunk.empty()) return;
    noteReceive();
    // Stored for every chunk that is not empty, even one that completes no frame, as milliseconds
    // since 1970 in text.
    const qint64 now = services_.platform.clock.localTime().dateTime.toMSecsSinceEpoch();
    services_.preferences.setValue(preference::lastTrame, QString::number(now));
    for (const Frame& frame : framer_.feed(chunk)) receive(frame);
}

}  // namespace kelvio
