/*
 * Edits the simultaneous mode of either the pool or the hot water, whichever the caller names. The
 * constructor lays out the controls on the page's fields, then `edit` loads those fields from the
 * matching record and sets up the way back to it.
 */
#include "pages/installation/simultaneous_mode.h"

#include "pages/installation/selectors.h"
#include "pages/kit/kit.h"

namespace kelvio {

template <class Command>
void ModeSimultanePage::edit(auto& record, Report<bool> report) {
    enabled_ = record.bGestionSimultanee == 1;
    reduction_ = record.u4DeltaLoiDeauSimultanee;
    minimumOpening_ = record.u3MiniOuvertureVanne;

    // The record is held by reference and must outlive the page. For the pool, the reduction and
    // the opening have no control, so they are written back as they were loaded.
    onValidate([this, &record, report = std::move(report)] {
        record.bGestionSimultanee = enabled_;
        record.u4DeltaLoiDeauSimultanee = reduction_;
        record.u3MiniOuvertureVanne = minimumOpening_;
        report(enabled_);
        announceAndSend<Command>();
        close();
    });
}

ModeSimultanePage::ModeSimultanePage(const Context& context, SimultaneousWith kind, Report<bool> report)
    : Page(context, "MODE_SIMULTANE"_key) {
    if (kind == SimultaneousWith::Pool) {
        setContent(middleColumn({yesNo("GESTION_PISCINE_SIMULTANE"_key, enabled_, NoFirst)}));
        edit<SC_PARAM_PISCINE>(store().sParam_Piscine_III, std::move(report));
        return;
    }

    // An item's place is the value stored, from 0 to 7, so entries cannot be reordered or removed
    // without changing what stored settings mean.
    const Items openings =
        itemsInOrder({"MIN_VANNE_ECS_70_NO_LIMITE"_key, "MIN_VANNE_ECS_30_LIMITATION"_key,
                      "MIN_VANNE_ECS_40_LIMITATION"_key, "MIN_VANNE_ECS_50_LIMITATION"_key,
                      "MIN_VANNE_ECS_60_LIMITATION"_key, "MIN_VANNE_ECS_70_LIMITATION"_key,
                      "MIN_VANNE_ECS_80_LIMITATION"_key, "MIN_VANNE_ECS_90_LIMITATION"_key});
    setContent(column({row({number("REDUCTION_TEMPERATURE_EAU_LOI_DEAU"_key, reduction_,
                                   {.min = 1, .max = 15, .display = Display::Int, .addText = "°C"}),
                            list("MINI_OUVERTURE_VANNE_MELANGE"_key, minimumOpening_, openings)}),
                       halfWidth(yesNo("GESTION_ECS_SIMULTANE"_key, enabled_, NoFirst))}));
    edit<SC_PARAM_ECS>(store().sParam_ECS_III, std::move(report));
}

}  // namespace kelvio
