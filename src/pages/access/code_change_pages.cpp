/*
 * Takes a new four-character code, writes it into the installation record and sends that record,
 * then runs the follow-up that the derived page chose. The pages differ only in the member they
 * point to and in that follow-up.
 */
#include "pages/access/code_change_pages.h"

#include "pages/kit/kit.h"
#include "pages/maintenance/menus.h"

namespace kelvio {

CodeChangePage::CodeChangePage(const Context& context, ByteText<4> S_INSTALL_PAC::*code, Action changed)
    : Page(context, "MODIF_ACCES_CODE"_key) {
    constexpr int length = 4;
    // Input of another length changes nothing and leaves the page open.
    const auto submit = [this, code, changed = std::move(changed)](const QString& typed) {
        // A character cut to one byte would give a code that nobody can type again.
        if (typed.size() != length || !fitsBytes(typed)) return;
        // Stored first, because the send is given no value of its own.
        storeText(store().sInstall_PAC_III.*code, typed);
        announceAndSend<SC_USINE_INSTALL_PAC>();
        changed();
    };
    setContent(entry({.hint = "MODIF_ACCES_CODE"_key, .maxLength = length, .masked = true}, submit));
}

ModifCodeInstallPage::ModifCodeInstallPage(const Context& context)
    : CodeChangePage(context, &S_INSTALL_PAC::auc8PW_Installateur, [this] { close(); }) {}

ModifCodeMaintPage::ModifCodeMaintPage(const Context& context)
    : CodeChangePage(context, &S_INSTALL_PAC::auc8PW_Maintenance, [this] { open<MaintenancePage>(); }) {}

}  // namespace kelvio
