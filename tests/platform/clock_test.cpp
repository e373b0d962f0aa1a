/*
 * Checks timers, queued actions and clock readings. The manual clock gives exact firing times, so
 * whole sequences can be compared, while the system clock runs in real time and gets bounds.
 * Queued actions wait until settle() or an event loop runs them.
 */
#include <gmock/gmock.h>

#include <QEventLoop>

#include "support/manual_clock.h"

namespace kelvio {
namespace {

using testing::ElementsAre;

TEST(Clock, TimersFireInOrderAtTheirOwnTimes) {
    ManualClock clock;
    std::vector<Millis> fired;
    const auto note = [&] { fired.push_back(clock.now()); };
    Timer periodic(clock), single(clock), replaced(clock);
    // The timers share one clock: 40 ms repeats at 40, 80 and 120, the single shot falls at 50,
    // and the second once() on replaced drops its 10 ms shot.
    periodic.every(40ms, note);
    single.once(50ms, note);
    replaced.once(10ms, note);
    replaced.once(90ms, note);

    clock.advance(125ms);
    EXPECT_THAT(fired, ElementsAre(40ms, 50ms, 80ms, 90ms, 120ms));
}

TEST(Clock, ATimerMayBeDestroyedByItsOwnAction) {
    ManualClock clock;
    int runs = 0;
    auto timer = std::make_unique<Timer>(clock);
    timer->every(10ms, [&] {
        timer.reset();
        // Runs after the timer is gone, so the action and its captures must outlive the Timer that
        // held them.
        ++runs;
    });
    clock.advance(100ms);
    EXPECT_EQ(runs, 1);
}

TEST(Clock, QueuedActionsRunInOrderAndDieWithTheirOwner) {
    QObject owner;
    auto shortLived = std::make_unique<QObject>();
    std::vector<int> order;
    const std::function<void(int)> chain = [&](int step) {
        order.push_back(step);
        // step is copied because this call has returned by the time the queued action runs.
        if (step < 5) later(&owner, [&, step] { chain(step + 1); });
    };
    later(shortLived.get(), [&] { order.push_back(-1); });
    later(&owner, [&] { chain(1); });
    shortLived.reset();
    EXPECT_TRUE(order.empty());

    settle();
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
}

TEST(Clock, TheSystemClockWakesTheEventLoop) {
    SystemClock clock;
    QEventLoop loop;
    Timer timer(clock);
    timer.once(5ms, [&] { loop.quit(); });
    loop.exec();
    // A wake-up may come late, hence a lower bound only.
    EXPECT_GE(clock.now(), 5ms);
}

TEST(Clock, TheSystemClockReadsLocalTimeToTheMicrosecond) {
    const SystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    LocalTime time;
    // A reading falls on a whole millisecond once in a thousand; a run of them means no microseconds.
    for (int reading = 0; reading < 100'000 && time.microsecond == 0; ++reading) time = clock.localTime();
    EXPECT_THAT(time.microsecond, testing::AllOf(testing::Gt(0), testing::Le(999)));
    EXPECT_EQ(time.dateTime.timeSpec(), Qt::LocalTime);
    EXPECT_LE(before.msecsTo(time.dateTime), 1000);
    EXPECT_GE(before.msecsTo(time.dateTime), 0);
}

}  // namespace
}  // namespace kelvio
