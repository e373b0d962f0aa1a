#pragma once

#include "paccom/records/date.h"

namespace kelvio {

struct S_PARAM_SAV : Record<S_PARAM_SAV, 4> {
    int bShuntTempo{}, NumPacStructe{};

    static constexpr auto csvPrefix = "PARAM SAV";
    static void layout(auto& self, auto&& field) {
        field(NAMED(bShuntTempo), Flag(0, 0));
        field(NAMED(NumPacStructe), Bits{.byte = 0, .bit = 1, .width = 3});
    }
};

struct S_PARAM_TEST_PAC : Record<S_PARAM_TEST_PAC, 8> {
    int ModeTest{}, bTestPAC{};
    int u8PW{};     // %, 0 automatic
    int i16Teau{};  // tenths

    void clear() { *this = {}; }

    static constexpr auto csvPrefix = "PARAM TEST PAC";
    static void layout(auto& self, auto&& field) {
        field(NAMED(ModeTest), Bits{.byte = 0, .bit = 0, .width = 3});
        field(NAMED(bTestPAC), Flag(0, 3));
        field(NAMED(u8PW), U8(1));
        field(NAMED(i16Teau), I16(2));
    }
};

// Fault word i happened at date i; a word of 0 is an empty slot.
struct S_HISTO_ERR : Record<S_HISTO_ERR, 504> {
    std::array<int, 50> au16Erreurs{};
    std::array<S_DATE, 50> sDates{};

    // Leaves the dates.
    void clear() { *this = {.sDates = sDates}; }

    static constexpr auto csvPrefix = "HISTO ERR";
    static void layout(auto& self, auto&& field) {
        field(NAMED(au16Erreurs), U16(0));
        field(NAMED(sDates), At{100});
    }
};

}  // namespace kelvio
