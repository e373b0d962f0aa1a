/*
 * Two pages that ask for an answer and leave its consequences to the caller's action.
 */
#include "pages/home/confirmations.h"

#include "pages/kit/kit.h"
#include "rules/anode.h"

namespace kelvio {
namespace {

Question switchQuestion(bool stop) {
    // One key serves as both title and question.
    const Key text = stop ? "EXTINCTION_PAC"_key : "ALLUMAGE_PAC"_key;
    return {.title = text, .question = text};
}

}  // namespace

ConfirmStopPACPage::ConfirmStopPACPage(const Context& context, bool stop, Action confirmed)
    : YesNoPage(context, switchQuestion(stop)) {
    onYes(std::move(confirmed));
}

VerificationAnodePage::VerificationAnodePage(const Context& context, Action acknowledged)
    : Page(context, "VERIFICATION_ANODE"_key, {.navigation = false}) {
    // The flag goes up before the announcement, because the home page tests it on an update and
    // would otherwise open a second reminder. Closing takes it down again.
    store().isOnAnodePage = true;
    announce();
    onClose([this] { store().isOnAnodePage = false; });

    setContent(padded(paragraph("VERIFICATION_ANODE_TEXT"_key, 5), ofWidth(0.1)));
    onValidate([this, acknowledged = std::move(acknowledged)] {
        int& checks = store().sInstall_PAC_III.u5VerificationAnnuelle;
        // The counter stops at `maxAnodeChecks`; one more acknowledgement leaves it there.
        checks = std::min(checks + 1, maxAnodeChecks);
        announceAndSend<SC_INSTALL_INSTALL_PAC>();
        // The caller must know of the acknowledgement before `close()` lowers the flag that holds
        // back the next reminder.
        acknowledged();
        close();
    });
}

}  // namespace kelvio
