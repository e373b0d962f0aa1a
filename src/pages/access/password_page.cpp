/*
 * Checks a typed code against the level the page was opened for, then opens that level's menu. The
 * two stored codes come from the installation record, while the factory code is worked out from
 * the controller's date.
 */
#include "pages/access/password_page.h"

#include "pages/installation/installer_menu.h"
#include "pages/kit/kit.h"
#include "pages/maintenance/menus.h"
#include "platform/build_settings.h"
#include "rules/access_codes.h"

namespace kelvio {

PasswordPage::PasswordPage(const Context& context, AccessLevel mode)
    : Page(context, "CODE_ACCES"_key),
      mode_(mode),
      entry_(entry({.hint = "CODE_ACCES"_key, .maxLength = 4, .masked = true},
                   [this](const QString& code) { submit(code); })) {
    setContent(entry_);
}

// A refused code leaves the page open with a message, and the entry is emptied only on the
// embedded screen.
void PasswordPage::submit(const QString& code) {
    if (!accepts(code)) {
        if (isEmbedded()) entry_->setText({});
        return showMessage("CODE_INCORRECT"_key);
    }
    switch (mode_) {
        // The date is stamped before the menu opens, and only after the code was accepted.
        case AccessLevel::Installation: stampCommissioningDate(); return open<CInstallationIIIPage>();
        case AccessLevel::Maintenance: return open<MaintenancePage>();
        case AccessLevel::Usine: return openRoute(route::factory);
    }
}

bool PasswordPage::accepts(const QString& code) const {
    if (mode_ == AccessLevel::Usine) {
        return matchesFactoryCode(code, store().cyclRegT1.sDate, buildSettings::factoryCodeOffset);
    }
    const S_INSTALL_PAC& codes = store().sInstall_PAC_III;
    return matchesStoredCode(
        code, mode_ == AccessLevel::Installation ? codes.auc8PW_Installateur : codes.auc8PW_Maintenance);
}

// A heat pump counts as commissioned on the day an installer first enters its menu.
void PasswordPage::stampCommissioningDate() {
    S_DATE& commissioned = store().sInstall_PAC_III.sDateMiseEnService;
    // Day and month both at zero mean that no date is set. Either one being non-zero keeps the
    // existing date, so later visits do not move it.
    if (commissioned.Date != 0 || commissioned.Month != 0) return;
    const S_DATE& today = store().cyclRegT1.sDate;
    commissioned.Date = today.Date;
    commissioned.Month = today.Month;
    commissioned.Year = today.Year;
    announceAndSend<SC_INSTALL_DATE_INSTALL>();
}

}  // namespace kelvio
