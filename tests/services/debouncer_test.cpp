/*
 * Checks on a manual clock that a Debouncer delays an action by 500 ms and that a newer one
 * replaces it; note() records the id and time of each run.
 */
#include "services/debouncer.h"

#include <gmock/gmock.h>

#include "support/manual_clock.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Debouncing : testing::Test {
    Action note(int id) {
        return [this, id] { runs.emplace_back(id, clock.now()); };
    }

    ManualClock clock;
    DebouncedActions keeper{clock};
    std::vector<std::pair<int, Millis>> runs;
};

TEST_F(Debouncing, OnlyTheLastActionOfEachBurstRuns) {
    Debouncer debouncer(keeper), other(keeper);
    other.run(note(9));
    for (const int id : {1, 2, 3}) {
        // Asked for at 0, 200 and 400 ms: only 3 survives and runs at 900. Action 4 comes at 1000,
        // hence 1500.
        debouncer.run(note(id));
        clock.advance(200ms);
    }
    clock.advance(400ms);
    debouncer.run(note(4));
    clock.advance(5s);
    EXPECT_THAT(runs, ElementsAre(Pair(9, 500ms), Pair(3, 900ms), Pair(4, 1500ms)));
}

TEST_F(Debouncing, AnActionOutlivesItsDebouncerUnlessItIsDropped) {
    // The temporary is gone at the end of the statement, so keeper must hold the action.
    Debouncer(keeper).run(note(1));
    Debouncer(keeper).run(note(2));
    clock.advance(1s);

    Debouncer(keeper).run(note(3));
    keeper.dropAll();
    clock.advance(1s);
    EXPECT_THAT(runs, ElementsAre(Pair(1, 500ms), Pair(2, 500ms)));
}

}  // namespace
}  // namespace kelvio
