#pragma once

#include <QMarginsF>
#include <QSizeF>

namespace kelvio {

// Every size of the screens, in logical pixels, scaled from the usable window. Not rounded; a window that is
// too small gives negative sizes, which are drawn as 0.
struct PacThemeSize {
    double topbarHeight = 40;
    double titleBarHeight = 50;
    double pictoHeight = 60;
    double listSelectHeight = 84;
    double listSelectWidth = 168;
    double listSelectLowerHeight = 35;
    double listSelectLowerWidth = 50;
    double textFormFieldContainerHeight = 60;
    double textFormFieldContainerWidth = 250;
    double textFormFieldHeight = 30;
    double textFormFieldFontSize = 15;
    double titleBarFontSize = 20;
    double topbarHourFontSize = 20;
    double topbarNumberFontSize = 24;
    double topbarDotFontSize = 30;
    double buttonFontSize = 17;
    double listSelectTopFontSize = 15;
    double listSelectBottomFontSize = 15;
    double boolSelectBottomFontSize = 14;
    double boolSelectLowerHeight = 35;
    double boolSelectLowerWidth = 50;
    double validButtonHeight = 29;
    double validButtonWidth = 40;
    double nextButtonHeight = 29;
    double nextButtonWidth = 40;
    double backButtonHeight = 29;
    double backButtonWidth = 40;
    double sliderTemperatureButtonWidth = 40;
    double sliderTemperatureButtonHeight = 29;
    double progBarHeight = 24;
    double progButtonHeight = 37;
    double spacing = 5;
    double thumbRadius = 10;
    double longSide = 0;
    double shortSide = 0;

    // `paddings` are the embedded screen's margins. Only a desktop window can have the large layout.
    void processSize(QSizeF window, const QMarginsF& paddings = {}, bool desktop = true);

    bool operator==(const PacThemeSize&) const = default;
};

}  // namespace kelvio
