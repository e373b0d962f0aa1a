#pragma once

#include "rules/programme.h"

namespace kelvio {

// The part of a day that the programme editor shows, as six cells of four hours, one hour or one
// quarter-hour. It never leaves the day.
class ProgrammeZoom {
public:
    static constexpr int cellCount = 6;

    struct Cell {
        int level = 0;  // of its first quarter
        const char* picture = "";
        bool mixed = false;  // shows no value
    };

    bool isWholeDay() const { return zoomLevel_ == 0; }
    bool isClosest() const { return quartersPerCell() == 1; }
    void zoomIn();
    void zoomOut();
    void moveTo(int hour);

    // The quarter-hour at which a cell starts; `cellCount` gives the end of the last one.
    int edge(int cell) const { return first_ + cell * quartersPerCell(); }

    Cell read(const DayProgramme& day, int cell, const ProgrammeTraits& traits, LevelBits bits) const;
    void write(DayProgramme& day, int cell, int level) const;

private:
    int quartersPerCell() const;
    void startAt(int quarter);

    int zoomLevel_ = 0;
    int first_ = 0;  // a quarter-hour
};

}  // namespace kelvio
