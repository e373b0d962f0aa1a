/*
 * Checks the range name given to each model number under both brands, and the outdoor unit name
 * built from model, series, capacity, refrigerant and type.
 */
#include "rules/model_names.h"

#include <gmock/gmock.h>
#include <QStringList>

#include "paccom/pac_values.h"

namespace kelvio {
namespace {

// Capacity and type go into a different record from the other three values, so outdoorUnitName has
// to combine both.
std::string unitName(int model, int series, int capacity, int refrigerant, int type = 0) {
    PacValues store;
    store.sModele_PAC_III = {.u8ModelePAC = model, .SousTypePAC = series, .Gaz_C1 = refrigerant};
    store.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sStatutMitsu = {.Capacite = capacity, .Type = type};
    return outdoorUnitName(store).toStdString();
}

TEST(ModelNames, TheRangeFollowsTheBrand) {
    QStringList names;
    // Models 20 and 22 have no name, which leaves a bare "|", while 21 reads the same under both
    // brands.
    for (int model = 16; model <= 22; ++model)
        names << getValeurGamme(model, true) + "|" + getValeurGamme(model, false);
    EXPECT_EQ(names.join(", ").toStdString(),
              "woxSOMIR III|TORIX III, woxPRYN woxDOX IV|TELNOR MIDRO IV, woxKOST III|VESKO III, "
              "woxRUN IV|QUORVIS IV, |, SOLVARA|SOLVARA, |");
}

TEST(ModelNames, TheOutdoorUnitIsNamedByModelSeriesCapacityAndRefrigerant) {
    // An unknown capacity in series 1 gives "xxx " with a trailing space, and the unmatched series
    // 0 cases give "xxx" without one. The comparison is exact, so the space counts.
    const struct {
        int model, series, capacity;
        std::string withR410A, withR32;
    } cases[] = {
        {17, 1, 2, "PUHZ-SW45", "PUHZ-SW45"},
        {17, 1, 14, "PUHZ-SW75", "PUD-SWM80"},
        {17, 1, 7, "xxx ", "xxx "},
        {17, 0, 28, "140", "PUD-SHWM140"},
        {17, 2, 20, "PUHZ-SHW112", "PUD-SHWM100"},
        {17, 0, 2, "xxx", "xxx"},
        {18, 1, 11, "PUZ-WM60", "PUZ-WM60"},
        {18, 1, 14, "PUHZ-W85", "PUZ-WM85"},
        {18, 1, 25, "xxx ", "xxx "},
        {18, 3, 25, "PUHZ-HW140", "PUZ-HWM140"},
        {18, 0, 14, "xxx", "xxx"},
    };
    for (const auto& [model, series, capacity, withR410A, withR32] : cases) {
        EXPECT_EQ(unitName(model, series, capacity, 1, 0x11F), withR410A + " - 1 ~");
        EXPECT_EQ(unitName(model, series, capacity, 4, 0x20), withR32 + " - 3 ~");
    }
    // This series has a fixed name and ending: type 0x20 gives "3 ~" in the table above but "1~"
    // here.
    EXPECT_EQ(unitName(17, 3, 14, 4, 0x20), "SUZ-SWM40/75 - 1~");
}

}  // namespace
}  // namespace kelvio
