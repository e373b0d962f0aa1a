/*
 * Turns a call on one messenger channel into a new title for the view's window.
 */
#include "engine/window_size_plugin.h"

#include "engine/desktop.h"

namespace kelvio {

void registerWindowSizePlugin(PluginRegistrar registrar) {
    // The handler keeps a reference to the view, which must therefore outlive it.
    registrar.messenger.setHandler(
        windowSizeChannel, setWindowTitleMethod,
        [&view = registrar.view](const QString& title) { desktop::setTitle(view, title); });
}

}  // namespace kelvio
