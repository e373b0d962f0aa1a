/*
 * Maps the six cells of the editor onto spans of 16, 4 or 1 quarter-hours, and reads or writes a
 * cell as one block. Moves and zooms out go through startAt, which keeps the window within the 96
 * quarters.
 */
#include "rules/programme_zoom.h"

#include <algorithm>

namespace kelvio {

int ProgrammeZoom::quartersPerCell() const {
    static constexpr std::array quarters{4 * quartersPerHour, quartersPerHour, 1};
    return quarters[zoomLevel_];
}

void ProgrammeZoom::zoomIn() {
    if (!isClosest()) ++zoomLevel_;
}

// The wider window may pass midnight, so its start is clamped again: from quarter 90 at the
// closest zoom it falls back to 72, the last start for six hours.
void ProgrammeZoom::zoomOut() {
    if (!isWholeDay()) --zoomLevel_;
    startAt(first_);
}

void ProgrammeZoom::moveTo(int hour) {
    startAt(hour * quartersPerHour);
}

void ProgrammeZoom::startAt(int quarter) {
    first_ = std::clamp(quarter, 0, quartersPerDay - cellCount * quartersPerCell());
}

ProgrammeZoom::Cell ProgrammeZoom::read(const DayProgramme& day, int cell, const ProgrammeTraits& traits,
                                        LevelBits bits) const {
    const int first = edge(cell);
    const int level = quarterLevel(day, first, bits);
    bool uniform = true;
    for (int quarter = first; quarter < edge(cell + 1); ++quarter) {
        // Over the whole day it is enough that the hours are alike, whatever each holds.
        uniform &= isWholeDay() ? day[quarter / quartersPerHour] == day[first / quartersPerHour]
                                : quarterLevel(day, quarter, bits) == level;
    }
    // An uneven one-hour cell gets the zoom picture but is not `mixed`, so it still shows its
    // first quarter's value.
    return {level, uniform ? traits.buttonPictures[level] : traits.zoomPicture, !uniform && isWholeDay()};
}

void ProgrammeZoom::write(DayProgramme& day, int cell, int level) const {
    for (int quarter = edge(cell); quarter < edge(cell + 1); ++quarter) setQuarterLevel(day, quarter, level);
}

}  // namespace kelvio
