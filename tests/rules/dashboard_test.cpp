/*
 * Checks the choices behind the home screen, the date of the anode check and the factory code. The
 * functions get their input as arguments, so the cases stand in tables that are run through in a
 * loop. The zone and logo tests keep one store for all their cases and overwrite only the fields
 * that matter.
 */
#include "rules/dashboard.h"

#include <gmock/gmock.h>

#include "paccom/pac_values.h"
#include "rules/access_codes.h"
#include "rules/anode.h"
#include "rules/distributors.h"
#include "support/printers.h"

namespace kelvio {
namespace {

TEST(Dashboard, TheStatePictureCombinesTheModeWithHotWaterAndThePool) {
    // The states fit a mode from 0 to 7, plus 8 for hot water and 16 for the pool: 26 = 16 + 8 + 2
    // is heating with both, and 19 = 16 + 3 is cooling with the pool. Some names leave the extras
    // out, as that of 30 does.
    const std::pair<int, QString> cases[]{
        {0, "Arret"},
        {1, "Off"},
        {9, "Chauffe_Eau"},
        {16, "Piscine"},
        {19, "Simu_Fr_Pisc"},
        {26, "Simu_Ch_ECS_Pisc"},
        {12, "Regul_Merlix_Hors_Gel"},
        {13, "Simu_Ch_ECS_Ball"},
        {30, "Regul_Externe_Froid"},
        {31, "Simu_Ch_Fr_ECS_Pisc"},
    };
    for (const auto& [state, name] : cases) EXPECT_EQ(statePicture(state), "Picto_Etat_L55xh39_" + name);
}

TEST(Dashboard, ARunningBackupHeaterHidesTheException) {
    // Exception 2 shows its own icon until backup is 1, which then takes its place. Exception 5
    // has no icon and gives an empty name.
    const struct {
        int exception, backup;
        const char* icon;
    } cases[]{
        {1, 0, "Vacances"}, {2, 0, "Sablier"},      {3, 0, "Dalle_Plancher"},    {4, 0, "Anti_Legionel"},
        {5, 0, ""},         {2, 1, "Appoint_Elec"}, {0, 2, "Appoint_Chaudiere"}, {1, 3, "Appoint_Chaudiere"}};
    for (const auto& [exception, backup, icon] : cases) {
        EXPECT_EQ(stateIcon({.Appoint = backup, .Exception = exception}).remove("Picto_Etat_L25xh25_"), icon);
    }
}

TEST(Dashboard, TheRegulationAndTheZoneMaskFillTheZoneTiles) {
    constexpr int none = -1;
    // Under regulation 0 a lone second zone keeps to the lower tile. Under 3 the tiles fill from
    // the top: 0x10 puts zone 4 in the upper one, and 0x24 shows zones 2 and 5. The three zones of
    // 0x0B no longer fit, so the screen cycles.
    const struct {
        int regulation, mask, upper, lower;
        bool cycles = false;
    } cases[]{{0, 0b01, 0, none},    {0, 0b10, none, 1},    {2, 0b11, 0, 1}, {0, 0b111, none, none},
              {3, 0, none, none},    {3, 0x10, 4, none},    {3, 0x24, 2, 5}, {3, 0x0B, none, none, true},
              {4, 0b11, none, none}, {5, 0b111, none, none}};
    PacValues store;
    for (const auto& [regulation, mask, upper, lower, cycles] : cases) {
        SCOPED_TRACE(testing::Message() << "regulation " << regulation << ", zones " << mask);
        store.sParam_PAC_III.TypeRegul = regulation;
        store.sOption_PAC_III.sZone = mask;
        EXPECT_EQ(zoneOfTile(store, 0).value_or(none), upper);
        EXPECT_EQ(zoneOfTile(store, 1).value_or(none), lower);
        EXPECT_EQ(cyclesThroughZones(store), cycles);
    }
}

TEST(Dashboard, TheLogoIsTheDistributorsExceptInTheDemonstration) {
    PacValues store;
    // Upper and lower case matter in a code, but spaces around it do not.
    const std::pair<const char*, const char*> cases[]{{"merlix7092", "Logo_L274xh117_Demarrage"},
                                                      {"", "Logo_L274xh117_Demarrage"},
                                                      {"LUMENTARA1957", "Logo_L274xh117_Lumentara"},
                                                      {" MERLIX7092 ", "Logo_L274xh117_Merlix"}};
    for (const auto& [code, logo] : cases) {
        store.sInstall_PAC_III.CodeLogoClient = str2Uint8<15>(code);
        EXPECT_EQ(homeLogo(store, true), logo) << code;
    }
    // The store still holds a known code here, so the demonstration has to win over it.
    store.demo = true;
    EXPECT_EQ(homeLogo(store, true), "Logo_L274xh117_Kelvio");
    EXPECT_EQ(homeLogo(store, false), "Logo_Corvane_IHM-01");
}

TEST(AnodeCheck, IsDueAfterSixMonthsAndThenAtEachAnniversary) {
    const auto on = [](int year, int month, int day) {
        return S_DATE{.Year = year, .Month = month, .Date = day};
    };
    // The number of checks done decides the next date. With 0 it is six months on, so 20/10/20
    // leads to 20/4/21; with 1 it is the first anniversary, so 15/6/20 leads to 15/6/21. A year of
    // 0 in either date means that nothing is due.
    const struct {
        S_DATE commissioned;
        int checks;
        S_DATE today;
        bool due;
    } cases[]{
        {on(20, 3, 15), 0, on(20, 9, 14), false},   {on(20, 3, 15), 0, on(20, 9, 15), true},
        {on(20, 3, 15), 0, on(21, 1, 1), true},     {on(20, 6, 1), 0, on(20, 12, 1), true},
        {on(20, 10, 20), 0, on(20, 12, 31), false}, {on(20, 10, 20), 0, on(21, 4, 19), false},
        {on(20, 10, 20), 0, on(21, 4, 20), true},   {on(20, 6, 15), 1, on(21, 6, 14), false},
        {on(20, 6, 15), 1, on(21, 8, 1), true},     {on(20, 6, 15), 2, on(22, 1, 1), false},
        {on(0, 3, 15), 0, on(26, 1, 1), false},     {on(20, 3, 15), 0, on(0, 0, 0), false},
    };
    for (const auto& [commissioned, checks, today, due] : cases) {
        EXPECT_EQ(
            isAnodeCheckDue({.u5VerificationAnnuelle = checks, .sDateMiseEnService = commissioned}, today),
            due)
            << today.Date << '/' << today.Month << '/' << today.Year << " after " << checks;
    }
}

TEST(FactoryCode, IsTheFirstFourCharactersOfADayThatHasFour) {
    const S_DATE today{.Year = 26, .Month = 3, .Date = 15};
    EXPECT_TRUE(matchesFactoryCode("2529", today, 10));
    EXPECT_TRUE(matchesFactoryCode("1152", today, 100));
    // The whole code has to match: a shorter beginning, a neighbouring number and an extra digit
    // all fail.
    for (const char* wrong : {"", "252", "2530", "25290"}) {
        EXPECT_FALSE(matchesFactoryCode(wrong, today, 10)) << wrong;
    }
    // Day 5 yields too few characters, and then no entry matches, even with a zero added at either
    // end.
    for (const char* tooShort : {"529", "5290", "0529"}) {
        EXPECT_FALSE(matchesFactoryCode(tooShort, {.Year = 26, .Month = 3, .Date = 5}, 0)) << tooShort;
    }
}

}  // namespace
}  // namespace kelvio
