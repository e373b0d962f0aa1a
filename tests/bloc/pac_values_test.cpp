/*
 * Drives PacValuesBloc with events through a LinkBench and checks which states it announces, when
 * it downloads again and whether the store is left loading. The fixture turns each stateChanged
 * signal into a word; post() empties that list, adds one event and settles, so a test compares
 * just what its event led to. Time passes through bench.advance().
 */
#include <gmock/gmock.h>

#include "support/link_bench.h"

namespace kelvio {
namespace {

using namespace testing;

struct ValueUpdates : Test {
    ValueUpdates() {
        QObject::connect(&bench.values, &PacValuesBloc::stateChanged, [this](const PacValuesState& state) {
            const auto* updated = std::get_if<PacValuesUpdatedState>(&state);
            // The loading flag is read while the signal is handled, so the word keeps the value of
            // that moment; "updating" stands for any state other than PacValuesUpdatedState.
            states.push_back(!updated ? "updating" : updated->values->loading ? "loading" : "updated");
        });
    }

    void post(PacValuesEvent event) {
        states.clear();
        bench.values.add(event);
        settle();
    }

    int downloads() const { return bench.console.lines.count("start recup config"); }

    LinkBench bench{Link::Tcp};
    PacValues& store = bench.store;
    std::vector<std::string> states;
};

TEST_F(ValueUpdates, AModeEventSetsOneFlagAndAnnouncesOnlyANewStore) {
    const auto flags = [&] { return std::array{store.demo, store.modeTcp, store.modeDistant}; };
    post(PacValuesSetTCPEvent{});
    EXPECT_THAT(flags(), ElementsAre(false, true, false));
    EXPECT_THAT(states, ElementsAre("updated"));
    // The store was already announced for the TCP event, so this one changes the flags in silence;
    // after the disconnect the demo event announces again.
    post(PacValuesSetDistantEvent{});
    EXPECT_THAT(flags(), ElementsAre(false, false, true));
    EXPECT_THAT(states, IsEmpty());

    bench.connection.add(DeviceDisconnectEvent{});
    post(PacValuesSetDemoEvent{});
    EXPECT_THAT(flags(), ElementsAre(true, false, false));
    EXPECT_THAT(states, ElementsAre("updated"));
    EXPECT_EQ(store.sModele_PAC_III.u8ModelePAC, 16);
    post(PacValuesSetLocalEvent{});
    EXPECT_THAT(flags(), ElementsAre(false, false, false));
}

TEST_F(ValueUpdates, TheStoreIsAnnouncedEverySecondUntilTheLinkEnds) {
    ASSERT_TRUE(bench.connect());
    states.clear();
    bench.advance(2s);
    EXPECT_THAT(states, ElementsAre("updating", "updated", "updating", "updated"));

    bench.connection.add(DeviceDisconnectEvent{});
    states.clear();
    bench.advance(15s);
    EXPECT_THAT(states, IsEmpty());
}

TEST_F(ValueUpdates, AFlagThatStaysUpIsFollowedOnceInTenSeconds) {
    ASSERT_TRUE(bench.connect());
    bench.controller.sendsCyclicFrames = false;
    // With the cyclic frames stopped, none of them rewrites this flag, so it stays up until the
    // test lowers it.
    store.cyclRegT1.sStatutPac.ModifConfig = 1;
    post(PacValuesUpdatedEvent{});
    EXPECT_THAT(states, ElementsAre("updating", "loading"));
    bench.advance(9999ms);
    EXPECT_EQ(downloads(), 1);
    EXPECT_TRUE(store.loading);
    // 9999 + 1001 ms make 11 s since the event: the second download falls in this last stretch.
    bench.advance(1001ms);
    EXPECT_EQ(downloads(), 2);

    store.cyclRegT1.sStatutPac.ModifConfig = 0;
    post(PacValuesUpdatedEvent{});
    EXPECT_THAT(states, ElementsAre("updating", "updated"));
}

TEST_F(ValueUpdates, ADownloadThatFailsSkipsItsRestAndKeepsTheLink) {
    ASSERT_TRUE(bench.connect());
    bench.controller.spoilAnswer(Fault::Silent);
    bench.controller.values.cyclRegT1.sStatutPac.ModifConfigSimple = 1;
    bench.controller.sendCyclicFrames();
    settle();
    post(PacValuesUpdatedEvent{});
    bench.advance(5100ms);
    EXPECT_TRUE(store.loading);
    // By 5100 + 25 = 5125 ms the unanswered request has been given up, and loading ends with it.
    bench.advance(25ms);
    EXPECT_FALSE(store.loading);
    EXPECT_THAT(bench.takeReceived(), ElementsAre("2: 6/0"));

    bench.advance(3s);
    EXPECT_THAT(bench.takeReceived(), ElementsAre("2: 6/0", "4: 6/0", "4: 6/1"));
    EXPECT_THAT(bench.states, IsEmpty());
}

TEST_F(ValueUpdates, AMachineThatGoesDoesNotLeaveTheStoreLoading) {
    store.demo = true;
    store.cyclRegT1.sStatutPac.ModifConfig = 1;
    auto earlier = std::make_unique<PacValuesBloc>(bench.services);
    earlier->add(PacValuesUpdatedEvent{});
    settle();
    ASSERT_TRUE(store.loading);
    // The store outlives the bloc, so the bloc has to lower the flag as it is destroyed.
    earlier.reset();
    EXPECT_FALSE(store.loading);
}

}  // namespace
}  // namespace kelvio
