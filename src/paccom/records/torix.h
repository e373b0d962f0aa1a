/*
 * Describes, byte by byte, how the TORIX refrigerant circuit's data is laid out in controller
 * records. Each struct gives its length in bytes as the second argument of `Record`, a CSV prefix,
 * and a `layout` that hands each member and its position to `field`. The small records stand alone
 * and are also nested, through `At`, in the cyclic record at the end. Positions are written by
 * hand and count from the start of the struct that holds them, so a change of length in a nested
 * record means moving what follows it in its parent.
 */
#pragma once

#include "paccom/record.h"
#include "paccom/records/faults.h"

namespace kelvio {

// The refrigerant circuit of the TORIX family: an R410A stage under an R134a stage.
// Temperatures and pressures are in tenths, valve positions in pulses out of 500.

struct S_OUT_TOR_FAN_TORIX : Record<S_OUT_TOR_FAN_TORIX, 2> {
    // Members are plain `int` whatever their width in the record; the width and the sign come only
    // from the descriptor in `layout`.
    int evapEV1{}, evapEV2{}, evapEV3{}, evapEV4{}, evapEV5{}, LED_Defaut{};

    static constexpr auto csvPrefix = "OUT TOR FAN TORIX";
    // `self` and `field` are deduced, so the same list can serve a const or a mutable record and
    // different kinds of visitor.
    static void layout(auto& self, auto&& field) {
        field(NAMED(evapEV1), Flag(0, 0));
        field(NAMED(evapEV2), Flag(0, 1));
        field(NAMED(evapEV3), Flag(0, 2));
        field(NAMED(evapEV4), Flag(0, 3));
        field(NAMED(evapEV5), Flag(0, 4));
        // The LED opens the second byte; bits 5 to 7 of the first are not described.
        field(NAMED(LED_Defaut), Flag(1, 0));
    }
};

// What the fan unit reports.
struct S_RETOUR_FAN_TORIX : Record<S_RETOUR_FAN_TORIX, 28> {
    // The same type also stands in S_DEMANDE_FAN_TORIX. Here it is part of what the unit reports,
    // there of what is asked of it.
    S_OUT_TOR_FAN_TORIX sOutTorFan{};
    int i16Text{}, i16TempTEVIN{}, i16TempTEVOUT{};
    int u16InVitesseVentilateur1{}, u16InVitesseVentilateur2{};  // %
    // The third valve position; the other two are in S_STATUT_EEV_TORIX.
    int u16PositionPulseEEV410BP{};
    FaultWords au16Liste_Erreur_En_Cours{};

    static constexpr auto csvPrefix = "RETOUR FAN TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(sOutTorFan), At{0});
        field(NAMED(i16Text), I16(2));
        // Signed, because a temperature may be below zero: -35 is -3.5 degrees, and the same two
        // bytes read as unsigned would give 65501.
        field(NAMED(i16TempTEVIN), I16(4));
        field(NAMED(i16TempTEVOUT), I16(6));
        field(NAMED(u16InVitesseVentilateur1), U16(8));
        field(NAMED(u16InVitesseVentilateur2), U16(10));
        field(NAMED(u16PositionPulseEEV410BP), U16(12));
        // The fault words start at byte 14 and have the rest of the record, 14 bytes, as their
        // room.
        field(NAMED(au16Liste_Erreur_En_Cours), U16(14));
    }
};

// Six signed words without gaps, 6 x 2 = 12 bytes.
struct S_IN_TEMP_FRIGO_TORIX : Record<S_IN_TEMP_FRIGO_TORIX, 12> {
    int i16Temp_Frigo_TSH410{}, i16Temp_Frigo_TSC410_A{}, i16Temp_Frigo_TSH134{};
    int i16Temp_Frigo_TSC410_B{}, i16Temp_Frigo_TEV134{}, i16Temp_Frigo_TIGBT{};

    static constexpr auto csvPrefix = "IN TEMP FRIGO TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16Temp_Frigo_TSH410), I16(0));
        field(NAMED(i16Temp_Frigo_TSC410_A), I16(2));
        // TSH134 lies between the two TSC410 values, so A and B are not neighbours: they are at 2
        // and 6.
        field(NAMED(i16Temp_Frigo_TSH134), I16(4));
        field(NAMED(i16Temp_Frigo_TSC410_B), I16(6));
        field(NAMED(i16Temp_Frigo_TEV134), I16(8));
        field(NAMED(i16Temp_Frigo_TIGBT), I16(10));
    }
};

