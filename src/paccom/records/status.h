#pragma once

#include "paccom/records/date.h"
#include "paccom/records/faults.h"
#include "paccom/records/unverified.h"

namespace kelvio {

// What the regulation board reports by itself. Temperatures and pressures are in tenths, flows in l/h.

struct S_FONCTION_IN_TOR : Record<S_FONCTION_IN_TOR, 4> {
    int bAdaptationLoiDeau{}, bAdaptationConsigne{}, bTorEJP{}, bTorCascade{}, bTorFreeHeating{};
    int bTorReducPW1{}, bTorReducPW2{}, bTorTH1{}, bTorTH2{}, bTorFonction1{}, bTorFonction2{};
    int bTorFonction3{}, bTorFonction4{}, bTorFonction5{}, bTorFonction6{}, bTorFonction7{};

    static constexpr auto csvPrefix = "FONCTION IN TOR";
    static void layout(auto& self, auto&& field) {
        field(NAMED(bAdaptationLoiDeau), Flag(0, 0));
        field(NAMED(bAdaptationConsigne), Flag(0, 1));
        field(NAMED(bTorEJP), Flag(0, 2));
        field(NAMED(bTorCascade), Flag(0, 3));
        field(NAMED(bTorFreeHeating), Flag(0, 4));
        field(NAMED(bTorReducPW1), Flag(0, 5));
        field(NAMED(bTorReducPW2), Flag(0, 6));
        field(NAMED(bTorTH1), Flag(0, 7));
        field(NAMED(bTorTH2), Flag(1, 0));
        field(NAMED(bTorFonction1), Flag(1, 1));
        field(NAMED(bTorFonction2), Flag(1, 2));
        field(NAMED(bTorFonction3), Flag(1, 3));
        field(NAMED(bTorFonction4), Flag(1, 4));
        field(NAMED(bTorFonction5), Flag(1, 5));
        field(NAMED(bTorFonction6), Flag(1, 6));
        field(NAMED(bTorFonction7), Flag(1, 7));
    }
};

struct S_FONCTION_OUT_TOR : Record<S_FONCTION_OUT_TOR, 2> {
    int bCarter{}, bRelevePAC{}, bModeFroid{}, bInfoDefautPAC{}, bChaudFroidVoie1{};
    int bChaudFroidVoie2{};

    static constexpr auto csvPrefix = "FONCTION OUT TOR";
    static void layout(auto& self, auto&& field) {
        field(NAMED(bCarter), Flag(0, 0));
        field(NAMED(bRelevePAC), Flag(0, 1));
        field(NAMED(bModeFroid), Flag(0, 2));
        field(NAMED(bInfoDefautPAC), Flag(0, 3));
        field(NAMED(bChaudFroidVoie1), Flag(0, 4));
        field(NAMED(bChaudFroidVoie2), Flag(0, 5));
    }
};

struct S_IN_TOR_REG : Record<S_IN_TOR_REG, 4> {
    int Defaut_Appoint{};

    // Thermostat contacts of the demonstration
    int In2{}, In3{};

    static constexpr auto csvPrefix = "IN TOR REG";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Defaut_Appoint), Flag(0, 0));
        field(UNLOGGED(In2), offWire);
        field(UNLOGGED(In3), offWire);
    }
};

struct S_OUT_TOR_REG : Record<S_OUT_TOR_REG, 2> {
    int Out_1{}, Out_2{}, Out_3{}, Out_4{}, Out_5{}, ReleveChaudiere{};
    int PW_Relec{};  // stage of the electric back-up
    int LED_Verte{}, LED_Defaut{};

    static constexpr auto csvPrefix = "OUT TOR REG";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Out_1), Flag(0, 1));
        field(NAMED(Out_2), Flag(0, 2));
        field(NAMED(Out_3), Flag(0, 3));
        field(NAMED(Out_4), Flag(0, 4));
        field(NAMED(Out_5), Flag(0, 5));
        field(NAMED(ReleveChaudiere), Flag(0, 6));
        field(NAMED(PW_Relec), Bits{.byte = 1, .bit = 0, .width = 2});
        field(NAMED(LED_Verte), Flag(1, 2));
        field(NAMED(LED_Defaut), Flag(1, 3));
    }
};

