#include "services/com/icom_provider.h"

#include "platform/console.h"
#include "services/com/demo_service.h"
#include "services/com/distant_connection_service.h"
#include "services/com/tcp_connection_service.h"
#include "services/com/usb_connection_service.h"
#include "services/services.h"

namespace kelvio {
namespace {

template <class Transport>
ICOMService* filled(std::unique_ptr<ICOMService>& slot, Services& services) {
    if (!slot) slot = std::make_unique<Transport>(services);
    return slot.get();
}

}  // namespace

ICOMService* ICOMProvider::service() {
    const PacValues& store = services_.store;
    printLine("get service");
    for (const bool flag : {store.demo, store.modeTcp}) printLine(flag ? "true" : "false");

    if (store.demo) return filled<DemoService>(demo_, services_);
    if (store.modeTcp) return filled<TCPConnectionService>(tcp_, services_);
    if (store.modeDistant) return filled<DistantConnectionService>(distant_, services_);
    if (services_.config.isEmbedded()) return filled<USBConnectionService>(usb_, services_);
    return nullptr;
}

}  // namespace kelvio
