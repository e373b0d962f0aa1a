/*
 * Lays out what is known of an outdoor unit with its own controller: its measurements, the state
 * of the exchange with it, the outputs that drive it and the analogue inputs. Five records each
 * give positions from their own first byte, and the last record puts them together in 80 bytes.
 * Signed 16-bit words carry most measurements, while states and small counters are packed as bits.
 * Scales differ between the records and even inside one, so a raw number means nothing without the
 * unit noted beside its member.
 */
#pragma once

#include "paccom/record.h"

namespace kelvio {

// The refrigerant circuit of models 17 and 18, whose outdoor unit has a controller of its own.

// Temperatures in whole degrees, except Text and Autre (tenths); valves in pulses out of 500.
struct S_STATUT_MITSU : Record<S_STATUT_MITSU, 48> {
    // The scales are mixed: T_Refoulement at 65 is 65 degrees, but Text at 65 is 6.5 degrees. Code
    // that compares the two must bring them to one scale first.
    int Statut{}, Intensite{}, Temps_Compresseur{}, Nb_Cycle_Compresseur{}, T_Refoulement{};
    int T_TH6{}, T_Aspiration{}, Text{};
    int Freq_Compresseur{}, Freq_Cible{};                // Hz
    int Vitesse_Ventilateur1{}, Vitesse_Ventilateur2{};  // rpm
    int Intensite_Primaire{}, Tension_DC{}, Capacite{}, Type{}, Version{};
    int Autre{};  // primary water temperature of a SUZ unit
    int T63HS{}, LEVA{}, LEVB{}, LEVC{}, RelayOutputState{}, T_Liquide2{};

    static constexpr auto csvPrefix = "STATUT MITSU";
    static void layout(auto& self, auto&& field) {
        // The only unsigned word of this record; the 23 that follow are signed. Together they fill
        // the 48 bytes without a gap.
        field(NAMED(Statut), U16(0));
        field(NAMED(Intensite), I16(2));
        field(NAMED(Temps_Compresseur), I16(4));
        field(NAMED(Nb_Cycle_Compresseur), I16(6));
        field(NAMED(T_Refoulement), I16(8));
        field(NAMED(T_TH6), I16(10));
        field(NAMED(T_Aspiration), I16(12));
        field(NAMED(Text), I16(14));
        field(NAMED(Freq_Compresseur), I16(16));
        field(NAMED(Freq_Cible), I16(18));
        field(NAMED(Vitesse_Ventilateur1), I16(20));
        field(NAMED(Vitesse_Ventilateur2), I16(22));
        field(NAMED(Intensite_Primaire), I16(24));
        field(NAMED(Tension_DC), I16(26));
        field(NAMED(Capacite), I16(28));
        field(NAMED(Type), I16(30));
        field(NAMED(Version), I16(32));
        // The label is written out because it differs from the member's name, which NAMED would
        // have supplied. Its spelling is what the visitor receives, so correcting it changes the
        // label for whoever reads the output.
        field("Autre (Teau depart priamire Mistu SUZ)", self.Autre, I16(34));
        field(NAMED(T63HS), I16(36));
        field(NAMED(LEVA), I16(38));
        field(NAMED(LEVB), I16(40));
        field(NAMED(LEVC), I16(42));
        field(NAMED(RelayOutputState), I16(44));
        field(NAMED(T_Liquide2), I16(46));
    }
};

struct S_INFO_TRAME_KIRO : Record<S_INFO_TRAME_KIRO, 12> {
    int u16nombretrameInconnue{};
    int i16Resultat_Trame_Ihm_Sav{};  // the answer to a forced command
    // Held in 64 bits so that an unsigned code above 2147483647 does not turn negative.
    std::int64_t u32CodeErreurMitsu{};
    int u8CodeTrameInconnu{}, bTrameConnue{}, bAcces_Com_SAV{}, bTrame_SAV_IHM_Valide{};
    int u3SousTypePAC_Trouve{};

    static constexpr auto csvPrefix = "INFO TRAME KIRO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u16nombretrameInconnue), U16(0));
        field(NAMED(i16Resultat_Trame_Ihm_Sav), I16(2));
        field(NAMED(u32CodeErreurMitsu), U32(4));
        field(NAMED(u8CodeTrameInconnu), U8(8));
        field(NAMED(bTrameConnue), Flag(9, 0));
        field(NAMED(bAcces_Com_SAV), Flag(9, 1));
        field(NAMED(bTrame_SAV_IHM_Valide), Flag(9, 2));
        // Occupies bits 3 to 5 after the three flags. Bits 6 and 7, and bytes 10 and 11, have no
        // member.
        field(NAMED(u3SousTypePAC_Trouve), Bits{.byte = 9, .bit = 3, .width = 3});
    }
};

