/*
 * Holds the modes and set-points for the heat pump, the heating zones, the external regulation,
 * hot water and the pool. Apart from the first, the records are 16 bytes long and alike: mode and
 * exception share the first byte, and set-points follow as signed words. The likeness is not
 * complete, since some leave out a set-point or an override and hot water adds flags of its own.
 * Positions should therefore be checked for each record and not carried over from its neighbour.
 */
#pragma once

#include "paccom/records/unverified.h"

namespace kelvio {

// What the user asked for. Set-points are in tenths of a degree, override times (Sablier) in minutes.

struct S_MODE_PAC : Record<S_MODE_PAC, 4> {
    // Eight switches that fill byte 0 completely; a ninth would need a byte that is now passed
    // back unchanged.
    int bEtatPAC{}, bSecours{}, bAppointUser{}, bModeSilencieux{}, bUserFreeHeating{};
    int bUserFreecooling{}, bUserAdaptationLoiDeau{}, bUserAdaptationConsigne{};

    // Bytes 1 and 2 go back as they came; byte 3 is always sent as 0.
    static constexpr std::size_t usedLength() { return 3; }

    static constexpr auto csvPrefix = "MODE PAC";
    static void layout(auto& self, auto&& field) {
        field(NAMED(bEtatPAC), Flag(0, 0));
        field(NAMED(bSecours), Flag(0, 1));
        field(NAMED(bAppointUser), Flag(0, 2));
        field(NAMED(bModeSilencieux), Flag(0, 3));
        field(NAMED(bUserFreeHeating), Flag(0, 4));
        field(NAMED(bUserFreecooling), Flag(0, 5));
        field(NAMED(bUserAdaptationLoiDeau), Flag(0, 6));
        field(NAMED(bUserAdaptationConsigne), Flag(0, 7));
    }
};

struct S_MODE_ZX : Record<S_MODE_ZX, 16> {
    // Mode has four bits, so 0 to 15, and Exception three, so 0 to 7. A byte of 35 is 2 * 16 + 3:
    // Mode 3 with Exception 2.
    int Mode{}, Exception{}, i16Consigne_Tint_Reduit{}, i16Consigne_Tint_Normal{};
    int i16Consigne_Tint_Confort{}, u16Time_Sablier{}, i16Consigne_Tint_Sablier{};
    // The override time and its set-point belong together: 90 with 215 means 21.5 degrees for an
    // hour and a half.
    int i16Consigne_Tint_Vacances{};

    static constexpr auto csvPrefix = "MODE ZX";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Mode), Bits{.byte = 0, .bit = 0, .width = 4});
        field(NAMED(Exception), Bits{.byte = 0, .bit = 4, .width = 3});
        field(NAMED(i16Consigne_Tint_Reduit), I16(2));
        field(NAMED(i16Consigne_Tint_Normal), I16(4));
        field(NAMED(i16Consigne_Tint_Confort), I16(6));
        // Bytes 8 and 9 are skipped between the comfort set-point and this one.
        field(NAMED(u16Time_Sablier), U16(10));
        field(NAMED(i16Consigne_Tint_Sablier), I16(12));
        field(NAMED(i16Consigne_Tint_Vacances), I16(14));
    }
};

// The external regulation, whose set-points are water temperatures.
struct S_MODE_REG_EXT : Record<S_MODE_REG_EXT, 16> {
    // Same positions as in a zone, but the numbers are water temperatures: 350 is 35 degrees in
    // the circuit, not in a room.
    int Mode{}, Exception{}, i16Consigne_Eau_Reduit{}, i16Consigne_Eau_Normal{};
    int i16Consigne_Eau_Confort{}, u16Time_RegExt_Sablier{}, i16Consigne_Eau_Sablier{};

