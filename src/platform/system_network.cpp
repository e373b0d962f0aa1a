#include "platform/system_network.h"

#include <QLibrary>

#include "platform/console.h"

namespace kelvio {

std::unique_ptr<TcpSocket> SystemNetwork::socket(TcpSocket::Handlers handlers) {
    if (!loaded_) {
        // Never unloaded: a socket that is gone is deleted later, from the event loop.
        QLibrary library(path_);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto* entry = reinterpret_cast<NetworkEntry*>(library.resolve(networkEntryName))) {
            loaded_ = entry();
        } else {
            printLine("No network: " + library.errorString());
            return nullptr;
        }
    }
    return loaded_->socket(std::move(handlers));
}

}  // namespace kelvio
