/*
 * Lists the regulation board's past faults. It first collects the slots worth showing, then sorts
 * those slot numbers by date, and only then writes the texts, so words and dates stay paired.
 */
#include "rules/fault_history.h"

#include <algorithm>

#include "paccom/pac_values.h"
#include "rules/format.h"

namespace kelvio {
namespace {

// Packs the date into one number, two digits a part, so that 3 July 2024 at 9:05:07 is
// 240703090507. That needs more than 32 bits.
std::int64_t sortKey(const S_DATE& date) {
    std::int64_t key = 0;
    for (const int part : {date.Year, date.Month, date.Date, date.Hours, date.Minutes, date.Seconds})
        key = key * 100 + part;
    return key;
}

}  // namespace

std::vector<PastFault> faultHistory(const PacValues& values) {
    const S_HISTO_ERR& history = values.sHistoErreur_III;
    // With the factory flag set the mask is 0 and hides nothing.
    const int hidden = values.bvisu_histo_defaut_usine ? 0 : FaultBits::FactoryOnlyInHistory;

    std::vector<std::size_t> listed;
    for (std::size_t slot = 0; slot < history.au16Erreurs.size(); ++slot) {
        const int word = history.au16Erreurs[slot];
        // A slot whose fault number is 0 is empty.
        if ((word & FaultBits::Number) != 0 && (word & hidden) == 0) listed.push_back(slot);
    }
    // Faults with the same date keep their slot order.
    std::ranges::stable_sort(listed, std::greater(),
                             [&](std::size_t slot) { return sortKey(history.sDates[slot]); });

    std::vector<PastFault> faults;
    for (const std::size_t slot : listed) {
        const S_DATE& at = history.sDates[slot];
        faults.push_back({history.au16Erreurs[slot], decimal(at.Hours) + ":" + twoDigits(at.Minutes),
                          twoDigits(at.Date) + "/" + twoDigits(at.Month) + "/20" + twoDigits(at.Year)});
    }
    return faults;
}

}  // namespace kelvio
