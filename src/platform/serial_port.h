#pragma once

#include <QObject>
#include <QStringList>

#include "paccom/frame.h"

namespace kelvio {

// The USB serial devices, of which one at a time is open.
class SerialPort : public QObject {
    Q_OBJECT

public:
    virtual QStringList devices() const = 0;
    // Closes the device that was open before.
    virtual bool open(const QString& device) = 0;
    // On the open device: DTR and RTS on, 115200 baud, 8 data bits, 1 stop bit, no parity.
    virtual bool configure() = 0;
    virtual void write(ByteView bytes) = 0;
    virtual void close() = 0;

    // Starts `attached` and `detached`. It costs a standing timer, so the desktop never asks for it.
    virtual void watchDevices() = 0;

signals:
    void received(kelvio::ByteView chunk);  // the view lasts as long as the call
    void attached();
    void detached();
};

}  // namespace kelvio
