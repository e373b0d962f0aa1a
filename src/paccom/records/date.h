#pragma once

#include "paccom/record.h"

namespace kelvio {

// A moment on the controller's clock. The year has two digits.
struct S_DATE : Record<S_DATE, 8> {
    int Year{}, Month{}, Date{}, Hours{}, Minutes{}, Seconds{}, WeekDay{};

    static constexpr auto csvPrefix = "DATE";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Year), U8(0));
        field(NAMED(Month), U8(1));
        field(NAMED(Date), U8(2));
        field(NAMED(Hours), U8(3));
        field(NAMED(Minutes), U8(4));
        field(NAMED(Seconds), U8(5));
        field(NAMED(WeekDay), U8(6));
    }
};

}  // namespace kelvio
