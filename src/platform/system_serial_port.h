#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/serial_port.h"

namespace kelvio {

// The machine's USB serial devices. A build without Qt SerialPort finds none.
std::unique_ptr<SerialPort> makeSystemSerialPort(Clock& clock);

}  // namespace kelvio
