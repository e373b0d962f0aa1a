#pragma once

#include "paccom/records/unverified.h"

namespace kelvio {

// The refrigerant circuit of model 21. Temperatures, pressures and humidity are in tenths.

struct S_SOLVARA_IN_ANA : Record<S_SOLVARA_IN_ANA, 50> {
    int u16DebitPrimaire{}, u16DebitCapteur{};  // l/h
    int u16RetourVitessePrimaire{}, u16RetourVitesseVentilateur{}, i16Hygrometrie{}, i16Press_BP1{};
    int i16Press_BP2{}, i16Press_HP1{}, i16Press_HP2{}, i16Press_EauCapteur{};
    int i16Press_EauChauffage{}, i16Press_Spare{}, i16Temp_DepartPrimaire{};
    int i16Temp_RetourPrimaire{}, i16Temp_DepartCapteur{}, i16Temp_RetourCapteur{}, i16Temp_BP1{};
    int i16Temp_BP2{}, i16Temp_HP1{}, i16Temp_HP2{}, i16Temp_Exterieur{}, i16Temp_Liquide{};
    int i16Temp_Spare{}, i16Temp_CaptSpare{}, i16Temp_PrimSpare{};

    static constexpr auto csvPrefix = "SOLVARA IN ANA";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u16DebitPrimaire), U16(0));
        field(NAMED(u16DebitCapteur), U16(2));
        field(NAMED(u16RetourVitessePrimaire), U16(4));
        field(NAMED(u16RetourVitesseVentilateur), U16(6));
        field(NAMED(i16Hygrometrie), I16(8));
        field(NAMED(i16Press_BP1), I16(10));
        field(NAMED(i16Press_BP2), I16(12));
        field(NAMED(i16Press_HP1), I16(14));
        field(NAMED(i16Press_HP2), I16(16));
        field(NAMED(i16Press_EauCapteur), I16(18));
        field(NAMED(i16Press_EauChauffage), I16(20));
        field(NAMED(i16Press_Spare), I16(22));
        field(NAMED(i16Temp_DepartPrimaire), I16(24));
        field(NAMED(i16Temp_RetourPrimaire), I16(26));
        field(NAMED(i16Temp_DepartCapteur), I16(28));
        field(NAMED(i16Temp_RetourCapteur), I16(30));
        field(NAMED(i16Temp_BP1), I16(32));
        field(NAMED(i16Temp_BP2), I16(34));
        field(NAMED(i16Temp_HP1), I16(36));
        field(NAMED(i16Temp_HP2), I16(38));
        field(NAMED(i16Temp_Exterieur), I16(40));
        field(NAMED(i16Temp_Liquide), I16(42));
        field(NAMED(i16Temp_Spare), I16(44));
        field(NAMED(i16Temp_CaptSpare), I16(46));
        field(NAMED(i16Temp_PrimSpare), I16(48));
    }
};

struct S_SOLVARA_IN_TOR : Record<S_SOLVARA_IN_TOR, 4> {
    int InDebitPuit{}, InKlixonCompresseur{}, InPressostatHP1{}, InPressostatHP2{};
    int InDefautDemarreur1{}, InDefautDemarreur2{}, InSW1{}, InSW2{}, InSW3{}, InSW4{};
    int InDefautAppoint1{}, InDefautAppoint2{}, InDefautAppoint3{}, InEnergie{}, u2Spare{};
    int u16CompteurEnergies{};

    static constexpr auto csvPrefix = "SOLVARA IN TOR";
    static void layout(auto& self, auto&& field) {
        field(NAMED(InDebitPuit), Flag(0, 0));
        field(NAMED(InKlixonCompresseur), Flag(0, 1));
        field(NAMED(InPressostatHP1), Flag(0, 2));
        field(NAMED(InPressostatHP2), Flag(0, 3));
        field(NAMED(InDefautDemarreur1), Flag(0, 4));
        field(NAMED(InDefautDemarreur2), Flag(0, 5));
        field(NAMED(InSW1), Flag(0, 6));
        field(NAMED(InSW2), Flag(0, 7));
        field(NAMED(InSW3), Flag(1, 0));
        field(NAMED(InSW4), Flag(1, 1));
        field(NAMED(InDefautAppoint1), Flag(1, 2));
        field(NAMED(InDefautAppoint2), Flag(1, 3));
        field(NAMED(InDefautAppoint3), Flag(1, 4));
        field(NAMED(InEnergie), Flag(1, 5));
        field(NAMED(u2Spare), Bits{.byte = 1, .bit = 6, .width = 2});
        field(NAMED(u16CompteurEnergies), U16(2));
    }
};

