/*
 * Describes what a heat pump is and how it was installed: model, options, serial numbers, access
 * codes and outdoor units. Most values are small codes packed several to a byte, so the layouts
 * work in bit ranges as well as in whole bytes. Two records nest another one, a date and an
 * outdoor unit, by giving its first byte. One record takes the model code as an extra argument,
 * because the part of it in use depends on the model.
 */
#pragma once

#include "paccom/codes.h"
#include "paccom/records/date.h"

namespace kelvio {

// What the factory built.
struct S_MODELE_PAC : Record<S_MODELE_PAC, 8> {
    int u8ModelePAC{};
    int u8PwPac{};         // kW
    int u8ThermoMaxPac{};  // highest water temperature, whole degrees
    int SousTypePAC{}, nbCompresseur{}, bReversible{}, bSupply{}, bDemarreurProgressif{}, Gaz_C1{};
    int Gaz_C2{};

    static constexpr auto csvPrefix = "MODELE PAC";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u8ModelePAC), U8(0));
        field(NAMED(u8PwPac), U8(1));
        field(NAMED(u8ThermoMaxPac), U8(2));
        // Byte 3 is filled exactly by five members of 3, 2, 1, 1 and 1 bits. With the value 41,
        // which is 32 + 8 + 1, SousTypePAC is 1, nbCompresseur is 1 and bReversible is 1.
        field(NAMED(SousTypePAC), Bits{.byte = 3, .bit = 0, .width = 3});
        field(NAMED(nbCompresseur), Bits{.byte = 3, .bit = 3, .width = 2});
        field(NAMED(bReversible), Flag(3, 5));
        field(NAMED(bSupply), Flag(3, 6));
        field(NAMED(bDemarreurProgressif), Flag(3, 7));
        field(NAMED(Gaz_C1), Bits{.byte = 4, .bit = 0, .width = 4});
        field(NAMED(Gaz_C2), Bits{.byte = 4, .bit = 4, .width = 4});
    }
};

// What is installed around the heat pump.
struct S_OPTION_PAC : Record<S_OPTION_PAC, 8> {
    // The value 5 has bits 0 and 2 set, so zones 1 and 3 exist.
    int sZone{};  // bit i: zone i + 1 exists
    int Piscine{}, ECS{}, CoeffComptagePW{}, TypeAppoint{}, CoeffCompteurEau{}, u16PW_Brin{};

    static constexpr auto csvPrefix = "OPTION PAC";
    static void layout(auto& self, auto&& field) {
        field(NAMED(sZone), U8(0));
        field(NAMED(Piscine), Flag(1, 0));
        field(NAMED(ECS), Flag(1, 1));
        // The three codes of two bits each range from 0 to 3 and, with the two flags before them,
        // use up byte 1.
        field(NAMED(CoeffComptagePW), Bits{.byte = 1, .bit = 2, .width = 2});
        field(NAMED(TypeAppoint), Bits{.byte = 1, .bit = 4, .width = 2});
        field(NAMED(CoeffCompteurEau), Bits{.byte = 1, .bit = 6, .width = 2});
        field(NAMED(u16PW_Brin), U16(2));
    }
};

// Serial number, access codes (ASCII digits), distributor code and commissioning date.
struct S_INSTALL_PAC : Record<S_INSTALL_PAC, 48> {
    ByteText<12> auc8Serial_Number_PAC{};
    ByteText<4> auc8PW_Installateur{}, auc8PW_Maintenance{};
    ByteText<15> CodeLogoClient{};
    // Its 15 characters end at byte 34, right before the counter in byte 35. One more character
    // would overlap it.
    int u5VerificationAnnuelle{};  // anode reminders acknowledged
    S_DATE sDateMiseEnService{};

    static constexpr auto csvPrefix = "INSTALL PAC";
    static void layout(auto& self, auto&& field) {
        field(NAMED(auc8Serial_Number_PAC), U8(0));
        field(NAMED(auc8PW_Installateur), U8(12));
        field(NAMED(auc8PW_Maintenance), U8(16));
        field(NAMED(CodeLogoClient), U8(20));
        // Five bits count up to 31; the other three bits of the byte have no member.
        field(NAMED(u5VerificationAnnuelle), Bits{.byte = 35, .bit = 0, .width = 5});
        // The date is 8 bytes long and ends at byte 43, which leaves bytes 44 to 47 without a
        // member.
        field(NAMED(sDateMiseEnService), At{36});
    }
};

