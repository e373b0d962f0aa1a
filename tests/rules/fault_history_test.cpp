/*
 * Fills the fault record of a PacValues, runs faultHistory over it and compares the result as
 * text, so that both the content and the order of the entries are checked.
 */
#include "rules/fault_history.h"

#include <gmock/gmock.h>

#include "paccom/pac_values.h"

namespace kelvio {
namespace {

using testing::ElementsAre;

std::vector<std::string> listed(const PacValues& values) {
    std::vector<std::string> lines;
    for (const PastFault& fault : faultHistory(values))
        lines.push_back(
            (QString::number(fault.word, 16) + " " + fault.time + " " + fault.date).toStdString());
    return lines;
}

S_DATE at(int day, int month, int year, int hours, int minutes, int seconds) {
    return {
        .Year = year, .Month = month, .Date = day, .Hours = hours, .Minutes = minutes, .Seconds = seconds};
}

TEST(FaultHistory, IsNewestFirstAndKeepsTheOrderOfEqualDates) {
    PacValues values;
    // Words 1 and 4 are one second apart, which the printed time does not show, so their order
    // alone proves that seconds are compared. Words 2 and 5 share a date and must stay in slot
    // order.
    values.sHistoErreur_III = {
        .au16Erreurs = {1, 2, 3, 4, 5},
        .sDates = {at(31, 12, 23, 23, 59, 58), at(3, 7, 9, 9, 5, 0), at(1, 1, 24, 0, 0, 0),
                   at(31, 12, 23, 23, 59, 59), at(3, 7, 9, 9, 5, 0)}};
    EXPECT_THAT(listed(values), ElementsAre("3 0:00 01/01/2024", "4 23:59 31/12/2023", "1 23:59 31/12/2023",
                                            "2 9:05 03/07/2009", "5 9:05 03/07/2009"));
}

TEST(FaultHistory, HidesEmptySlotsAlwaysAndFactoryEntriesUnlessAsked) {
    PacValues values;
    values.sHistoErreur_III.au16Erreurs = {0x0400, 0x1405, 0x3000};
    // Slots 3 to 48 stay empty, so the scan must go on past a gap.
    values.sHistoErreur_III.au16Erreurs[49] = 0x8007;
    EXPECT_THAT(listed(values), ElementsAre("8007 0:00 00/00/2000"));

    // 0x0400 and 0x3000 stay hidden even with this flag set, although neither word is zero.
    values.bvisu_histo_defaut_usine = true;
    EXPECT_THAT(listed(values), ElementsAre("1405 0:00 00/00/2000", "8007 0:00 00/00/2000"));
}

}  // namespace
}  // namespace kelvio