struct S_SOLVARA_OUT_ANA : Record<S_SOLVARA_OUT_ANA, 10> {
    int u8ConsigneCirculateurPrimaire{}, u8ConsigneVentilateur{}, u16PositionDetendeur1{};
    int u16PositionDetendeur2{}, u16PositionDetendeur3{}, u16PositionDetendeur4{};

    static constexpr auto csvPrefix = "SOLVARA OUT ANA";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u8ConsigneCirculateurPrimaire), U8(0));
        field(NAMED(u8ConsigneVentilateur), U8(1));
        field(NAMED(u16PositionDetendeur1), U16(2));
        field(NAMED(u16PositionDetendeur2), U16(4));
        field(NAMED(u16PositionDetendeur3), U16(6));
        field(NAMED(u16PositionDetendeur4), U16(8));
    }
};

struct S_SOLVARA_OUT_TOR : Record<S_SOLVARA_OUT_TOR, 2> {
    int V4V{}, ResistanceVase{}, ElectrovanneFroid{}, ResistanceCarter{}, Compresseur1{};
    int Compresseur2{}, Spare1{}, Spare2{}, ContactPuit{}, Appoint1{}, Appoint2{}, Appoint3{};
    int Ventilateur{}, u4Spare{};

    static constexpr auto csvPrefix = "SOLVARA OUT TOR";
    static void layout(auto& self, auto&& field) {
        field(NAMED(V4V), Flag(0, 0));
        field(NAMED(ResistanceVase), Flag(0, 1));
        field(NAMED(ElectrovanneFroid), Flag(0, 2));
        field(NAMED(ResistanceCarter), Flag(0, 3));
        field(NAMED(Compresseur1), Flag(0, 4));
        field(NAMED(Compresseur2), Flag(0, 5));
        field(NAMED(Spare1), Flag(0, 6));
        field(NAMED(Spare2), Flag(0, 7));
        field(NAMED(ContactPuit), Flag(1, 0));
        field(NAMED(Appoint1), Flag(1, 1));
        field(NAMED(Appoint2), Flag(1, 2));
        field(NAMED(Appoint3), Flag(1, 3));
        field(NAMED(Ventilateur), Flag(1, 4));
        field(NAMED(u4Spare), Bits{.byte = 1, .bit = 5, .width = 3});
    }
};

// The words are signed despite their names: speeds in Hz, the rest in tenths.
struct S_SOLVARA_DRIVE_STATUS_INFORMATION : Record<S_SOLVARA_DRIVE_STATUS_INFORMATION, 26> {
    int bDSP_ChipReset{}, bDriveFault{}, bCompressorStartup{}, bCompressorRestartup{};
    int bCompressorRunning{}, bCompressorSpeedStable{}, bCompressorSpeedIncreasing{};
    int bCompressorSpeedDecreasing{}, bCompressorSpeedDroopProtection{};
    int bCompressorSpeedLimitProtection{}, bPFC_ON_OFF{}, Spare{}, u16CompressorRunningSpeed{};
    int u16CompressorPhaseCurrent{}, u16AC_InputCurrent{}, u16AC_InputVoltage{}, u16DC_Voltage{};
    int u16IPM_Temperature{}, u16PFC_Temperature{}, u16CompressorU_PhaseCurrent{};
    int u16CompressorV_PhaseCurrent{}, u16CompressorW_PhaseCurrent{};
    int u16DetectedSpeedByCurrentFrequency{}, u16DLT_Temperature{};

