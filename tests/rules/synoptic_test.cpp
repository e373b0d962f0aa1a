/*
 * Checks what synopticOf() returns for a set of values and a sheet: the picture chosen, and the
 * value boxes with their slot, position and text. plant() fills the data of three equipment
 * families whatever the model, so a box that reads from the wrong family shows a number that does
 * not fit. boxes() and picture() turn the result into plain strings for the matchers. ElementsAre
 * fixes the full list and its order, while IsSupersetOf and Contains check only the boxes they
 * name.
 */
#include "rules/synoptic.h"

#include <gmock/gmock.h>

#include "paccom/pac_values.h"

namespace kelvio {
namespace {

using enum SynopticSheet;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// "slot x,y text", with a bar for a line break.
std::vector<std::string> boxes(const PacValues& values, SynopticSheet sheet) {
    std::vector<std::string> shown;
    // Taken by value because replace() edits the text in place.
    for (ValueBox box : synopticOf(values, sheet).boxes) {
        box.text.replace("\r\n", "|");
        // The text is appended after the last arg() call, so a percent sign in it, as in On/60%,
        // cannot be taken for part of a place marker.
        shown.push_back(
            QString("%1 %2,%3 ").arg(box.slot).arg(box.x).arg(box.y).append(box.text).toStdString());
    }
    return shown;
}

std::string picture(const PacValues& values, SynopticSheet sheet = First) {
    return synopticOf(values, sheet).picture.toStdString();
}

// Every field that a diagram may show holds a value of its own.
PacValues plant(int model, int series = 0, int gas = Refrigerant::R410A) {
    PacValues values;
    values.sModele_PAC_III.u8ModelePAC = model;
    values.sModele_PAC_III.SousTypePAC = series;
    values.sModele_PAC_III.Gaz_C1 = gas;
    // Water temperatures are in tenths. The return value of -5 checks that the sign survives when
    // the whole part is zero: -0.5°C.
    values.cyclRegT1.sStatutPrimaire = {
        .i16TeauDepart = 350, .i16TeauRetour = -5, .u16DebitPrimaire = 1850, .u8ConsigneCirculateur = 60};
    values.cyclRegT1.sStatutPac.sOutTorReg.PW_Relec = 2;
    // The outdoor temperature has three sources with different values, so the text tells which was
    // read: this one gives -3.2°C on the ground source sheet, -15 below gives -1°C on the outdoor
    // unit and 45 gives 4.5°C on the cascade.
    values.cyclFrigo.sCycFriCommun.i16Text = -32;

    auto& parts = values.cyclFrigo.sCyclRegFriPac;
    // Most temperatures here are whole degrees, but Text and i16Temp_S1 are in tenths. Text is cut
    // toward zero for display, so -15 reads -1°C, while 287 keeps its decimal and reads 28.7°C.
    parts.sRegFriPacKiro = {.sStatutMitsu = {.T_Refoulement = 71,
                                             .T_TH6 = -4,
                                             .T_Aspiration = 3,
                                             .Text = -15,
                                             .Freq_Compresseur = 58,
                                             .Freq_Cible = 62,
                                             .Vitesse_Ventilateur1 = 650,
                                             .Vitesse_Ventilateur2 = 670,
                                             .T63HS = 10,
                                             .LEVA = 201,
                                             .LEVB = 202,
                                             .LEVC = 203,
                                             .T_Liquide2 = 33},
                            .sInAna = {.i16Temp_S1 = 287}};
    // Temperatures and pressures are in tenths. The pressures include a negative and a zero, which
    // must still be converted to a temperature: -10 gives -1.0b and -83.3°C, 0 gives 0.0b and
    // -26.4°C.
    parts.sRegFriPacTorix = {
        .sRetourFan = {.sOutTorFan = {.evapEV3 = 1},
                       .i16Text = 45,
                       .i16TempTEVIN = -21,
                       .i16TempTEVOUT = 22,
                       .u16InVitesseVentilateur1 = 64,
                       .u16PositionPulseEEV410BP = 211},
        .sInTemp = {.i16Temp_Frigo_TSH410 = 701,
                    .i16Temp_Frigo_TSC410_A = 402,
                    .i16Temp_Frigo_TSH134 = 803,
                    .i16Temp_Frigo_TSC410_B = 304,
                    .i16Temp_Frigo_TEV134 = 105},
        .sInPress = {.i16InPressionBP410 = -10,
                     .i16InPressionBP134 = 0,
                     .i16InPressionHP410 = 70,
                     .i16InPressionHP134 = 30,
                     .i16InPressionHPINT = 1},
        .sStatutEev = {.u16PositionPulseEEV410 = 212, .u16PositionPulseEEV134 = 213},
        .sStatutFrigo = {
            .u8FreqComp410 = 55, .PalierComp410 = 7, .i16TempHP410Cible = 750, .i16TempHP134Cible = 850}};
    // Measured temperatures are in tenths, but the target i16TempHPCible is in whole degrees: slot
    // 10 shows 707 beside 72 as 70.7°C and (72°C).
    parts.sRegFriPacGeo = {.sTemp = {.i16TempBP1 = 51,
                                     .i16TempBP2 = 52,
                                     .i16TempAllPRI = 353,
                                     .i16TempRetPRI = 304,
                                     .i16TempAllCAP = 75,
                                     .i16TempRetCAP = 106,
                                     .i16TempHP1 = 707,
                                     .i16TempHP2 = 718,
                                     .i16TempCOND = 329},
                           .sInPress = {.i16Pression_GazHP = 100, .i16Pression_GazBP = 49},
                           .sInAna = {.u16DebitPRI = 2100, .u16DebitCAP = 3200},
                           .sOutTor = {.REL_Compresseur1 = 1},
                           .sStatutEevCible = {.i16TempHPCible = 72, .u16PositionPulseEV = 214},
                           .u8ConsigneCirculateurPrimaire = 80,
                           .u8ConsigneCirculateurCaptage = 90};
    return values;
}

TEST(Synoptic, OutdoorUnitPictureFollowsSeriesAndRefrigerant) {
    // Columns are model, series, refrigerant and picture. Series 3 gives the Telnor picture on
    // model 17 but the Midro one on model 18. On model 17 it also gives the R32 picture with
    // refrigerant 1, where series 1 needs refrigerant 2; the model 18 cases stay without R32 even
    // with refrigerant 4.
    const std::tuple<int, int, int, const char*> cases[] = {
        {17, 3, 1, "Syn_Telnor_UE_R32_Ch"}, {17, 1, 1, "Syn_Telnor_UE_Ch"},
        {17, 1, 2, "Syn_Telnor_UE_R32_Ch"}, {17, 0, 1, "Syn_Midro_UE_Ch"},
        {17, 2, 4, "Syn_Midro_UE_R32_Ch"},  {18, 1, 4, "Syn_Telnor_UE_Ch"},
        {18, 3, 4, "Syn_Midro_UE_Ch"}};
    for (const auto& [model, series, gas, name] : cases) {
        EXPECT_EQ(picture(plant(model, series, gas)), name) << model << '/' << series << '/' << gas;
        // In these cases the second sheet depends on the model alone.
        EXPECT_EQ(picture(plant(model, series, gas), Second),
                  model == 17 ? "Syn_KIRO_UI_App_Ch" : "Syn_VESKO_UI_App_Ch");
    }
}

TEST(Synoptic, OutdoorUnitShowsWhatItsSeriesMeasures) {
    EXPECT_THAT(boxes(plant(17, 2), First),
                ElementsAre("1 30,85 -1°C", "2 280,132 71°C", "3 150,165 3°C", "4 280,110 Na",
                            "5 145,250 201/500", "6 370,250 202/500", "7 115,200 -4°C", "8 270,190 10°C|9.8b",
                            "9 103,185 Na", "10 40,235 V1 : 650tr/mn", "11 40,250 V2 : 670tr/mn",
                            "12 45,115 Na", "13 217,120 58Hz", "14 320,237 203/500"));
    // Series 3 has no boxes 5, 6, 11 and 14, and most of its probes read Na. Slot 13 takes
    // Freq_Cible, 62, instead of Freq_Compresseur, 58, and slot 3 sits at x 160 instead of 150
    // when it has no value.
    EXPECT_THAT(
        boxes(plant(17, 3), First),
        ElementsAre("1 30,85 -1°C", "2 280,132 Na", "3 160,165 Na", "4 280,110 Na", "7 115,200 Na",
                    "8 270,190 Na", "9 103,185 Na", "10 40,235 V : OFF", "12 45,115 Na", "13 217,120 62Hz"));
    // On model 18 the T_TH6 reading of -4 moves from slot 7 to slot 9. The pressure beside 10°C is
    // still 9.8b, as with the default refrigerant.
    EXPECT_THAT(boxes(plant(18, 1, Refrigerant::R134a), First),
                IsSupersetOf({"3 160,165 Na", "6 370,250 202/500", "7 115,200 Na", "8 270,190 10°C|9.8b",
                              "9 103,185 -4°C"}));

    PacValues r32 = plant(17, 1, Refrigerant::R32);
    // The pressure in slot 8 is worked out from this temperature, so raising it from 10 to 40 must
    // move both halves of the text.
    r32.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sStatutMitsu.T63HS = 40;
    EXPECT_THAT(boxes(r32, First), Contains("8 270,190 40°C|25.8b"));
    // The trailing space ends the slot number, so the prefix matches that slot only. Neither box
    // may be present.
    EXPECT_THAT(boxes(r32, First), Not(Contains(testing::AnyOf(StartsWith("6 "), StartsWith("14 ")))));
}

TEST(Synoptic, IndoorUnitTakesItsLiquidProbeByModel) {
    EXPECT_THAT(boxes(plant(17, 1), Second),
                ElementsAre("1 320,95 On", "2 310,155 35.0°C", "3 310,175 -0.5°C", "4 260,95 On/60%",
                            "5 265,235 1850 l/h", "6 150,185 28.7°C"));
    EXPECT_THAT(boxes(plant(17, 3), Second), Contains("6 150,185 Na"));
    // Slot 6 changes source with the model and series: i16Temp_S1 on 17/1, T_TH6 here and
    // T_Liquide2 on 18/1 below. T_Liquide2 shows in slot 7 only when slot 6 does not use it.
    EXPECT_THAT(boxes(plant(18, 3), Second),
                IsSupersetOf({"6 150,185 -4°C", "7 265,162 33°C", "8 150,100 (Unité extérieure)"}));
    EXPECT_THAT(boxes(plant(18, 1, Refrigerant::R32), Second),
                IsSupersetOf({"6 150,185 33°C", "7 265,162 Na"}));
}

TEST(Synoptic, CascadeShowsBothStages) {
    // Slots 8 to 10 pair a pressure with its converted temperature, so 70 reads 7.0b/0.0°C. Slot 6
    // puts the measured 701 beside its target 750.
    EXPECT_THAT(boxes(plant(16), First),
                ElementsAre("1 65,220 64%", "2 125,215 -2.1°C", "3 52,100 2.2°C", "4 160,125 211/500",
                            "5 185,192 On", "6 382,70 70.1°C (75.0°C)", "7 435,120 Off",
                            "8 420,185 0.1b/-50.6°C", "9 380,170 -1.0b/|-83.3°C", "10 380,88 7.0b/0.0°C",
                            "11 385,210 30.4°C", "12 310,120 P.7|F.55Hz", "13 33,72 4.5°C"));
    // The sheets overlap where the stages meet: slots 1 and 2 repeat the values of slots 11 and 8
    // on the first sheet. Slots 8 and 9 convert the 134 pressures, so 0.0b gives -26.4°C here
    // while 0.1b in slot 2 gives -50.6°C.
    EXPECT_THAT(
        boxes(plant(16), Second),
        ElementsAre("1 30,190 30.4°C", "2 62,115 0.1b/-50.6°C", "3 255,117 40.2°C", "4 147,115 212/500",
                    "5 190,180 213/500", "6 155,170 10.5°C", "7 262,208 80.3°C|(85.0°C)",
                    "8 225,197 3.0b/8.9°C", "9 140,197 0.0b/-26.4°C", "10 403,170 35.0°C",
                    "11 403,120 -0.5°C", "12 335,195 On/60%", "13 337,100 1850 l/h", "14 397,195 On"));
    // Values left at their defaults, with no model set, still get these cascade boxes. The stopped
    // text has spaces around the slash, unlike On/60%.
    EXPECT_THAT(boxes(PacValues(), Second), IsSupersetOf({"12 335,195 Off / 0%", "14 397,195 Off"}));
}

TEST(Synoptic, CascadePictureFollowsTheRunningStages) {
    // The name is a std::string rather than a const char*, so the page suffix can be joined to it
    // with +.
    const std::tuple<int, int, int, std::string> cases[] = {{16, 1, 0, "Syn_TRX_SimEt_Ch"},
                                                            {16, 2, 0, "Syn_TRX_SemEt_Ch"},
                                                            {20, 3, 0, "Syn_TRX_DouEt_Ch"},
                                                            {21, 3, 1, "Syn_TRX_Fr"}};
    for (const auto& [model, stages, reversed, name] : cases) {
        PacValues values = plant(model);
        values.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sStatutFrigo.u8ModeComp = stages;
        // With this valve flag set the picture ends in Fr and no longer names the stages, even
        // though the last case has u8ModeComp at 3.
        values.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sOutTor.V4V_R410 = reversed;
        EXPECT_EQ(picture(values, First), name + "_P1");
        EXPECT_EQ(picture(values, Second), name + "_P2");
    }
}

TEST(Synoptic, GroundSourceGrowsWithItsEquipment) {
    PacValues values = plant(19);
    // The boiler type adds neither App to the picture name nor box 20; the electric type further
    // down brings both.
    values.sOption_PAC_III.TypeAppoint = BackupType::BoilerTakeover;
    EXPECT_EQ(picture(values), "Syn_Geo_Ca_Mo_ChSeul");
    // Slots 4, 11, 19 and 20 are missing: the first three belong to the second compressor.
    EXPECT_THAT(
        boxes(values, First),
        ElementsAre("1 30,85 -3.2°C", "2 52,185 7.5°C", "3 52,165 10.6°C", "5 263,225 32.9°C",
                    "6 422,165 35.3°C", "7 422,185 30.4°C", "8 295,90 10.0b/|22.2°C", "9 135,90 4.9b/|7.6°C",
                    "10 275,155 70.7°C |(72°C)", "12 155,155 5.1°C", "13 50,250 3200l/h", "14 60,105 90%",
                    "15 382,105 80%", "16 372,250 2100l/h", "17 216,247 214/500", "18 223,143 On"));

    // The changes build on one another, so the order of these steps matters: the later checks rely
    // on the two compressors and the reversible flag set here.
    values.sModele_PAC_III.nbCompresseur = 2;
    values.sModele_PAC_III.bReversible = 1;
    EXPECT_EQ(picture(values), "Syn_Geo_Ca_Bi_Rev_Fr");

    values.sOption_PAC_III.TypeAppoint = BackupType::Electric;
    // The sense is the reverse of the cascade's V4V_R410: set, this flag goes with the Ch picture,
    // and clear with the Fr one.
    values.cyclFrigo.sCyclRegFriPac.sRegFriPacGeo.sOutTor.REL_V4V = 1;
    EXPECT_EQ(picture(values), "Syn_Geo_Ca_Bi_App_Rev_Ch");
    EXPECT_THAT(boxes(values, First), IsSupersetOf({"4 155,190 5.2°C", "11 275,190 71.8°C |(72°C)",
                                                    "19 223,180 Off", "20 432,105 On"}));
}

TEST(Synoptic, GroundSourceOnR134aUsesThatCurveOnBothSides) {
    PacValues values = plant(19, 0, Refrigerant::R134a);
    values.cyclFrigo.sCyclRegFriPac.sRegFriPacGeo.sInPress = {.i16Pression_GazHP = 30,
                                                              .i16Pression_GazBP = 0};
    // These pairs match the cascade's 134 stage: 30 gives 3.0b and 8.9°C, and 0 gives 0.0b and
    // -26.4°C.
    EXPECT_THAT(boxes(values, First), IsSupersetOf({"8 295,90 3.0b/|8.9°C", "9 135,90 0.0b/|-26.4°C"}));
}

}  // namespace
}  // namespace kelvio
