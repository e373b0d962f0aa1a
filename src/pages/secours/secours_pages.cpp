#include "pages/secours/secours_pages.h"

#include "pages/kit/kit.h"
#include "services/services.h"

namespace kelvio {

bool hasHeatingBackup(const PacValues& store) {
    return store.sOption_PAC_III.TypeAppoint != BackupType::None;
}

bool hasHotWaterBackup(const PacValues& store) {
    return store.sOption_PAC_III.ECS == 1 && store.sMode_ECS_III.bUserAppointECS == 1;
}

SecoursPage::SecoursPage(const Context& context) : Page(context, {}) {
    const auto greenWhileSet = [](const int& flag) {
        return greenWhile([&flag] { return flag == 1; }, TileColor::Gris);
    };
    setContent(tileMenu({
        {1, 1, "SECOURS_PAC"_key, greenWhileSet(store().sMode_PAC_III.bSecours), opens<SecoursPACPage>(),
         [this] { return hasHeatingBackup(store()); }, "Secours"},
        {2, 1, "SECOURS_ECS"_key, greenWhileSet(store().sMode_ECS_III.bUserECSSecours),
         opens<SecoursECSPage>(), [this] { return hasHotWaterBackup(store()); }, "Secours"},
    }));
}

SecoursPACPage::SecoursPACPage(const Context& context)
    : YesNoPage(context, {"SECOURS"_key, "SECOURS_PAC_TEXT"_key, "SECOURS_OUI_NON"_key},
                context.services.store.sMode_PAC_III.bSecours == 1) {
    onAnswer([this](bool on) {
        store().sMode_PAC_III.bSecours = on;
        announceAndSend<C_USER_PARAM>();
    });
}

SecoursECSPage::SecoursECSPage(const Context& context)
    : YesNoPage(context, {"SECOURS_ECS"_key, "SECOURS_ECS_TEXT"_key, "SECOURS_OUI_NON"_key},
                context.services.store.sMode_ECS_III.bUserECSSecours == 1) {
    onAnswer([this](bool on) {
        store().sMode_ECS_III.bUserECSSecours = on;
        announceAndSend<C_USER_ECS>();
    });
}

}  // namespace kelvio
