/*
 * Decides from two dates and the count of checks whether the anode is due; an unset year gives
 * false.
 */
#include "rules/anode.h"

#include <tuple>

#include "paccom/records/identity.h"

namespace kelvio {

bool isAnodeCheckDue(const S_INSTALL_PAC& installation, const S_DATE& today) {
    const S_DATE& start = installation.sDateMiseEnService;
    if (start.Year == 0 || today.Year == 0) return false;

    const int checks = installation.u5VerificationAnnuelle;
    // Tuples compare year, month, then day. Commissioned 15/9 of year 20 with no check, it is due
    // 15/3 of year 21.
    const auto due = checks > 0         ? std::tuple(start.Year + checks, start.Month, start.Date)
                     : start.Month <= 6 ? std::tuple(start.Year, start.Month + 6, start.Date)
                                        : std::tuple(start.Year + 1, start.Month - 6, start.Date);
    return std::tuple(today.Year, today.Month, today.Date) >= due;
}

}  // namespace kelvio