    static constexpr auto csvPrefix = "SOLVARA DRIVE STATUS INFORMATION";
    static void layout(auto& self, auto&& field) {
        field(NAMED(bDSP_ChipReset), Flag(0, 0));
        field(NAMED(bDriveFault), Flag(0, 1));
        field(NAMED(bCompressorStartup), Flag(0, 2));
        field(NAMED(bCompressorRestartup), Flag(0, 3));
        field(NAMED(bCompressorRunning), Flag(0, 4));
        field(NAMED(bCompressorSpeedStable), Flag(0, 5));
        field(NAMED(bCompressorSpeedIncreasing), Flag(0, 6));
        field(NAMED(bCompressorSpeedDecreasing), Flag(0, 7));
        field(NAMED(bCompressorSpeedDroopProtection), Flag(1, 0));
        field(NAMED(bCompressorSpeedLimitProtection), Flag(1, 1));
        field(NAMED(bPFC_ON_OFF), Flag(1, 2));
        field(NAMED(Spare), Bits{.byte = 1, .bit = 3, .width = 5});
        field(NAMED(u16CompressorRunningSpeed), I16(2));
        field(NAMED(u16CompressorPhaseCurrent), I16(4));
        field(NAMED(u16AC_InputCurrent), I16(6));
        field(NAMED(u16AC_InputVoltage), I16(8));
        field(NAMED(u16DC_Voltage), I16(10));
        field(NAMED(u16IPM_Temperature), I16(12));
        field(NAMED(u16PFC_Temperature), I16(14));
        field(NAMED(u16CompressorU_PhaseCurrent), I16(16));
        field(NAMED(u16CompressorV_PhaseCurrent), I16(18));
        field(NAMED(u16CompressorW_PhaseCurrent), I16(20));
        field(NAMED(u16DetectedSpeedByCurrentFrequency), I16(22));
        field(NAMED(u16DLT_Temperature), I16(24));
    }
};

// The compressor drive.
struct S_SOLVARA_MOLTEK : Record<S_SOLVARA_MOLTEK, unverified::moltekLength> {
    S_SOLVARA_DRIVE_STATUS_INFORMATION sDriveStatus{};

    static constexpr auto csvPrefix = "SOLVARA MOLTEK";
    static void layout(auto& self, auto&& field) { field(NAMED(sDriveStatus), At{0}); }
};

struct S_SOLVARA_STATUT_FRIGO : Record<S_SOLVARA_STATUT_FRIGO, 14> {
    int u8Fmin{}, u8Fmax{}, u8Modeval{}, u8Mode_Comp{}, i16Temp_Comp2_Cible{};
    int i16Temp_Comp1_Cible{}, i16MaxPressureHP_VS_RPM{}, i16MinCondensingTempVSEvap{};
    int i16MaxCondensingTempVSEvap{};

    static constexpr auto csvPrefix = "SOLVARA STATUT FRIGO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u8Fmin), U8(0));
        field(NAMED(u8Fmax), U8(1));
        field(NAMED(u8Modeval), U8(2));
        field(NAMED(u8Mode_Comp), U8(3));
        field(NAMED(i16Temp_Comp2_Cible), I16(4));
        field(NAMED(i16Temp_Comp1_Cible), I16(6));
        field(NAMED(i16MaxPressureHP_VS_RPM), I16(8));
        field(NAMED(i16MinCondensingTempVSEvap), I16(10));
        field(NAMED(i16MaxCondensingTempVSEvap), I16(12));
    }
};

// The answer to a forced command: a value and the register it was read from.
struct S_SOLVARA_INFO_TRAME_MOLTEK : Record<S_SOLVARA_INFO_TRAME_MOLTEK, 4> {
    int u16Resultat_Trame_Ihm_Sav{}, u16RequestedRegister{};

    static constexpr auto csvPrefix = "SOLVARA INFO TRAME MOLTEK";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u16Resultat_Trame_Ihm_Sav), U16(0));
        field(NAMED(u16RequestedRegister), U16(2));
    }
};

struct S_CYCL_REG_FRI_PAC_SOLVARA : Record<S_CYCL_REG_FRI_PAC_SOLVARA, unverified::moltekLength + 84> {
    S_SOLVARA_IN_ANA sInAna{};
    S_SOLVARA_IN_TOR sInTor{};
    S_SOLVARA_OUT_ANA sOutAna{};
    S_SOLVARA_OUT_TOR sOutTor{};
    S_SOLVARA_MOLTEK sMoltek{};
    S_SOLVARA_STATUT_FRIGO sStatutFrigo{};
    S_SOLVARA_INFO_TRAME_MOLTEK sInfoTrame{};

    static constexpr auto csvPrefix = "CYC REG FRI PAC SOLVARA";
    static void layout(auto& self, auto&& field) {
        field(NAMED(sInAna), At{0});
        field(NAMED(sInTor), At{50});
        field(NAMED(sOutAna), At{54});
        field(NAMED(sOutTor), At{64});
        field(NAMED(sMoltek), At{66});
        field(NAMED(sStatutFrigo), At{66 + unverified::moltekLength});
        field(NAMED(sInfoTrame), At{80 + unverified::moltekLength});
    }
};

}  // namespace kelvio
