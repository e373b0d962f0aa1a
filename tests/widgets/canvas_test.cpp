/*
 * Paints one control at a time into an image at a chosen device pixel ratio and checks the colours
 * along a line through it, pixel by pixel. Rendering paints once, in its constructor; runs() then
 * reads that image as lengths of equal colour. A blurred edge would add a run of some colour in
 * between, so an exact list of runs proves both sharpness and thickness.
 */
#include "support/ui/bench.h"
#include "widgets/buttons.h"
#include "widgets/programmation.h"
#include "widgets/slider_temperature.h"

namespace kelvio {
namespace {

using testing::ElementsAre;

constexpr QRgb black = 0xFF000000, white = 0xFFFFFFFF, panel = 0xFF1D1D1B, grey = 0xFF6F6F6E;

// One control in a place whose edges fall inside device pixels at a ratio of 1.5, as a dense screen shows it.
class Rendering {
public:
    Rendering(Control* control, QRect place, double ratio)
        : ratio_(ratio), image_(QSize(768, 432) * ratio, QImage::Format_RGB32) {
        // Must come before the painting: the window draws in its own units of 768 x 432, which
        // then fill the whole image, 1152 x 648 pixels at a ratio of 1.5.
        image_.setDevicePixelRatio(ratio);
        Bench((new Board({768, 432}))->place(place, control)).window().render(&image_);
    }

    // The runs of one colour that a line across the window meets, with their lengths in device pixels.
    std::vector<std::pair<QRgb, int>> runs(Qt::Orientation direction, double at) const {
        const bool across = direction == Qt::Horizontal;
        const int fixed = static_cast<int>(at * ratio_);
        std::vector<std::pair<QRgb, int>> runs;
        for (int i = 0; i < (across ? image_.width() : image_.height()); ++i) {
            const QRgb colour = across ? image_.pixel(i, fixed) : image_.pixel(fixed, i);
            // A new run starts at 0 because the next statement counts the current pixel, whether
            // the run is new or not.
            if (runs.empty() || runs.back().first != colour) runs.emplace_back(colour, 0);
            ++runs.back().second;
        }
        return runs;
    }

private:
    double ratio_;
    QImage image_;
};

auto IsRun(QRgb colour, testing::Matcher<int> length = testing::_) {
    return testing::Pair(colour, length);
}

class PixelRatio : public testing::TestWithParam<double> {};
INSTANTIATE_TEST_SUITE_P(Canvas, PixelRatio, testing::Values(1.0, 1.5, 2.0));

TEST_P(PixelRatio, AFrameIsSharpAndEquallyThickOnEverySide) {
    const auto frame = IsRun(grey, qRound(2 * GetParam()));
    // At 1.5 an edge at 11 falls on pixel 16.5 and one at 10 on pixel 15, so the places mix edges
    // that need rounding with edges that do not.
    for (const QRect place : {QRect(11, 11, 201, 55), QRect(11, 10, 200, 55), QRect(10, 11, 201, 54)}) {
        const Rendering shown(new PacLargeButton("", nullptr), place, GetParam());
        const auto framed = ElementsAre(IsRun(black), frame, IsRun(panel), frame, IsRun(black));
        EXPECT_THAT(shown.runs(Qt::Horizontal, 40), framed) << place.x();
        EXPECT_THAT(shown.runs(Qt::Vertical, 100), framed) << place.y();
    }
}

TEST_P(PixelRatio, BarsAndTicksAreSharp) {
    const Rendering slider(new PacSliderTemperature("", {12.0, [](double) {}}, 12, 30, SliderColor::Vert),
                           {11, 11, 701, 69}, GetParam());
    EXPECT_THAT(slider.runs(Qt::Vertical, 400),
                ElementsAre(IsRun(black), IsRun(grey, qRound(10 * GetParam())), IsRun(black)));

    const Rendering ruler(new PacBarreGraduation, {11, 11, 701, 43}, GetParam());
    const auto runs = ruler.runs(Qt::Horizontal, 17);
    // The 49 ticks, with a gap before, between and after them, make 99 runs; the ticks therefore
    // have the odd indices.
    ASSERT_EQ(runs.size(), 2 * 49u + 1);
    for (std::size_t i = 1; i < runs.size(); i += 2)
        EXPECT_THAT(runs[i], IsRun(white, qRound(2 * GetParam())));
}

}  // namespace
}  // namespace kelvio
