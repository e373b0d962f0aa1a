#pragma once

#include "rules/energy.h"
#include "widgets/label.h"

// What the bar charts and the counters share.
namespace kelvio {

struct EnergyLook {
    Key name;
    QColor color;
    const char* picture;  // with "_dark" appended while it is not selected
};

// By EnergyUse.
inline constexpr std::array<EnergyLook, EnergyUse::Count> energyLooks{{
    {"ENERGIE_TOTALE"_key, {0xFF, 0xD3, 0x00}, "Picto_Conso_L48xh29_PAC"},
    {"CHAUD"_key, {0xE2, 0x7E, 0x00}, "Picto_Conso_L45xh27_Chaud"},
    {"FROID"_key, {0x3A, 0xBA, 0xD9}, "Picto_Conso_L45xh27_Froid"},
    {"ECS"_key, {0xE4, 0x34, 0x8B}, "Picto_Conso_L45xh27_ECS"},
    {"PISCINE"_key, {0xB9, 0xC4, 0x00}, "Picto_Conso_L45xh27_Piscine"},
}};

// The grid pictures cut the full scale into this many steps.
inline constexpr int energyGraduations = 5;

// The buttons beside the chart, on the 480 × 272 grid.
inline constexpr QRectF energySideColumn(400, 86, 78, 150);

// A number at the left of its room, on a dark patch that keeps it readable over a bright bar.
Control* numberOverBars(Value<std::int64_t> number);

}  // namespace kelvio