// Five signed words in tenths, so a stored 125 stands for 12.5.
struct S_IN_PRESS_FRIGO_TORIX : Record<S_IN_PRESS_FRIGO_TORIX, 10> {
    int i16InPressionBP410{}, i16InPressionBP134{}, i16InPressionHP410{}, i16InPressionHP134{};
    int i16InPressionHPINT{};

    static constexpr auto csvPrefix = "IN PRESS FRIGO TORIX";
    static void layout(auto& self, auto&& field) {
        // Both BP values come before both HP values; the order is by pressure side, not by
        // refrigerant.
        field(NAMED(i16InPressionBP410), I16(0));
        field(NAMED(i16InPressionBP134), I16(2));
        field(NAMED(i16InPressionHP410), I16(4));
        field(NAMED(i16InPressionHP134), I16(6));
        field(NAMED(i16InPressionHPINT), I16(8));
    }
};

// Three inputs in the first byte. The second is not described but counts in the length, which
// keeps the next record of the cycle at 52.
struct S_IN_TOR_FRIGO_TORIX : Record<S_IN_TOR_FRIGO_TORIX, 2> {
    int Pressostat_HP410{}, Pressostat_HP134{}, J20{};

    static constexpr auto csvPrefix = "IN TOR FRIGO TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Pressostat_HP410), Flag(0, 0));
        field(NAMED(Pressostat_HP134), Flag(0, 1));
        field(NAMED(J20), Flag(0, 2));
    }
};

// Whole volts and amperes.
struct S_INFO_U_I_TORIX : Record<S_INFO_U_I_TORIX, 12> {
    // Unlike the temperatures and pressures, these need no division by ten, and they are read as
    // unsigned.
    int u16UAlimAC{}, u16IAlimAC{}, u16UAlimDC{}, u16IAlimDC{}, u16UCompresseur1{};
    int u16ICompresseur1{};

    static constexpr auto csvPrefix = "INFO U I TORIX";
    static void layout(auto& self, auto&& field) {
        // Voltage and current alternate for each of the three pairs, so a pair takes four bytes.
        field(NAMED(u16UAlimAC), U16(0));
        field(NAMED(u16IAlimAC), U16(2));
        field(NAMED(u16UAlimDC), U16(4));
        field(NAMED(u16IAlimDC), U16(6));
        field(NAMED(u16UCompresseur1), U16(8));
        field(NAMED(u16ICompresseur1), U16(10));
    }
};

// Positions run to 500 pulses, so 250 is half of the travel.
struct S_STATUT_EEV_TORIX : Record<S_STATUT_EEV_TORIX, 4> {
    int u16PositionPulseEEV410{}, u16PositionPulseEEV134{};

    static constexpr auto csvPrefix = "STATUT EEV TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u16PositionPulseEEV410), U16(0));
        field(NAMED(u16PositionPulseEEV134), U16(2));
    }
};

// Mixes single bytes, packed bits and signed words in 16 bytes. Byte 7 and bytes 12 to 15 are not
// described, yet they count in the length, and the next record of the cycle relies on that: 68 +
// 16 = 84.
struct S_STATUT_FRIGO_TORIX : Record<S_STATUT_FRIGO_TORIX, 16> {
    int u8FreqComp410{};  // Hz
    int OffonComp134{}, PalierComp410{}, bDemarrageAutorise{}, bDegivrageEnCours{}, bArretUrgence{};
    int bConditionDegivrage1{}, bConditionDegivrage2{}, bConditionDegivrage3{}, u8Fmin{}, u8Fmax{};
    int u8Modeval{}, u8ModeComp{}, i16TempHP410Cible{}, i16TempHP134Cible{};

    static constexpr auto csvPrefix = "STATUT FRIGO TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u8FreqComp410), U8(0));
        field(NAMED(OffonComp134), Flag(1, 0));
        // Five bits hold 0 to 31. They fill the space between the flag at bit 0 and the one at bit
        // 6, so a wider field would overlap `bDemarrageAutorise`.
        field(NAMED(PalierComp410), Bits{.byte = 1, .bit = 1, .width = 5});
        field(NAMED(bDemarrageAutorise), Flag(1, 6));
        field(NAMED(bDegivrageEnCours), Flag(1, 7));
        field(NAMED(bArretUrgence), Flag(2, 0));
        field(NAMED(bConditionDegivrage1), Flag(2, 1));
        field(NAMED(bConditionDegivrage2), Flag(2, 2));
        field(NAMED(bConditionDegivrage3), Flag(2, 3));
        field(NAMED(u8Fmin), U8(3));
        field(NAMED(u8Fmax), U8(4));
        field(NAMED(u8Modeval), U8(5));
        field(NAMED(u8ModeComp), U8(6));
        // Starts at 8, not at 7 where the previous byte ends.
        field(NAMED(i16TempHP410Cible), I16(8));
        field(NAMED(i16TempHP134Cible), I16(10));
    }
};