    static constexpr auto csvPrefix = "MODE REG EXT";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Mode), Bits{.byte = 0, .bit = 0, .width = 4});
        field(NAMED(Exception), Bits{.byte = 0, .bit = 4, .width = 3});
        field(NAMED(i16Consigne_Eau_Reduit), I16(2));
        field(NAMED(i16Consigne_Eau_Normal), I16(4));
        field(NAMED(i16Consigne_Eau_Confort), I16(6));
        field(NAMED(u16Time_RegExt_Sablier), U16(10));
        // The last member. Bytes 14 and 15, where a zone keeps its holiday set-point, have none
        // here.
        field(NAMED(i16Consigne_Eau_Sablier), I16(12));
    }
};

struct S_MODE_ECS : Record<S_MODE_ECS, 16> {
    int Mode{}, Exception{}, bUserLegionnel{}, bUserAppointECS{}, bUserECSSecours{};
    int bUserECSVacancesOFF{};  // 0: hot water takes part in the holiday
    int bUserLegionnelVacancesOFF{}, i16Consigne_ECS_Reduit{}, i16Consigne_ECS_Normal{};
    int i16Consigne_ECS_Confort{};
    // A threshold and not a target: with 420, heating starts again once the water is colder than
    // 42 degrees.
    int i16Consigne_ECS_Relance{};  // heating restarts below it
    int u16Time_ECS_Sablier{}, i16Consigne_ECS_Sablier{}, i16Consigne_ECS_Vacances{};

    static constexpr auto csvPrefix = "MODE ECS";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Mode), Bits{.byte = 0, .bit = 0, .width = 4});
        field(NAMED(Exception), Bits{.byte = 0, .bit = 4, .width = 3});
        // Uses the top bit of byte 0, which the zone, external regulation and pool records leave
        // without a member.
        field(NAMED(bUserLegionnel), Flag(0, 7));
        field(NAMED(bUserAppointECS), Flag(1, 0));
        field(NAMED(bUserECSSecours), Flag(1, 1));
        field(NAMED(bUserECSVacancesOFF), Flag(1, 2));
        // This position and four of the set-point and time positions below come from
        // unverified::modeEcs. A change there moves the members without any edit here, so check
        // them against the literal positions in this list.
        field(NAMED(bUserLegionnelVacancesOFF), unverified::modeEcs::legionellaHolidayOff);
        field(NAMED(i16Consigne_ECS_Reduit), unverified::modeEcs::reduced);
        field(NAMED(i16Consigne_ECS_Normal), I16(4));
        field(NAMED(i16Consigne_ECS_Confort), I16(6));
        // Takes bytes 8 and 9, which have no member in the zone record.
        field(NAMED(i16Consigne_ECS_Relance), I16(8));
        field(NAMED(u16Time_ECS_Sablier), unverified::modeEcs::overrideTime);
        field(NAMED(i16Consigne_ECS_Sablier), unverified::modeEcs::overrideSetPoint);
        field(NAMED(i16Consigne_ECS_Vacances), unverified::modeEcs::holidaySetPoint);
    }
};

struct S_MODE_PISCINE : Record<S_MODE_PISCINE, 16> {
    int Mode{}, Exception{}, i16Consigne_Piscine_Reduit{}, i16Consigne_Piscine_Normal{};
    int i16Consigne_Piscine_Confort{}, i16Consigne_Piscine_Vacances{};

    static constexpr auto csvPrefix = "MODE PISCINE";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Mode), Bits{.byte = 0, .bit = 0, .width = 4});
        field(NAMED(Exception), Bits{.byte = 0, .bit = 4, .width = 3});
        field(NAMED(i16Consigne_Piscine_Reduit), I16(2));
        field(NAMED(i16Consigne_Piscine_Normal), I16(4));
        field(NAMED(i16Consigne_Piscine_Confort), I16(6));
        // The holiday set-point keeps the place it has in a zone. The pool has no override, so
        // bytes 8 to 13 have no member.
        field(NAMED(i16Consigne_Piscine_Vacances), I16(14));
    }
};

}  // namespace kelvio
