/*
 * Checks the two states that a store can start from: the defaults of a fresh PacValues, and what
 * addDemoData lays over them. Settings are compared through getVal, as the bytes that would be
 * sent, or member by member where a range or a relation matters. Each demonstration test fills its
 * own store, so they share no state and may run in any order.
 */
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
    // The binding must name all eleven members, so adding one to the structure stops this test
    // from compiling until someone decides on its default. The last three are bound but not
    // compared.
    const auto& [outdoor, zone1, zone2, flow, back, mode, backup, stage, wrapped, next, taken] =
        store.sParamTpsReel;
    // std::array deduces one element type, so the eight histories must share theirs. The outer
    // Each walks the histories and the inner one their entries.
    EXPECT_THAT((std::array{outdoor, zone1, zone2, flow, back, mode, backup, stage}), Each(Each(99999)));
}

PacValues demonstration() {
    PacValues store;
    addDemoData(store, "4071");
    return store;
}

TEST(DemoData, OpensEveryScreen) {
    const PacValues store = demonstration();
    // The first byte is the year without its century, 1A being 26, and the seventh is the weekday.
    EXPECT_EQ(store.cyclRegT1.sDate.getVal(), hex("1A 03 0F 0A 1E 00 06 00"));
    EXPECT_EQ(store.sModele_PAC_III.getVal(), hex("10 10 41 20 21 00 00 00"));
    EXPECT_EQ(store.sOption_PAC_III.getVal(), hex("03 17 00 00 00 00 00 00"));
    EXPECT_EQ(store.sParam_PAC_III.TypeRegul, 2);

    const auto& installation = store.sInstall_PAC_III;
    EXPECT_EQ(trimmedText(installation.auc8Serial_Number_PAC).size(), 12u);
    // The text given to addDemoData ends up as both passwords, with no padding left over since it
    // fills the field.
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

TEST(DemoData, EverySettingHasAValueThatItsScreenCanShow) {
    const PacValues store = demonstration();
    EXPECT_EQ(store.sMode_PAC_III.bEtatPAC, 1);
    for (const S_MODE_ZX& zone : store.sMode_Zx_III) {
        // Little-endian words after the mode 02: B4, C8 and DC are the setpoints 180, 200 and 220,
        // and the closing 8C is 140.
        EXPECT_EQ(zone.getVal(), hex("02 00 B4 00 C8 00 DC 00 00 00 78 00 DC 00 8C 00"));
    }
    // 26 02 is 0x226 or 550, 58 02 is 600 and C2 01 is 450.
    EXPECT_EQ(store.sMode_ECS_III.getVal(), hex("02 00 00 00 26 02 58 02 C2 01 00 00 00 00 00 00"));
    EXPECT_EQ(store.sMode_Piscine_III.Mode, PoolMode::Programmed);
    EXPECT_EQ(store.sParam_ECS_III.bAntiLegionnel, 1);

    // Water laws in whole degrees, from the emitter's default.
    EXPECT_THAT(store.sParam_Zx_III[1].u8LoiDeau, ElementsAre(45, 47, 48, 53, 55, 55));
    EXPECT_THAT(store.sParam_Zx_III[3].u8LoiDeau, ElementsAre(40, 43, 45, 50, 55, 55));
    EXPECT_THAT(store.sParamRegulExt_III.u8LoiDeau, ElementsAre(45, 47, 48, 53, 55, 55));
    EXPECT_TRUE(store.sParamRegulExt_III.bModeChaud && store.sParamRegulExt_III.bModeFroid);
    EXPECT_EQ(store.sParam_Zx_III[0].TypeThermostat, ThermostatType::Radio);
    EXPECT_TRUE(store.sStatut_RF_III[0].bSondeAssociee && store.sStatut_RF_III[1].bSondeAssociee);
    EXPECT_FALSE(store.sStatut_RF_III[2].bSondeAssociee);

    // One current warning, and a history with a severe fault and a factory-only one.
    EXPECT_THAT(store.cyclRegT1.sStatutPac.au16Liste_Erreur_En_Cours, ElementsAre(12, 0, 0, 0, 0));
    EXPECT_THAT(store.sHistoErreur_III.au16Erreurs, Contains(0x1068));
    EXPECT_THAT(store.sHistoErreur_III.au16Erreurs, Contains(0x439));
    EXPECT_EQ(store.sHistoErreur_III.sDates[0].getVal(), hex("1A 03 0F 07 2A 00 00 00"));

    // The indexes agree with the demonstration clock above: 2 is one less than its second byte 03,
    // and 10 equals its fourth byte 0A.
    EXPECT_EQ(store.sEnergieCons12M_III.u8Index, 2);
    EXPECT_EQ(store.sEnergieProd24H_III.u8Index, 10);
    EXPECT_EQ(store.sEnergieConsCumul_III.sDatePartiel.getVal(), hex("1A 03 01 00 00 00 00 00"));
    // Multiplying before dividing keeps this exact in integers: 2630 * 33 / 10 is 8679.
    EXPECT_EQ(store.sEnergieProdCumul_III.u32ChaudAnnee, (1180 + 1010 + 440) * 33 / 10);

    // The pump-down gauges start here; the previous generation's fields stay as a fresh store has them.
    EXPECT_EQ(store.i16In_Pression_BP410, 136);
    EXPECT_EQ(store.i16In_Pression_HP410, 166);
    EXPECT_EQ(store.versionEtherV2, 0);
    EXPECT_EQ(store.sStatut_Compresseur.u5Statut, 0);
}

TEST(DemoData, ProgrammesUseTheLevelsThatTheirEditorsKnow) {
    const PacValues store = demonstration();
    for (const WeekProgramme& week :
         {store.au8Prog_ECS_III, store.au8Prog_Piscine_III, store.au8Prog_ModeSilence_III}) {
        // 85 is 0x55, the bit pair 01 four times over; 0 and 85 are the only levels allowed here.
        EXPECT_THAT(week, Each(Each(AnyOf(0, 85))));
        // No day may be wholly empty.
        EXPECT_THAT(week, Each(Contains(Ne(0))));
    }
    // 85, 170 and 255 repeat the bit pairs 01, 10 and 11. Unlike the programmes above, a zone's
    // may not hold 0.
    EXPECT_THAT(store.au8ProgChaudZX_III, Each(Each(Each(AnyOf(85, 170, 255)))));
    EXPECT_THAT(store.au8ProgFroidZX_III, Each(Each(Each(AnyOf(85, 170, 255)))));
}

}  // namespace
}  // namespace kelvio
