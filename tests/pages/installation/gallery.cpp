#include "pages/installation/hysteresis.h"
#include "pages/installation/installer_menu.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

TEST(Gallery, Hysteresis) {
    App app = connected();
    app.open<CInstallationIIIPage>().snapshot();
    app.open<HysteresisPage>("HYSTERESIS_ECS"_key, HysteresisOf::HotWater).snapshot();
}

}  // namespace
}  // namespace kelvio
