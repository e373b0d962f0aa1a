#pragma once

#include <QFont>

namespace kelvio {

// The embedded Roboto. The size is in logical pixels.
QFont screenFont(double size, bool bold = false);

}  // namespace kelvio