// The prefix below leaves out the KIRO that ends the type's name, so the two cannot be derived
// from each other.
struct S_OUT_TOR_FRIGO_KIRO : Record<S_OUT_TOR_FRIGO_KIRO, 2> {
    int Pac_On_Off{}, Pac_PW1{}, Pac_PW2{}, Pac_PW3{}, LED_Defaut{}, LED_Verte{};
    int Simu_Chaud_Froid{}, Chaud_Froid{}, Circulateur{}, Midro_IO8{}, Silencieux{};

    static constexpr auto csvPrefix = "OUT TOR FRIGO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Pac_On_Off), Flag(0, 0));
        field(NAMED(Pac_PW1), Flag(0, 1));
        field(NAMED(Pac_PW2), Flag(0, 2));
        field(NAMED(Pac_PW3), Flag(0, 3));
        field(NAMED(LED_Defaut), Flag(0, 4));
        field(NAMED(LED_Verte), Flag(0, 5));
        field(NAMED(Simu_Chaud_Froid), Flag(0, 6));
        field(NAMED(Chaud_Froid), Flag(0, 7));
        // Bit numbering starts again here: the eight outputs before this one fill byte 0.
        field(NAMED(Circulateur), Flag(1, 0));
        field(NAMED(Midro_IO8), Flag(1, 1));
        field(NAMED(Silencieux), Flag(1, 2));
    }
};

struct S_STATUT_FRIGO_KIRO : Record<S_STATUT_FRIGO_KIRO, 8> {
    // Full power is 10, not 100. Four bits can hold up to 15, so the field itself does not keep
    // the value within 100 %.
    int i4Operating_Ability_Midro{};  // tens of %, read unsigned
    int u4IndexPente{}, u4IndexDeltaTC{}, bRegulNormal{}, u3NbIterationTankInTank_ECS{};
    int u8ConsigneEau_TelnorPP{};

    static constexpr auto csvPrefix = "STATUT FRIGO KIRO";
    static void layout(auto& self, auto&& field) {
        // The low half of the byte is the ability and the high half the slope index: 58 is 3 * 16
        // + 10, which gives 100 % and index 3.
        field(NAMED(i4Operating_Ability_Midro), Bits{.byte = 0, .bit = 0, .width = 4});
        field(NAMED(u4IndexPente), Bits{.byte = 0, .bit = 4, .width = 4});
        field(NAMED(u4IndexDeltaTC), Bits{.byte = 1, .bit = 0, .width = 4});
        field(NAMED(bRegulNormal), Flag(1, 4));
        field(NAMED(u3NbIterationTankInTank_ECS), Bits{.byte = 1, .bit = 5, .width = 3});
        // Bytes 2 and 3 are passed over, as are 5 to 7 at the end.
        field(NAMED(u8ConsigneEau_TelnorPP), U8(4));
    }
};

// In tenths.
struct S_IN_ANA_FRIGO_KIRO : Record<S_IN_ANA_FRIGO_KIRO, 8> {
    // Signed words, so -32 stands for -3.2.
    int i16Temp_Th2_Liquide{}, i16Temp_S1{}, i16PressionBasse{}, i16PressionHaute{};

    static constexpr auto csvPrefix = "IN ANA FRIGO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16Temp_Th2_Liquide), I16(0));
        field(NAMED(i16Temp_S1), I16(2));
        field(NAMED(i16PressionBasse), I16(4));
        field(NAMED(i16PressionHaute), I16(6));
    }
};

// Bytes 60 and 61 hold on/off inputs that nothing reads.
struct S_CYCL_REG_FRI_PAC_KIRO : Record<S_CYCL_REG_FRI_PAC_KIRO, 80> {
    S_STATUT_MITSU sStatutMitsu{};
    S_INFO_TRAME_KIRO sInfoTrame{};
    S_OUT_TOR_FRIGO_KIRO sOutTor{};
    S_STATUT_FRIGO_KIRO sStatutFrigo{};
    S_IN_ANA_FRIGO_KIRO sInAna{};

    static constexpr auto csvPrefix = "CYC REG FRI PAC KIRO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(sStatutMitsu), At{0});
        field(NAMED(sInfoTrame), At{48});
        // The frame record ends at byte 59, and the two bytes of unread inputs push this one to
        // 62.
        field(NAMED(sOutTor), At{62});
        field(NAMED(sStatutFrigo), At{64});
        field(NAMED(sInAna), At{72});
    }
};

}  // namespace kelvio
