#include "app/entry.h"

#include "app/application.h"
#include "platform/system_platform.h"

namespace kelvio {
namespace {

Config desktopConfig() {
    Config config;
    config.init();
    config.kelvio = true;
    return config;
}

// The platform is a base and not a member, because it must be there before the application and after it.
class Program final : private SystemPlatform, public Application {
public:
    explicit Program(Host& host)
        : SystemPlatform([&host](const QString& title) { host.setWindowTitle(title); }),
          Application(platform(), desktopConfig(), host.viewSize()) {}
};

}  // namespace
}  // namespace kelvio

QWidget* kelvioMain(kelvio::Host& host) {
    return new kelvio::Program(host);
}
