/*
 * Maps the readings, relays and targets of one refrigerant circuit to fixed places in a block of
 * bytes. Each small record pairs its members with byte or bit positions in layout, and the visitor
 * passed as field decides what is done with each pair. The last record nests the small ones one
 * after another and stands for the block as a whole. Positions in a nested record count from that
 * record's own start, so a small record does not depend on where the block puts it.
 */
#pragma once

#include "paccom/records/unverified.h"

namespace kelvio {

// The refrigerant circuit of model 19. Temperatures and pressures are in tenths.

struct S_TEMP_GEO : Record<S_TEMP_GEO, 20> {
    // Signed, since these can fall below zero: -55 stands for -5.5 degrees. An int holds more than
    // the 16 bits of the field, so a value outside -32768 to 32767 fits the member but not the
    // record.
    int i16TempBP1{}, i16TempBP2{}, i16TempAllPRI{}, i16TempRetPRI{}, i16TempAllCAP{};
    int i16TempRetCAP{}, i16TempEXT{}, i16TempHP1{}, i16TempHP2{}, i16TempCOND{};

    static constexpr auto csvPrefix = "TEMP GEO";
    // The type of self is deduced, so one body takes a const record to write out as well as a
    // mutable one to fill in, and the positions are stated once for both directions.
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16TempBP1), I16(0));
        field(NAMED(i16TempBP2), I16(2));
        field(NAMED(i16TempAllPRI), I16(4));
        field(NAMED(i16TempRetPRI), I16(6));
        field(NAMED(i16TempAllCAP), I16(8));
        field(NAMED(i16TempRetCAP), I16(10));
        field(NAMED(i16TempEXT), I16(12));
        field(NAMED(i16TempHP1), I16(14));
        field(NAMED(i16TempHP2), I16(16));
        field(NAMED(i16TempCOND), I16(18));
    }
};

struct S_IN_PRESS_GEO : Record<S_IN_PRESS_GEO, 8> {
    int i16Pression_GazHP{}, i16Pression_GazIntermediaire{}, i16Pression_GazBP{};
    int i16Pression_EauCaptage{};

    static constexpr auto csvPrefix = "IN PRESS GEO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16Pression_GazHP), I16(0));
        field(NAMED(i16Pression_GazIntermediaire), I16(2));
        field(NAMED(i16Pression_GazBP), I16(4));
        field(NAMED(i16Pression_EauCaptage), I16(6));
    }
};

struct S_IN_ANA_GEO : Record<S_IN_ANA_GEO, 8> {
    int u16VitesseCirculPRI{}, u16VitesseCirculCAP{};
    int u16DebitPRI{}, u16DebitCAP{};  // l/h

    static constexpr auto csvPrefix = "IN ANA GEO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u16VitesseCirculPRI), U16(0));
        field(NAMED(u16VitesseCirculCAP), U16(2));
        field(NAMED(u16DebitPRI), U16(4));
        field(NAMED(u16DebitCAP), U16(6));
    }
};

// Four bits of the first byte have members. The second byte still counts, because the block places
// the next record two bytes further on.
struct S_IN_TOR_GEO : Record<S_IN_TOR_GEO, 2> {
    int Puits{}, HP{}, DemarreurC1{}, DemarreurC2{};

    static constexpr auto csvPrefix = "IN TOR GEO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Puits), Flag(0, 0));
        field(NAMED(HP), Flag(0, 1));
        field(NAMED(DemarreurC1), Flag(0, 2));
        field(NAMED(DemarreurC2), Flag(0, 3));
    }
};

struct S_IN_SW_GEO : Record<S_IN_SW_GEO, 2> {
    int u8SW1{}, u8SW2{};

    static constexpr auto csvPrefix = "IN SW GEO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u8SW1), U8(0));
        field(NAMED(u8SW2), U8(1));
    }
};

struct S_OUT_TOR_GEO : Record<S_OUT_TOR_GEO, 2> {
    int REL_CirculateurPrimaire{}, REL_CirculateurCaptage{}, REL_V4V{}, REL_PompeDePuit{};
    int REL_Compresseur1{}, REL_Compresseur2{}, REL_Spare1{}, REL_Spare2{}, LED_Defaut{};
    int LED_Verte{};

