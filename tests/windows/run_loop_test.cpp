/*
 * Runs the loop on the test's own thread with fake engines, whose answers say when they next want
 * to be served. Messages are posted to the thread before or during Run(), and the tests check how
 * often the engines were called, how long the loop slept and what stayed in the queue.
 */
#include "runner/windows/run_loop.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

namespace kelvio {
namespace {

using namespace std::chrono_literals;

struct FakeEngine final : TaskSource {
    explicit FakeEngine(std::function<Nanos(int call)> answer) : answer(std::move(answer)) {}
    // Counts before it answers, so the first call sees 1.
    Nanos processMessages() override { return answer(++calls); }

    std::function<Nanos(int call)> answer;
    int calls = 0;
};

void post(UINT message) {
    PostThreadMessageW(GetCurrentThreadId(), message, 0, 0);
}

class Loop : public testing::Test {
protected:
    Loop() {
        // Earlier tests leave the messages of their windows behind.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }

    RunLoop loop;
};

TEST_F(Loop, ServesTheEngineAfterEachMessageAndStopsAtQuit) {
    FakeEngine engine([](int) { return noTask; });
    loop.AddEngine(engine);
    // A posted WM_QUIT keeps its place in the queue, whereas PostQuitMessage would be seen only
    // once the posted messages were gone. The message behind it must therefore still be there.
    for (const UINT message : {WM_APP, WM_APP, WM_APP, WM_QUIT, WM_APP + 1}) post(message);
    loop.Run();

    EXPECT_EQ(engine.calls, 3);
    MSG left{};
    PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE);
    EXPECT_EQ(left.message, WM_APP + 1u);
}

TEST_F(Loop, StartsAtOnceThenSleepsUntilTheNextTask) {
    FakeEngine engine([](int call) {
        if (call == 2) PostQuitMessage(0);
        return 200ms;
    });
    loop.AddEngine(engine);
    const auto start = std::chrono::steady_clock::now();
    loop.Run();

    EXPECT_EQ(engine.calls, 2);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
}

TEST_F(Loop, WakesForAMessageThatTheEngineHasAlreadySeen) {
    FakeEngine engine([](int) {
        post(WM_QUIT);
        MSG message;
        // Peeking marks the message as seen though it stays queued, and a wait for new input alone
        // would sleep the full 60 s.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        return 60s;
    });
    loop.AddEngine(engine);
    const auto start = std::chrono::steady_clock::now();
    loop.Run();

    EXPECT_LT(std::chrono::steady_clock::now() - start, 50s);
}

TEST_F(Loop, GivesTheEarliestTaskOfItsEngines) {
    FakeEngine soon([](int) { return 1h; }), late([](int) { return 5h; }), idle([](int) { return noTask; });
    // soon is added twice but must be called once a round.
    for (FakeEngine* engine : {&late, &soon, &soon, &idle}) loop.AddEngine(*engine);
    const Nanos withSoon = loop.ProcessEngineMessages();
    EXPECT_EQ(soon.calls, 1);

    loop.RemoveEngine(soon);
    // Rounding to hours absorbs the time between the two calls: 5h - 1h leaves 4h.
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(loop.ProcessEngineMessages() - withSoon), 4h);
    loop.RemoveEngine(late);
    EXPECT_EQ(loop.ProcessEngineMessages(), noTask);
}

}  // namespace
}  // namespace kelvio
