#pragma once

#include <QString>
#include <array>
#include <optional>

#include "paccom/frame.h"
#include "paccom/pac_values.h"
#include "rules/text.h"

// Weekly programmes: seven days of 96 quarter-hours, each at a level from 0 to 3.
namespace kelvio {

inline constexpr int quartersPerHour = 4;
inline constexpr int hoursPerDay = 24;
inline constexpr int quartersPerDay = hoursPerDay * quartersPerHour;
inline constexpr int daysPerWeek = 7;

// Some on/off programmes are read through the low bit of each quarter only.
enum class LevelBits { One = 0b01, Two = 0b11 };

int quarterLevel(const DayProgramme& day, int quarter, LevelBits bits = LevelBits::Two);
void setQuarterLevel(DayProgramme& day, int quarter, int level);

// Without a room probe a set-point shifts the water law, by one degree for each tenth away from 20.0. In
// tenths.
constexpr int waterLawOffset(int setPoint) {
    return (setPoint - 200) * 10;
}

// Empty for a number that is no day of the week.
Text shortDayName(int day);

// `None` is what a zone that neither heats nor cools has to show.
enum class ProgrammeKind {
    None,
    Chaud,
    Froid,
    ExtChaud,
    ExtFroid,
    Ecs,
    ModeSilence,
    Piscine,
    PiscineConfort
};

// The variable part of a picture's name, for each level.
using LevelPictures = std::array<const char*, 4>;

struct ProgrammeTraits {
    LevelPictures barPictures;
    LevelPictures buttonPictures;
    const char* zoomPicture;       // of a button whose span holds several levels
    std::array<int, 4> nextLevel;  // what a tap makes of each level
};

// One of the heat pump's programmes.
struct Programme {
    ProgrammeKind kind = ProgrammeKind::None;
    int zone = 0;  // an index; only Chaud and Froid have one

    const ProgrammeTraits& traits() const;

    // Null for `None`.
    WeekProgramme* weekIn(PacValues& store) const;
    const WeekProgramme* weekIn(const PacValues& store) const;

    // The frame that writes or reads the week; `None` has none. The quiet-mode week is only ever written.
    std::optional<Frame> frame(const PacValues& store, CONTROL ctrl) const;

    LevelBits barBits(const PacValues& store) const;
    LevelBits editorBits(const PacValues& store) const;

    // What a level stands for: "ON", "OFF" or its set-point.
    QString levelText(const PacValues& store, int level) const;
};

}  // namespace kelvio
