/*
 * Chooses the builder of the refrigeration rows from the model, with a second choice on the
 * outdoor series for Telnor and Vesko.
 */
#include "rules/diagnostics/refrigeration.h"

#include "paccom/pac_values.h"
#include "rules/model_names.h"

namespace kelvio::diagnostics {

Lines refrigerationLines(const PacValues& store, int outdoorUnit) {
    const auto& model = store.sModele_PAC_III;
    switch (model.u8ModelePAC) {
        case Model::Telnor:
        case Model::Vesko:
            return model.SousTypePAC == OutdoorSeries::Suz ? suzUnitLines(store) : outdoorUnitLines(store);
        case Model::GroundSource: return groundSourceLines(store);
        case Model::Solvara: return variablesSolvara(store, outdoorUnit);
        // Any model not listed above is shown as a Torix. The outdoorUnit argument has no effect
        // except for Solvara.
        default: return torixLines(store);
    }
}

}  // namespace kelvio::diagnostics
