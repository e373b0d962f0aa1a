/*
 * Fills the records with pseudo-random bytes and asserts that the diagnostics and system
 * information lists keep their lengths whatever the values. garbledStore builds one store per
 * round, and the test runs 300 rounds over six models.
 */
#include <gmock/gmock.h>

#include <random>

#include "paccom/pac_values.h"
#include "rules/diagnostics/lines.h"
#include "rules/system_info.h"

namespace kelvio {
namespace {

PacValues garbledStore(std::mt19937& random, int model) {
    // `form` carries the extra argument that some putVal overloads take, such as the model or the
    // group flag.
    const auto garble = [&](auto& record, auto... form) {
        Bytes bytes(record.length);
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
        record.putVal(bytes, form...);
    };
    const auto garbleEach = [&](auto&... records) { (garble(records), ...); };

    PacValues store;
    garbleEach(store.sModele_PAC_III, store.sOption_PAC_III, store.sInstall_PAC_III, store.sMode_PAC_III,
               store.sMode_ECS_III, store.sParam_PAC_III, store.sParam_ECS_III, store.sParam_Piscine_III,
               store.sParam_Frigo_III, store.sParam_SAV_III, store.sParamModbus, store.sParamSoft,
               store.cyclRegT1, store.cyclRegT2, store.sCyclEtherIHM);
    // Must follow the garbling of sModele_PAC_III, which would overwrite it. The store then agrees
    // with the model given to the two records below.
    store.sModele_PAC_III.u8ModelePAC = model;
    garble(store.sConfig_PAC_III, model);
    garble(store.cyclFrigo, model);
    // Entries from zoneCount upwards are groups and are decoded with the flag set to true.
    for (int entry = 0; entry < zoneAndGroupCount; ++entry)
        garble(store.sParam_Zx_III[entry], entry >= zoneCount);
    for (auto& probe : store.sStatut_RF_III) garble(probe);
    for (auto& unit : store.sConfigSolvara) garble(unit);
    return store;
}

// Under the sanitizers this also proves that no table is overrun and that no sum overflows.
TEST(GarbledRecords, EveryListKeepsItsLength) {
    using namespace diagnostics;
    using testing::AnyOf;
    using testing::SizeIs;
    // The fixed seed repeats the same bytes on each run, so a failing round can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        const PacValues store = garbledStore(random, Model::Torix + round % 6);
        ASSERT_THAT(primaryLines(store), SizeIs(29));
        ASSERT_THAT(zoneLines(store), SizeIs(96));
        ASSERT_THAT(groupLines(store), SizeIs(16));
        ASSERT_THAT(optionLines(store), SizeIs(18));
        ASSERT_THAT(configurationLines(store), SizeIs(51));
        ASSERT_THAT(refrigerationLines(store, round % 8), SizeIs(AnyOf(23, 35, 49, 104)));
        ASSERT_THAT(system_info::generalSheet(store, {}).installation, SizeIs(2));
        ASSERT_THAT(system_info::solvaraSheet(store, {}).installation, SizeIs(testing::Le(9)));
    }
}

}  // namespace
}  // namespace kelvio
