#pragma once

#include <QMarginsF>
#include <QSize>

namespace kelvio {

struct Config;
class PreferencesService;

// What the embedded screen leaves free at each edge of its panel. Always 0 on the desktop.
struct ScreenPaddings {
    double top = 0, bottom = 0, right = 0, left = 0;

    // Each margin within what the margin page lets the user set, whatever the file holds, so that the pages
    // stay on the screen of that size and the margin page within reach.
    void load(const Config& config, const PreferencesService& preferences, QSize window);
    QMarginsF margins() const { return {left, top, right, bottom}; }
};

// The widest margin across `extent` pixels of the window: beyond a quarter, too little of the page would be
// left to undo it.
int maximumMargin(int extent);
double boundedMargin(double margin, int extent);

}  // namespace kelvio
