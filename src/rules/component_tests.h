#pragma once

#include <array>
#include <chrono>

// The outputs that the regulation board can run one at a time. It reports nothing about a test, so the
// screen counts each duration itself.
namespace kelvio {

// In the order of their rows on the screen.
enum class TestedBoard { Regulation = 1, HotWater, GroundSource, MultiZone };

struct ComponentTest {
    TestedBoard board;
    int slot;  // in the board's row, from 1
    const char* name;
    int code;  // of a multi-zone test: that of the first output of the first board
    std::chrono::seconds duration;
};

namespace ComponentCode {
enum : int { RegulationCirculators = 0, MultiZoneRelay = 14, MultiZoneAnalog = 20 };
}

inline constexpr auto componentTests = [] {
    using namespace std::chrono_literals;
    using enum TestedBoard;
    return std::to_array<ComponentTest>({
        {Regulation, 1, "Circulateurs\nCarte REG", ComponentCode::RegulationCirculators, 30s},
        {Regulation, 2, "Vanne de mélange\nCarte REG", 2, 20s},
        {Regulation, 3, "Relais\nCarte REG", 3, 10s},
        {HotWater, 1, "Sorties analogiques\nCarte ECS", 10, 10s},
        {HotWater, 2, "Relais Circulateur\nCarte ECS", 11, 10s},
        {HotWater, 3, "Relais Appoint\nCarte ECS", 12, 10s},
        {HotWater, 4, "Relais V3V\nCarte ECS", 13, 10s},
        {GroundSource, 1, "Compresseur 1\nCarte QUORVIS", 4, 4s},
        {GroundSource, 2, "Compresseur 2\nCarte QUORVIS", 5, 4s},
        {GroundSource, 3, "Détendeur\nCarte QUORVIS", 7, 4s},
        {GroundSource, 4, "Relais\nCarte QUORVIS", 8, 4s},
        {GroundSource, 5, "Circulateurs\nCarte QUORVIS", 6, 4s},
        {MultiZone, 3, "Relais\nCarte MZ\n(10 secs)", ComponentCode::MultiZoneRelay, 10s},
        {MultiZone, 4, "Sortie 0-10V\nCarte MZ\n(60 secs 75%)", ComponentCode::MultiZoneAnalog, 60s},
    });
}();

// The regulation board's circulators run in turn, each for an equal share of their test.
inline constexpr std::array circulatorTurns{" (P)", " (Z1)", " (Z2)"};

// An output of a multi-zone board: five zones, then the pool's relay, then the fan's 0-10 V output.
struct MultiZoneOutput {
    enum : int { Pool = 5, Fan = 6 };
    int board = 0;
    int output = 0;
};

bool canTest(const ComponentTest& test, int model, MultiZoneOutput chosen);
int componentCode(const ComponentTest& test, MultiZoneOutput chosen);

}  // namespace kelvio
