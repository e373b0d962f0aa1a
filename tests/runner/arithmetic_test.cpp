/*
 * Checks, with plain numbers and no real screen or clock, where the main window goes and how the
 * loop converts and rounds times.
 */
#include <gmock/gmock.h>

#include "runner/loop_time.h"
#include "runner/placement.h"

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
    // 1366 x 768 at 120 dpi gives 546 x 307 first, then 682 x 383; scaling before dropping
    // fractions would give 683 x 384.
    for (const auto& [screen, dpi, window] : cases) {
        EXPECT_EQ(scaledToDpi(mainWindowOrigin, mainWindowSize(screen), dpi), window)
            << screen.width() << " at " << dpi;
    }
}

TEST(LoopTime, CounterTicksBecomeNanosecondsWithoutOverflow) {
    EXPECT_EQ(counterTime(15, 10'000'000).count(), 1'500);
    EXPECT_EQ(counterTime(3'579'546, 3'579'545).count(), 1'000'000'279);
    // Ticks times a billion would be about 3.15e23, past 64 bits, yet the last 7 ticks must still
    // count as 700 ns.
    EXPECT_EQ(counterTime(315'360'000'000'007, 10'000'000).count(), 31'536'000'000'000'700);  // a year
}

TEST(LoopTime, TheWaitEndsNoLaterThanTheNextTask) {
    using namespace std::chrono_literals;
    const Nanos now = 5s;
    const struct {
        Nanos nextTask;
        std::uint32_t timeout;
    } cases[] = {
        {now, 0},
        {now - 3ms, 0},
        {now + 400us, 0},
        {now + 16ms, 16},
        {now + 16'999us, 16},
        {now + 2'000h, 0xFFFF'FFFE},
        {noTask, 0xFFFF'FFFF},
    };
    // Fractions of a millisecond are dropped, 16.999 to 16. 2,000 h is 7.2e9 ms, capped one below
    // 0xFFFF'FFFF, which is kept for no task.
    for (const auto& [nextTask, timeout] : cases)
        EXPECT_EQ(waitTimeout(nextTask, now), timeout) << nextTask.count();
}

}  // namespace
}  // namespace kelvio
