/*
 * Defines what PacValues and its live history leave out of the header, chiefly the lookup that
 * joins the zone statuses of two cyclic records into one list.
 */
#include "paccom/pac_values.h"

namespace kelvio {
namespace {

// The result is const when the store is, so both zoneStatus overloads share this. An entry past
// the second record makes `at` throw.
auto& statusOf(auto& store, int entry) {
    const int inFirstRecord = static_cast<int>(store.cyclRegT1.sStatutZx.size());
    return entry < inFirstRecord ? store.cyclRegT1.sStatutZx.at(entry)
                                 : store.cyclRegT2.sStatutZx.at(entry - inFirstRecord);
}

}  // namespace

S_PARAM_TPS_REEL::Series S_PARAM_TPS_REEL::emptySeries() {
    Series series;
    series.fill(noSample);
    return series;
}

PacValues::PacValues() = default;

const S_STATUT_ZX& PacValues::zoneStatus(int entry) const {
    return statusOf(*this, entry);
}

S_STATUT_ZX& PacValues::zoneStatus(int entry) {
    return statusOf(*this, entry);
}

bool PacValues::operator==(const PacValues&) const = default;

}  // namespace kelvio
