/*
 * Checks the main window's rectangle against the screen's size and the monitor's dpi: two fifths
 * of each side, fractions dropped, then origin and size scaled by dpi / 96 and cut again, as 432
 * becomes 648 at 144.
 */
#include "runner/placement.h"

#include <gmock/gmock.h>

namespace kelvio {
namespace {

TEST(Placement, FollowsTheScreenAndTheMonitorsDpiAndDropsFractions) {
    const struct {
        QSize screen;
        unsigned dpi;
        QRect window;
    } cases[] = {
        {{1920, 1080}, 96, {10, 10, 768, 432}},    {{1366, 768}, 96, {10, 10, 546, 307}},
        {{1024, 1024}, 96, {10, 10, 409, 409}},    {{1920, 1080}, 144, {15, 15, 1152, 648}},
        {{3840, 2160}, 144, {15, 15, 2304, 1296}}, {{1366, 768}, 120, {12, 12, 682, 383}},
    };
    for (const auto& [screen, dpi, window] : cases) {
        EXPECT_EQ(scaledToDpi(mainWindowOrigin, mainWindowSize(screen), dpi), window)
            << screen.width() << " at " << dpi;
    }
}

}  // namespace
}  // namespace kelvio