struct S_STATUT_PAC : Record<S_STATUT_PAC, unverified::statutPac::length> {
    int S_Mode{}, Appoint{}, ModifConfig{}, ModifConfigSimple{}, Mode_Secours{}, Exception{};
    int Test{}, bDerogationPression{};
    int u16PWinstantaneeProduite{};   // tens of watts
    int u16PWinstantaneeConsommee{};  // tens of watts
    int u16TpsMiseSousTension{};      // hours
    S_FONCTION_IN_TOR sFonctionInTor{};
    S_FONCTION_OUT_TOR sFonctionOutTor{};
    S_IN_TOR_REG sInTorReg{};
    S_OUT_TOR_REG sOutTorReg{};
    FaultWords au16Liste_Erreur_En_Cours{};

    static constexpr auto csvPrefix = "STATUT PAC";
    static void layout(auto& self, auto&& field) {
        field(NAMED(S_Mode), Bits{.byte = 0, .bit = 0, .width = 5});
        field(NAMED(Appoint), Bits{.byte = 0, .bit = 5, .width = 2});
        field(NAMED(ModifConfig), Flag(0, 7));
        field(NAMED(ModifConfigSimple), Flag(1, 0));
        field(NAMED(Mode_Secours), Flag(1, 1));
        field(NAMED(Exception), Bits{.byte = 1, .bit = 2, .width = 3});
        field(NAMED(Test), Bits{.byte = 1, .bit = 5, .width = 2});
        field(NAMED(bDerogationPression), Flag(1, 7));
        field(NAMED(u16PWinstantaneeProduite), unverified::statutPac::produced);
        field(UNLOGGED(u16PWinstantaneeConsommee), unverified::statutPac::consumed);
        field(NAMED(u16TpsMiseSousTension), unverified::statutPac::hoursPowered);
        field(NAMED(sFonctionInTor), unverified::statutPac::fonctionIn);
        field(NAMED(sFonctionOutTor), unverified::statutPac::fonctionOut);
        field(NAMED(sInTorReg), unverified::statutPac::inTor);
        field(NAMED(sOutTorReg), unverified::statutPac::outTor);
        field(NAMED(au16Liste_Erreur_En_Cours), unverified::statutPac::faults);
    }
};

struct S_STATUT_PRIMAIRE : Record<S_STATUT_PRIMAIRE, 16> {
    int i16ConsigneTeauPrimaire{}, i16TeauDepart{}, i16TeauRetour{}, i16TeauBallonTampon{};
    int u16DebitPrimaire{}, u16In_Pression_Eau{};
    int u8ConsigneCirculateur{}, u8RetourCirculateur{};  // %

    static constexpr auto csvPrefix = "STATUT PRIMAIRE";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16ConsigneTeauPrimaire), I16(0));
        field(NAMED(i16TeauDepart), I16(2));
        field(NAMED(i16TeauRetour), I16(4));
        field(NAMED(i16TeauBallonTampon), I16(6));
        field(NAMED(u16DebitPrimaire), U16(8));
        field(NAMED(u16In_Pression_Eau), U16(10));
        field(NAMED(u8ConsigneCirculateur), U8(12));
        field(NAMED(u8RetourCirculateur), U8(13));
    }
};

struct S_STATUT_ZX : Record<S_STATUT_ZX, 20> {
    int i16Tint{}, i16ConsigneTint{};
    int i16ConsigneTeau{};  // not 0 while water is supplied
    int i16TeauDepart{}, i16TeauRetour{}, u16Debit{};
    int u16CTime_Sablier{};  // seconds of override left
    int u8ConsigneVanneMelange{}, u8ConsigneCirculateur{}, u8ConsigneFanCassette{};
    int bTorThermostat{}, Mode{};

    static constexpr auto csvPrefix = "STATUT ZX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16Tint), I16(0));
        field(NAMED(i16ConsigneTint), unverified::statutZx::roomSetPoint);
        field(NAMED(i16ConsigneTeau), I16(4));
        field(NAMED(i16TeauDepart), unverified::statutZx::flowTemperature);
        field(NAMED(i16TeauRetour), unverified::statutZx::returnTemperature);
        field(NAMED(u16Debit), unverified::statutZx::flowRate);
        field(NAMED(u16CTime_Sablier), U16(12));
        field(NAMED(u8ConsigneVanneMelange), unverified::statutZx::valve);
        field(NAMED(u8ConsigneCirculateur), unverified::statutZx::circulator);
        field(NAMED(u8ConsigneFanCassette), unverified::statutZx::fan);
        field(NAMED(bTorThermostat), Flag(17, 4));
        field(NAMED(Mode), Bits{.byte = 19, .bit = 0, .width = 4});
    }
};

