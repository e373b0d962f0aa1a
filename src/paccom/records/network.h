/*
 * Gives the places of software versions, network addresses, Modbus settings and current faults in
 * the communication board's records. Texts, addresses and fault words are arrays of which only the
 * first position is stated. Two records have a length but no members.
 */
#pragma once

#include "paccom/records/faults.h"
#include "paccom/records/unverified.h"

namespace kelvio {

// The records of the communication board.

// The software version of each board.
struct S_PARAM_ETHER_SOFT : Record<S_PARAM_ETHER_SOFT, 80> {
    // Nine texts of eight characters fill bytes 0 to 71, so the address comes next at 72.
    ByteText<8> Soft_IHM{}, Soft_ETH{}, Soft_REG{}, Soft_FRI{}, Soft_FAN{}, Soft_ECS{}, Soft_MZ{};
    ByteText<8> Soft_RF{}, Soft_WIFI{};
    std::array<std::uint8_t, 6> MacAdress{};

    static constexpr auto csvPrefix = "ETHER SOFT";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Soft_IHM), U8(0));
        field(NAMED(Soft_ETH), U8(8));
        field(NAMED(Soft_REG), U8(16));
        field(NAMED(Soft_FRI), U8(24));
        field(NAMED(Soft_FAN), U8(32));
        field(NAMED(Soft_ECS), U8(40));
        field(NAMED(Soft_MZ), U8(48));
        field(NAMED(Soft_RF), U8(56));
        field(NAMED(Soft_WIFI), U8(64));
        field(NAMED(MacAdress), U8(72));
    }
};

// These two are only copied to the configuration image.
struct S_PARAM_ETHER_PORT : Record<S_PARAM_ETHER_PORT, 32> {
    static constexpr auto csvPrefix = "ETHER PORT";
    // The visitor is never called, so these 32 bytes show no values.
    static void layout(auto&, auto&&) {}
};

struct S_PARAM_ETHER_WIFI : Record<S_PARAM_ETHER_WIFI, 192> {
    static constexpr auto csvPrefix = "ETHER WIFI";
    static void layout(auto&, auto&&) {}
};

struct S_PARAM_ETHER_MODBUS : Record<S_PARAM_ETHER_MODBUS, 8> {
    int adresse{}, speed{};

    static constexpr auto csvPrefix = "ETHER MODBUS";
    static void layout(auto& self, auto&& field) {
        // One byte each, so both range from 0 to 255.
        field(NAMED(adresse), U8(0));
        field(NAMED(speed), U8(1));
    }
};

struct S_CYC_ETHER : Record<S_CYC_ETHER, 64> {
    std::array<std::uint8_t, 4> wip{}, ip{};
    FaultWords au16Liste_Erreur_En_Cours{};
    int bAppletConnect{};  // a remote-access link is open

    static constexpr auto csvPrefix = "CYC ETHER";
    static void layout(auto& self, auto&& field) {
        field(NAMED(wip), U8(0));
        field(NAMED(ip), U8(4));
        // Five words of two bytes, hence bytes 8 to 17.
        field(NAMED(au16Liste_Erreur_En_Cours), U16(8));
        // The position is defined in unverified and must stay clear of those bytes.
        field(NAMED(bAppletConnect), unverified::appletConnect);
    }
};

}  // namespace kelvio
