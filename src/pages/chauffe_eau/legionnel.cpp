/*
 * Asks whether the anti-legionella cycle should run, starting from the stored choice, and sends
 * the answer.
 */
#include "pages/chauffe_eau/legionnel.h"

#include "pages/kit/kit.h"
#include "services/services.h"

namespace kelvio {

// Reads the choice through `context`, because `store()` cannot be used until the base is built.
LegionnelPage::LegionnelPage(const Context& context, Report<bool> report)
    : YesNoPage(context,
                {.title = "CYCLE_ANTILEGIONNEL"_key,
                 .explanation = "CYCLE_ANTILEGIONNEL_TEXT"_key,
                 .question = "CYCLE_ANTILEGIONNEL_OUI_NON"_key},
                context.services.store.sMode_ECS_III.bUserLegionnel == 1) {
    onAnswer([this, report = std::move(report)](bool wanted) {
        store().sMode_ECS_III.bUserLegionnel = wanted;
        announceAndSend<C_USER_ECS>();
        report(wanted);
    });
}

}  // namespace kelvio
