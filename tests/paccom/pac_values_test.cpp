#include "paccom/pac_values.h"

#include <gmock/gmock.h>

#include "paccom/demo_data.h"
#include "support/hex.h"

namespace kelvio {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ne;

TEST(Store, WhatIsNotZeroInAFreshOne) {
    const PacValues store;
    EXPECT_EQ(store.recordTime, 3);
    EXPECT_EQ(store.NumTestComp, -1);
    EXPECT_FALSE(store.tempTypeRegul || store.tempAppointChauffage || store.tempSZone);
    const auto& [outdoor, zone1, zone2, flow, back, mode, backup, stage, wrapped, next] = store.sParamTpsReel;
    EXPECT_THAT((std::array{outdoor, zone1, zone2, flow, back, mode, backup, stage}), Each(Each(99999)));
}

PacValues demonstration() {
    PacValues store;
    addDemoData(store, "4071");
    return store;
}

TEST(DemoData, OpensEveryScreen) {
    const PacValues store = demonstration();
    EXPECT_EQ(store.cyclRegT1.sDate.getVal(), hex("1A 03 0F 0A 1E 00 06 00"));
    EXPECT_EQ(store.sModele_PAC_III.getVal(), hex("10 10 41 20 21 00 00 00"));
    EXPECT_EQ(store.sOption_PAC_III.getVal(), hex("03 17 00 00 00 00 00 00"));
    EXPECT_EQ(store.sParam_PAC_III.TypeRegul, 2);

    const auto& installation = store.sInstall_PAC_III;
    EXPECT_EQ(trimmedText(installation.auc8Serial_Number_PAC).size(), 12u);
    EXPECT_EQ(uint8toStr(installation.auc8PW_Installateur), "4071");
    EXPECT_EQ(uint8toStr(installation.auc8PW_Maintenance), "4071");
    EXPECT_EQ(installation.sDateMiseEnService.getVal(), hex("1A 01 0A 09 00 00 05 00"));

    for (const S_PARAM_ZX& zone : store.sParam_Zx_III) {
        EXPECT_NE(trimmedText(zone.u8NomZone), "");
        EXPECT_TRUE(zone.bModeChaud && zone.bModeFroid);
    }
    EXPECT_THAT(store.sParam_Zx_III[0].u8LoiDeau, ElementsAre(29, 31, 34, 38, 42, 45));

    // A change flag would start the download again and again.
    EXPECT_FALSE(store.cyclRegT1.sStatutPac.ModifConfig || store.cyclRegT1.sStatutPac.ModifConfigSimple);
    EXPECT_FALSE(store.tempTypeRegul);
}

TEST(DemoData, ProgrammesUseTheLevelsThatTheirEditorsKnow) {
    const PacValues store = demonstration();
    for (const WeekProgramme& week :
         {store.au8Prog_ECS_III, store.au8Prog_Piscine_III, store.au8Prog_ModeSilence_III}) {
        EXPECT_THAT(week, Each(Each(AnyOf(0, 85))));
        EXPECT_THAT(week, Each(Contains(Ne(0))));
    }
    EXPECT_THAT(store.au8ProgChaudZX_III, Each(Each(Each(AnyOf(85, 170, 255)))));
    EXPECT_THAT(store.au8ProgFroidZX_III, Each(Each(Each(AnyOf(85, 170, 255)))));
}

}  // namespace
}  // namespace kelvio
