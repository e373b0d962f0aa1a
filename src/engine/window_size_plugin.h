#pragma once

#include "engine/engine.h"

namespace kelvio {

// The native side of the window-size channel, through which the library sets the window's title.
void registerWindowSizePlugin(PluginRegistrar registrar);

}  // namespace kelvio