    static constexpr auto csvPrefix = "OUT TOR GEO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(REL_CirculateurPrimaire), Flag(0, 0));
        field(NAMED(REL_CirculateurCaptage), Flag(0, 1));
        field(NAMED(REL_V4V), Flag(0, 2));
        field(NAMED(REL_PompeDePuit), Flag(0, 3));
        field(NAMED(REL_Compresseur1), Flag(0, 4));
        field(NAMED(REL_Compresseur2), Flag(0, 5));
        field(NAMED(REL_Spare1), Flag(0, 6));
        field(NAMED(REL_Spare2), Flag(0, 7));
        // The eight relays fill byte 0, so the lamps go on at bit 0 of byte 1.
        field(NAMED(LED_Defaut), Flag(1, 0));
        field(NAMED(LED_Verte), Flag(1, 1));
    }
};

struct S_STATUT_FRIGO_GEO : Record<S_STATUT_FRIGO_GEO, 2> {
    int bMachineOK{}, bCycleRetourHuile{}, bProblemeThermodynamique{}, bCompresseur1OK{};
    int bCompresseur2OK{}, u8Spare{};

    static constexpr auto csvPrefix = "STATUT FRIGO GEO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(bMachineOK), Flag(0, 0));
        field(NAMED(bCycleRetourHuile), Flag(0, 1));
        field(NAMED(bProblemeThermodynamique), Flag(0, 2));
        field(NAMED(bCompresseur1OK), Flag(0, 3));
        field(NAMED(bCompresseur2OK), Flag(0, 4));
        // This takes the whole second byte, while bits 5 to 7 of byte 0 have no member.
        field(NAMED(u8Spare), U8(1));
    }
};

struct S_STATUT_EEV_CIBLE_GEO : Record<S_STATUT_EEV_CIBLE_GEO, 8> {
    int i16TempHPCible{}, u16CoefPoly{};
    // Both use the same scale, so they compare directly: 125 is 25 %.
    int u16PositionPulseEV{}, u16PositionPulseSP{};  // out of 500

    static constexpr auto csvPrefix = "STATUT EEV CIBLE GEO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16TempHPCible), I16(0));
        field(NAMED(u16CoefPoly), U16(2));
        field(NAMED(u16PositionPulseEV), U16(4));
        field(NAMED(u16PositionPulseSP), U16(6));
    }
};

struct S_INFO_CONSO_PAC_GEO : Record<S_INFO_CONSO_PAC_GEO, 8> {
    // An unsigned 32-bit field reaches 4294967295, beyond a 32-bit int, hence the wider type.
    std::int64_t u32PWInstCompresseur{}, u32PWInstCaptage{};

    static constexpr auto csvPrefix = "INFO CONSO PAC GEO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u32PWInstCompresseur), U32(0));
        field(NAMED(u32PWInstCaptage), U32(4));
    }
};

// The 64 bytes are 60 of nested records and 4 of the block's own members. They follow a leading
// part that has no members here.
struct S_CYCL_REG_FRI_PAC_GEO : Record<S_CYCL_REG_FRI_PAC_GEO, unverified::geoTimesLength + 64> {
    S_TEMP_GEO sTemp{};
    S_IN_PRESS_GEO sInPress{};
    S_IN_ANA_GEO sInAna{};
    S_IN_TOR_GEO sInTor{};
    S_IN_SW_GEO sInSw{};
    S_OUT_TOR_GEO sOutTor{};
    S_STATUT_FRIGO_GEO sStatutFrigo{};
    S_STATUT_EEV_CIBLE_GEO sStatutEevCible{};
    S_INFO_CONSO_PAC_GEO sInfoConso{};
    int u8ConsigneCirculateurPrimaire{};  // %
    int u8ConsigneCirculateurCaptage{};   // %
    int u16Spare{};

    static constexpr auto csvPrefix = "CYC REG FRI PAC GEO";
    static void layout(auto& self, auto&& field) {
        // The record length uses the same constant, so a change to it moves the start and the end
        // together.
        constexpr int start = unverified::geoTimesLength;
        // Each offset is the previous one plus the length of the record placed there: 20 + 8 gives
        // 28, then 28 + 8 gives 36. If a nested record grows, the later offsets and the 64 in the
        // record length must grow with it.
        field(NAMED(sTemp), At{start});
        field(NAMED(sInPress), At{start + 20});
        field(NAMED(sInAna), At{start + 28});
        field(NAMED(sInTor), At{start + 36});
        field(NAMED(sInSw), At{start + 38});
        field(NAMED(sOutTor), At{start + 40});
        field(NAMED(sStatutFrigo), At{start + 42});
        field(NAMED(sStatutEevCible), At{start + 44});
        field(NAMED(sInfoConso), At{start + 52});
        field(NAMED(u8ConsigneCirculateurPrimaire), U8(start + 60));
        field(NAMED(u8ConsigneCirculateurCaptage), U8(start + 61));
        field(NAMED(u16Spare), U16(start + 62));
    }
};

}  // namespace kelvio
