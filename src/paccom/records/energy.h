#pragma once

#include "paccom/records/date.h"

namespace kelvio {

// A ring of 24 hours, 24 days or, in its first twelve slots, 12 months.
using EnergySeries = std::array<int, 24>;

// Consumed energy has three more series than produced energy; no screen shows them.
template <std::size_t Length>
struct EnergyHistory : Record<EnergyHistory<Length>, Length> {
    EnergySeries au16Chaud{}, au16Froid{}, au16ECS{}, au16Piscine{};
    int u8Index{};  // the slot written last

    void clear() { *this = {}; }

    static constexpr auto csvPrefix = "ENERGIE";
    static void layout(auto& self, auto&& field) {
        field(NAMED(au16Chaud), U16(0));
        field(NAMED(au16Froid), U16(48));
        field(NAMED(au16ECS), U16(96));
        field(NAMED(au16Piscine), U16(144));
        field(NAMED(u8Index), U8(Length - 4));
    }
};

using S_ENERGIE_CONSO = EnergyHistory<340>;
using S_ENERGIE_PROD = EnergyHistory<196>;

// Counters in kWh, each with its starting date: this year, since the partial reset, since commissioning.
struct S_ENERGIE_CUMUL : Record<S_ENERGIE_CUMUL, 108> {
    std::int64_t u32ChaudAnnee{}, u32FroidAnnee{}, u32ECSAnnee{}, u32PiscineAnnee{};
    S_DATE sDateAnnee{};
    std::int64_t u32ChaudPartiel{}, u32FroidPartiel{}, u32ECSPartiel{}, u32PiscinePartiel{};
    S_DATE sDatePartiel{};
    std::int64_t u32ChaudService{}, u32FroidService{}, u32ECSService{}, u32PiscineService{};
    S_DATE sDateService{};

    // Both leave the dates.
    void clear() {
        *this = {.sDateAnnee = sDateAnnee, .sDatePartiel = sDatePartiel, .sDateService = sDateService};
    }
    void razPartiel() { u32ChaudPartiel = u32FroidPartiel = u32ECSPartiel = u32PiscinePartiel = 0; }

    static constexpr auto csvPrefix = "ENERGIE CUMUL";
    static void layout(auto& self, auto&& field) {
        field(NAMED(u32ChaudAnnee), U32(0));
        field(NAMED(u32FroidAnnee), U32(4));
        field(NAMED(u32ECSAnnee), U32(8));
        field(NAMED(u32PiscineAnnee), U32(12));
        field(NAMED(sDateAnnee), At{28});
        field(NAMED(u32ChaudPartiel), U32(36));
        field(NAMED(u32FroidPartiel), U32(40));
        field(NAMED(u32ECSPartiel), U32(44));
        field(NAMED(u32PiscinePartiel), U32(48));
        field(NAMED(sDatePartiel), At{64});
        field(NAMED(u32ChaudService), U32(72));
        field(NAMED(u32FroidService), U32(76));
        field(NAMED(u32ECSService), U32(80));
        field(NAMED(u32PiscineService), U32(84));
        field(NAMED(sDateService), At{100});
    }
};

}  // namespace kelvio