// Encoded and decoded for a model code. The members are those of the ground-source model; the others
// have a single byte of their own, and read these members as 0.
struct S_CONFIG_PAC : Record<S_CONFIG_PAC, 8, int> {
    int u3ConfigGeo{}, bFreecooling{}, u3ConfigChaudFroidSimultane{}, TypeCaptage{};
    int bCirculateurCaptageForce{};
    int eGestionCirculateurCaptage{};  // 0 default, 1 to 7 for 40 to 100 %
    int TypeCirculateurCaptage{}, TypeDebimetreCaptage{}, TypeDebimetreChauffage{};

    // The model decides between all 8 bytes and the first one alone. Every member below lies in
    // bytes 4 to 7, so none of them is within the used part for another model.
    static constexpr std::size_t usedLength(int model) { return model == Model::GroundSource ? length : 1; }

    static constexpr auto csvPrefix = "CONFIG PAC";
    // The model code has no name here because the positions do not depend on it; usedLength is
    // where it matters.
    static void layout(auto& self, auto&& field, int) {
        field(NAMED(u3ConfigGeo), Bits{.byte = 4, .bit = 0, .width = 3});
        field(NAMED(bFreecooling), Flag(4, 3));
        // Starts at bit 5: bit 4 of this byte has no member.
        field(NAMED(u3ConfigChaudFroidSimultane), Bits{.byte = 4, .bit = 5, .width = 3});
        field(NAMED(TypeCaptage), Bits{.byte = 5, .bit = 0, .width = 3});
        field(NAMED(bCirculateurCaptageForce), Flag(5, 3));
        field(NAMED(eGestionCirculateurCaptage), Bits{.byte = 5, .bit = 4, .width = 4});
        field(NAMED(TypeCirculateurCaptage), Bits{.byte = 6, .bit = 0, .width = 2});
        field(NAMED(TypeDebimetreCaptage), Bits{.byte = 7, .bit = 0, .width = 4});
        field(NAMED(TypeDebimetreChauffage), Bits{.byte = 7, .bit = 4, .width = 4});
    }
};

// One outdoor unit of the SOLVARA family.
struct S_MODELE_UE : Record<S_MODELE_UE, 16> {
    ByteText<12> auc8Serial_Number_UE{};
    int u8TypeUE{};
    int u7PwUE{};  // kW
    int bTriphaseUE{};

    static constexpr auto csvPrefix = "MODELE UE";
    static void layout(auto& self, auto&& field) {
        field(NAMED(auc8Serial_Number_UE), U8(0));
        field(NAMED(u8TypeUE), U8(12));
        // Power and phase flag share byte 13. The value 139 is 128 + 11, so u7PwUE is 11 and
        // bTriphaseUE is 1.
        field(NAMED(u7PwUE), Bits{.byte = 13, .bit = 0, .width = 7});
        field(NAMED(bTriphaseUE), Flag(13, 7));
    }
};

// An outdoor unit and its compressor drive.
struct S_SOLVARA_CONFIG : Record<S_SOLVARA_CONFIG, 42> {
    S_MODELE_UE sModeleUE{};
    int u16VersionDSP{}, u16VersionTestDSP{}, u16VersionHardware{}, u16VersionEeprom{};
    int bEepromVerifiedFlag{};
    ByteText<12> Moltek_Model{};

    static constexpr auto csvPrefix = "SOLVARA CONFIG";
    static void layout(auto& self, auto&& field) {
        // The nested record takes bytes 0 to 15, so the drive's own values start at 16.
        field(NAMED(sModeleUE), At{0});
        field(NAMED(u16VersionDSP), U16(16));
        field(NAMED(u16VersionTestDSP), U16(18));
        // Bytes 20 to 23 are skipped, so this does not follow directly on the member before it.
        field(NAMED(u16VersionHardware), U16(24));
        field(NAMED(u16VersionEeprom), U16(26));
        field(NAMED(bEepromVerifiedFlag), Flag(28, 0));
        // Twelve characters from byte 30 reach byte 41, the last of the record.
        field(NAMED(Moltek_Model), U8(30));
    }
};

}  // namespace kelvio