// The request packs a five-bit stage, 0 to 31, and one flag into the first byte. The stage starts
// at bit 0 here, but at bit 1 in S_STATUT_FRIGO_TORIX, so the two descriptors are not
// interchangeable.
struct S_DEMANDE_PW_TORIX : Record<S_DEMANDE_PW_TORIX, 2> {
    int PalierCompresseur1{}, bCompresseur2{};

    static constexpr auto csvPrefix = "DEMANDE PW TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(PalierCompresseur1), Bits{.byte = 0, .bit = 0, .width = 5});
        field(NAMED(bCompresseur2), Flag(0, 5));
    }
};

// The prefix is misspelt in existing logs, and stays so.
struct S_OUT_TOR_FRIGO_TORIX : Record<S_OUT_TOR_FRIGO_TORIX, 2> {
    int V4V_R410{}, Electrovanne_HP410{}, Ventilateur_PW{}, Compresseur2{}, LED_Defaut{};
    int LED_Verte{};

    static constexpr auto csvPrefix = "OUT TOR FIROG TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(V4V_R410), Flag(0, 0));
        field(NAMED(Electrovanne_HP410), Flag(0, 1));
        field(NAMED(Ventilateur_PW), Flag(0, 2));
        field(NAMED(Compresseur2), Flag(0, 3));
        // Bit 4 of the first byte, whereas the fan's LED of the same name opens the second byte of
        // its own record.
        field(NAMED(LED_Defaut), Flag(0, 4));
        field(NAMED(LED_Verte), Flag(0, 5));
    }
};

// One byte for each fan, while the speeds reported in S_RETOUR_FAN_TORIX take two bytes each.
struct S_CONSIGNE_FAN_TORIX : Record<S_CONSIGNE_FAN_TORIX, 2> {
    int Ventilateur1{}, Ventilateur2{};

    static constexpr auto csvPrefix = "CONSIGNE FAN TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Ventilateur1), U8(0));
        field(NAMED(Ventilateur2), U8(1));
    }
};

struct S_DEMANDE_FAN_TORIX : Record<S_DEMANDE_FAN_TORIX, 6> {
    S_OUT_TOR_FAN_TORIX sOutTorFan{};
    S_CONSIGNE_FAN_TORIX sConsigneFan{};

    static constexpr auto csvPrefix = "DEMANDE FAN TORIX";
    static void layout(auto& self, auto&& field) {
        // Bytes 0 and 1 are not described, so the outputs begin at 2.
        field(NAMED(sOutTorFan), At{2});
        field(NAMED(sConsigneFan), At{4});
    }
};

// The fan's configuration and the compressor times follow, and are not decoded.
struct S_CYCL_REG_FRI_PAC_TORIX : Record<S_CYCL_REG_FRI_PAC_TORIX, 94> {
    S_RETOUR_FAN_TORIX sRetourFan{};
    S_IN_TEMP_FRIGO_TORIX sInTemp{};
    S_IN_PRESS_FRIGO_TORIX sInPress{};
    S_IN_TOR_FRIGO_TORIX sInTor{};
    S_INFO_U_I_TORIX sInfoUI{};
    S_STATUT_EEV_TORIX sStatutEev{};
    S_STATUT_FRIGO_TORIX sStatutFrigo{};
    S_DEMANDE_PW_TORIX sDemandePw{};
    S_OUT_TOR_FRIGO_TORIX sOutTor{};
    S_DEMANDE_FAN_TORIX sDemandeFan{};

    static constexpr auto csvPrefix = "CYC REG FRI PAC TORIX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(sRetourFan), At{0});
        field(NAMED(sInTemp), At{28});
        field(NAMED(sInPress), At{40});
        field(NAMED(sInTor), At{50});
        field(NAMED(sInfoUI), At{52});
        field(NAMED(sStatutEev), At{64});
        field(NAMED(sStatutFrigo), At{68});
        field(NAMED(sDemandePw), At{84});
        field(NAMED(sOutTor), At{86});
        // Nested positions add up: the outputs asked of the fan are at 88 + 2 = 90, and its
        // set-points at 88 + 4 = 92.
        field(NAMED(sDemandeFan), At{88});
    }
};

}  // namespace kelvio
