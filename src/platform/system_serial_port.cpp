/*
 * Drives the USB serial devices through QSerialPort, or stands in with a port that finds and opens
 * nothing where the program is built without that module. Received bytes go out as a signal, and a
 * repeating timer compares device lists to report changes.
 */
#include "platform/system_serial_port.h"

#ifdef KELVIO_HAS_SERIAL_PORT
#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>
#include <utility>

#include "platform/byte_array.h"
#endif

namespace kelvio {
namespace {

#ifdef KELVIO_HAS_SERIAL_PORT

constexpr Millis watchPeriod = 1s;

bool holdsOtherThan(const QStringList& devices, const QStringList& known) {
    return std::ranges::any_of(devices, [&](const QString& device) { return !known.contains(device); });
}

class SystemSerialPort final : public SerialPort {
public:
    explicit SystemSerialPort(Clock& clock) : watch_(clock) {
        // The array from readAll() is a temporary that lives until the emit is over; a receiver
        // that keeps the bytes must copy them.
        connect(&port_, &QSerialPort::readyRead, this, [this] { emit received(viewOf(port_.readAll())); });
    }

    QStringList devices() const override {
        QStringList found;
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
            // The ports of the main board have no vendor.
            if (port.hasVendorIdentifier()) found << port.systemLocation();
        }
        return found;
    }

    bool open(const QString& device) override {
        // QSerialPort refuses to open a port that is already open.
        close();
        port_.setPortName(device);
        return port_.open(QIODevice::ReadWrite);
    }

    bool configure() override {
        // Stops at the first setting that fails. DTR and RTS can be set only on an open port, so
        // open() must have succeeded.
        return port_.setDataTerminalReady(true) && port_.setRequestToSend(true) &&
               port_.setBaudRate(QSerialPort::Baud115200) && port_.setDataBits(QSerialPort::Data8) &&
               port_.setStopBits(QSerialPort::OneStop) && port_.setParity(QSerialPort::NoParity);
    }

    void write(ByteView bytes) override {
        if (port_.isOpen()) port_.write(toByteArray(bytes));
    }

    void close() override {
        if (port_.isOpen()) port_.close();
    }

    // Qt has no notice of a device that comes or goes.
    void watchDevices() override {
        // The starting point: devices already plugged in are not reported as attached.
        known_ = devices();
        watch_.every(watchPeriod, [this] {
            // The new list is stored before the signals, so handlers run with it in place. If A
            // and B become B and C within one period, `detached` comes first for A, then
            // `attached` for C; two devices gone at once give one signal.
            const QStringList before = std::exchange(known_, devices());
            if (holdsOtherThan(before, known_)) emit detached();
            if (holdsOtherThan(known_, before)) emit attached();
        });
    }

private:
    QSerialPort port_;
    // Cancels itself when destroyed, so its action cannot run on a deleted port.
    Timer watch_;
    QStringList known_;
};

#else

class SystemSerialPort final : public SerialPort {
public:
    explicit SystemSerialPort(Clock&) {}

    QStringList devices() const override { return {}; }
    bool open(const QString&) override { return false; }
    bool configure() override { return false; }
    void write(ByteView) override {}
    void close() override {}
    void watchDevices() override {}
};

#endif

}  // namespace

std::unique_ptr<SerialPort> makeSystemSerialPort(Clock& clock) {
    return std::make_unique<SystemSerialPort>(clock);
}

}  // namespace kelvio