struct S_STATUT_ECS : Record<S_STATUT_ECS, unverified::statutEcsLength> {
    int i16TeauMilieu{}, i16TeauBas{}, bOutTorV3VECS{}, bOutTorAppointECS{}, bOutTorCirculateur{};

    static constexpr auto csvPrefix = "STATUT ECS";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16TeauMilieu), I16(0));
        field(NAMED(i16TeauBas), I16(2));
        field(NAMED(bOutTorV3VECS), Flag(12, 0));
        field(NAMED(bOutTorAppointECS), Flag(12, 1));
        field(NAMED(bOutTorCirculateur), Flag(12, 2));
    }
};

struct S_STATUT_PISCINE : Record<S_STATUT_PISCINE, 8> {
    int i16ConsignePiscine{}, i16TeauPiscine{}, bOutTorV3V_Piscine{}, bInTor_Piscine{};

    static constexpr auto csvPrefix = "STATUT PISCINE";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16ConsignePiscine), unverified::poolSetPoint);
        field(NAMED(i16TeauPiscine), I16(2));
        field(NAMED(bOutTorV3V_Piscine), Flag(7, 0));
        field(NAMED(bInTor_Piscine), Flag(7, 1));
    }
};

struct S_STATUT_REG_EXT : Record<S_STATUT_REG_EXT, 8> {
    int i16ConsigneTeau{}, Mode{};

    static constexpr auto csvPrefix = "STATUT REG EXT";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16ConsigneTeau), I16(0));
        field(NAMED(Mode), Bits{.byte = 4, .bit = 0, .width = 4});
    }
};

struct S_STATUT_TPS_FONCT : Record<S_STATUT_TPS_FONCT, 20> {
    std::int64_t u32TpsCompresseur1{}, u32TpsCompresseur2{};  // seconds
    std::int64_t u32NbCycleCompresseur1{}, u32NbCycleCompresseur2{}, u32TpsMisesousTensionTotal{};

    static constexpr auto csvPrefix = "STATUT TPS FONCT";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u32TpsCompresseur1), U32(0));
        field(NAMED(u32TpsCompresseur2), U32(4));
        field(NAMED(u32NbCycleCompresseur1), U32(8));
        field(NAMED(u32NbCycleCompresseur2), U32(12));
        field(NAMED(u32TpsMisesousTensionTotal), U32(16));
    }
};

// A cascade, as its master sees it.
struct S_STATUT_REGUL_ESCLAVE_MAITRE
    : Record<S_STATUT_REGUL_ESCLAVE_MAITRE, unverified::cascade::masterLength> {
    int u8OperatingDemande{}, u8NbPacCascadeTotale{}, u8NbPacCascadeDispo{};
    int u8PacPresente{};  // a bit per heat pump
    int u8PacEnMarche{};

    static constexpr auto csvPrefix = "STATUT REGUL ESCLAVE MAITRE";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u8OperatingDemande), unverified::cascade::demand);
        field(NAMED(u8NbPacCascadeTotale), unverified::cascade::total);
        field(NAMED(u8NbPacCascadeDispo), unverified::cascade::available);
        field(NAMED(u8PacPresente), unverified::cascade::present);
        field(NAMED(u8PacEnMarche), unverified::cascade::running);
    }
};

// The slave's part follows the master's and is not decoded.
struct S_STATUT_REGUL_ESCLAVE : Record<S_STATUT_REGUL_ESCLAVE, unverified::cascade::length> {
    S_STATUT_REGUL_ESCLAVE_MAITRE sMaitre{};

    static constexpr auto csvPrefix = "STATUT REGUL ESCLAVE";
    static void layout(auto& self, auto&& field) { field(NAMED(sMaitre), At{0}); }
};

struct S_DEMANDE_SUPPLEMENT : Record<S_DEMANDE_SUPPLEMENT, unverified::demande::supplementLength> {
    int i16ConsigneTeauFroid{}, i16BallonTamponFroid{};

