#pragma once

#include <QMarginsF>

namespace kelvio {

struct Config;
class PreferencesService;

// What the embedded screen leaves free at each edge of its panel. Always 0 on the desktop.
struct ScreenPaddings {
    double top = 0, bottom = 0, right = 0, left = 0;

    void load(const Config& config, const PreferencesService& preferences);
    QMarginsF margins() const { return {left, top, right, bottom}; }
};

}  // namespace kelvio
