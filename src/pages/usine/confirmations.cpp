#include "pages/usine/confirmations.h"

#include "pages/kit/kit.h"
#include "platform/build_settings.h"
#include "services/services.h"

namespace kelvio {
namespace {

// The three texts of a page are named after its title.
Question about(const QString& title) {
    return {Text::key(title), Text::key(title + "_TEXT"), Text::key(title + "_OUI_NON")};
}

void resetAccessCode(Screen& page, ByteText<4> S_INSTALL_PAC::*code) {
    (page.store().sInstall_PAC_III.*code).fill(buildSettings::resetCodeCharacter);
    page.announceAndSend<SC_USINE_PASSWORD>();
}

}  // namespace

RazEnergyPage::RazEnergyPage(const Context& context) : YesNoPage(context, about("RAZ_ENERGY")) {
    onYes([this] { announceAndSend<SC_USINE_RAZ_ENERGIE>(); });
}

// The communication board has no command for its log alone.
RAZLogEthernetPage::RAZLogEthernetPage(const Context& context)
    : YesNoPage(context, about("RAZ_LOG_ETHERNET")) {
    onYes([this] { announceAndSend<SC_SAV_RAZ_SOFT_FLASH>(); });
}

RAZSoftFlashPage::RAZSoftFlashPage(const Context& context) : YesNoPage(context, about("RAZ_SOFT_EN_FLASH")) {
    onYes([this] { announceAndSend<SC_SAV_RAZ_SOFT_FLASH>(); });
}

RAZUsinePage::RAZUsinePage(const Context& context) : YesNoPage(context, about("RAZ_CONFIG")) {
    onYes([this] { announceAndSend<SC_USINE_RAZ_CONFIG>(); });
}

RAZCodeInstallPage::RAZCodeInstallPage(const Context& context)
    : YesNoPage(context, about("RAZ_CODE_INSTALL")) {
    onYes([this] { resetAccessCode(*this, &S_INSTALL_PAC::auc8PW_Installateur); });
}

RAZCodeMaintenancePage::RAZCodeMaintenancePage(const Context& context)
    : YesNoPage(context, about("RAZ_CODE_MAINTENANCE")) {
    onYes([this] { resetAccessCode(*this, &S_INSTALL_PAC::auc8PW_Maintenance); });
}

RedemarragePACPage::RedemarragePACPage(const Context& context)
    : YesNoPage(context, about("REDEMARRAGE_PAC")) {
    onYes([this] { send<RESTART_PAC>(); });
}

RedemarrageIHMPage::RedemarrageIHMPage(const Context& context)
    : YesNoPage(context, about("REDEMARRAGE_IHM")) {
    onValidate([this] {
        if (!answer()) return close();
        services().platform.processes.run("am", {"restart", "com.corvane.pac.embedded"}, this,
                                          [this](bool succeeded) {
                                              if (succeeded) close();
                                          });
    });
}

}  // namespace kelvio