    static constexpr auto csvPrefix = "DEMANDE SUPPLEMENT";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i16ConsigneTeauFroid), unverified::demande::coldSetPoint);
        field(NAMED(i16BallonTamponFroid), unverified::demande::coldTank);
    }
};

// What the regulation asks of the refrigerant circuit.
struct S_DEMANDE_FRIGO : Record<S_DEMANDE_FRIGO, unverified::demande::length> {
    int Demande{}, Appoint_Encours{}, Reduc_PW{}, bModeSilencieux{};
    S_DEMANDE_SUPPLEMENT sSupplement{};

    static constexpr auto csvPrefix = "DEMANDE FRIGO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Demande), unverified::demande::demand);
        field(NAMED(Appoint_Encours), unverified::demande::backupRunning);
        field(NAMED(Reduc_PW), Bits{.byte = 1, .bit = 1, .width = 3});
        field(NAMED(bModeSilencieux), Flag(3, 3));
        field(NAMED(sSupplement), unverified::demande::supplement);
    }
};

struct S_CYCLIQUE_REG_REGUL_T1 : Record<S_CYCLIQUE_REG_REGUL_T1, unverified::t1::length> {
    S_STATUT_PAC sStatutPac{};
    S_STATUT_PRIMAIRE sStatutPrimaire{};
    std::array<S_STATUT_ZX, 2> sStatutZx{};  // zones 1 and 2
    S_STATUT_ECS sStatutEcs{};
    S_STATUT_PISCINE sStatutPiscine{};
    S_STATUT_REG_EXT sStatutRegExt{};
    S_STATUT_TPS_FONCT sStatutTpsFonct{};
    S_STATUT_REGUL_ESCLAVE sStatutRegulEsclave{};
    S_DATE sDate{};  // the controller's clock
    S_DEMANDE_FRIGO sDemandeFrigo{};

    static constexpr auto csvPrefix = "CYCLIQUE T1";
    static void layout(auto& self, auto&& field) {
        field.label(csvPrefix);
        field(NAMED(sStatutPac), At{0});
        field(NAMED(sStatutPrimaire), unverified::t1::primaire);
        field.label("Zone 1");
        field(NAMED(sStatutZx[0]), unverified::t1::zone1);
        field.label("Zone 2");
        field(NAMED(sStatutZx[1]), unverified::t1::zone2);
        field(NAMED(sStatutEcs), unverified::t1::ecs);
        field(NAMED(sStatutPiscine), unverified::t1::piscine);
        field(NAMED(sStatutRegExt), unverified::t1::regExt);
        field(NAMED(sStatutTpsFonct), unverified::t1::tpsFonct);
        field(NAMED(sStatutRegulEsclave), unverified::t1::regulEsclave);
        field(NAMED(sDate), unverified::t1::date);
        field(NAMED(sDemandeFrigo), unverified::t1::demandeFrigo);
        for (int entry = 1; entry <= 8; ++entry) field.label("Debug ", entry);
    }
};

struct S_CYCLIQUE_REG_REGUL_T2 : Record<S_CYCLIQUE_REG_REGUL_T2, 160> {
    std::array<S_STATUT_ZX, 8> sStatutZx{};  // zones 3 to 8, groups A and B

    static constexpr auto csvPrefix = "CYCLIQUE T2";
    static void layout(auto& self, auto&& field) {
        field.label(csvPrefix);
        for (int entry = 0; entry < 8; ++entry) {
            if (entry < 6) field.label("Zone ", entry + 3);
            if (entry >= 6) field.label(entry == 6 ? "Groupe A" : "Groupe B");
            field(NAMED(sStatutZx[entry]), At{entry * int{S_STATUT_ZX::length}});
        }
    }
};

// The radio probe of one zone.
struct S_STATUT_RF_III : Record<S_STATUT_RF_III, 4> {
    int i8Rssi{};  // dB
    int bSondeAssociee{}, bAssociationEnCours{};

    static constexpr auto csvPrefix = "STATUT RF";
    static void layout(auto& self, auto&& field) {
        field(NAMED(i8Rssi), I8(1));
        field(NAMED(bSondeAssociee), Flag(2, 3));
        field(NAMED(bAssociationEnCours), Flag(2, 4));
    }
};

}  // namespace kelvio
