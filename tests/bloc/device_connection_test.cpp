/*
 * Drives the connection state machine over simulated links to a fake heat pump, and checks the
 * states it emits, the requests the controller receives and what is left in the value store. A
 * test queues events, moves the bench's time with advance(), or calls settle() where no wait is
 * expected, then compares the recorded states. Reading with takeReceived() or std::exchange
 * empties the record, so the next expectation covers only what came since. Parameterized tests run
 * over TCP, relay and USB, while the others fix one link or compare two. A default-constructed
 * PacValues is the yardstick for a forgotten store.
 */
#include <gmock/gmock.h>

#include "paccom/commands.h"
#include "support/link_bench.h"

namespace kelvio {
namespace {

using namespace testing;

class EveryLink : public TestWithParam<Link> {};
// The demo link is left out because it has no controller to download from; it has its own test
// below. The order gives the suffix of each test name: /0 is TCP, /1 relay, /2 USB.
INSTANTIATE_TEST_SUITE_P(, EveryLink, Values(Link::Tcp, Link::Relay, Link::Usb));

TEST_P(EveryLink, ConnectsDownloadsWritesFollowsAndConnectsAgain) {
    LinkBench bench(GetParam());
    PacValues& heatPump = bench.controller.values;
    std::vector<std::string> download{"2: 6/0", "4: 6/0", "4: 6/1"};
    // The cable asks for one frame more, yet the percentages expected below stay in thirds for
    // every link.
    if (bench.link == Link::Usb) download.push_back("2: 2/1");

    // Two rounds on one bench prove that a disconnection leaves nothing that hinders the next
    // connection. The set point differs so that a value left from the first round (510, 511, 512)
    // cannot satisfy the second (520, 521, 522).
    for (const int setPoint : {510, 520}) {
        bench.services.preferences.setValue(preference::uploadingApk, true);
        bench.tryToConnect();
        bench.advance(3s);
        ASSERT_THAT(bench.states,
                    ElementsAre("Connexion...", "update", "Recup config 0%", "update", "Recup config 33%",
                                "update", "Recup config 66%", "update", "Recup config 100%", "connected"));
        EXPECT_EQ(bench.takeReceived(), download);
        EXPECT_EQ(bench.store.sParamSoft, heatPump.sParamSoft);
        EXPECT_EQ(bench.store.sInstall_PAC_III, heatPump.sInstall_PAC_III);
        EXPECT_EQ(bench.store.sParam_Zx_III[1].getVal(false), heatPump.sParam_Zx_III[1].getVal(false));
        EXPECT_EQ(bench.services.preferences.getValue(preference::uploadingApk), false);

        // The answer to the write undoes an edit that was never sent.
        bench.store.sMode_Zx_III[0].i16Consigne_Tint_Reduit = setPoint;
        // The frame is built while the store holds the new set point, and the store is zeroed
        // before the bench's time moves. The heat pump must therefore receive 510, and the store
        // can only get 510 back from the controller. Zone 1 of the frame is index 0 of the array.
        bench.connection.add(DeviceSendTrameEvent{C_USER_Z::build(bench.store, 1)});
        bench.store.sMode_Zx_III[0].i16Consigne_Tint_Reduit = 0;
        heatPump.cyclRegT1.sStatutPrimaire.i16TeauDepart = setPoint + 1;
        bench.advance(1s);
        // The departure temperature is refreshed within the same second, yet the write is the only
        // request listed.
        EXPECT_THAT(bench.takeReceived(), ElementsAre("4: 16/0"));
        EXPECT_EQ(heatPump.sMode_Zx_III[0].i16Consigne_Tint_Reduit, setPoint);
        EXPECT_EQ(bench.store.sMode_Zx_III[0].i16Consigne_Tint_Reduit, setPoint);
        EXPECT_EQ(bench.store.cyclRegT1.sStatutPrimaire.i16TeauDepart, setPoint + 1);

        heatPump.sMode_Zx_III[1].i16Consigne_Tint_Reduit = setPoint + 2;
        // Raising this flag on the heat pump must make the program download the configuration
        // again, which is how the change to the second zone gets across. The exact match with the
        // list also demands a single download in the 5 s.
        heatPump.cyclRegT1.sStatutPac.ModifConfig = 1;
        bench.advance(5s);
        EXPECT_EQ(bench.takeReceived(), download);
        EXPECT_EQ(bench.store.sMode_Zx_III[1].i16Consigne_Tint_Reduit, setPoint + 2);
        EXPECT_FALSE(bench.store.loading);

        bench.states.clear();
        // A title other than the expected one, so that the check below can see it being put back.
        bench.machine.window.title = "Corvane - owner@example.org";
        bench.connection.add(DeviceDisconnectEvent{});
        // The long wait gives leftover timers the time to fire: a second state or a refilled store
        // would show here.
        bench.advance(30s);
        EXPECT_THAT(std::exchange(bench.states, {}), ElementsAre("disconnected"));
        EXPECT_TRUE(bench.store == PacValues());
        EXPECT_EQ(bench.machine.window.title, "Kelvio");
        EXPECT_TRUE(bench.link == Link::Usb ? bench.machine.serialPort.openDevice.isEmpty()
                                            : !bench.controller.isConnected());
    }
}

TEST_P(EveryLink, AModelWithOutdoorUnitsHasAFourthStep) {
    LinkBench bench(GetParam(), Model::Solvara);
    bench.controller.values.sConfigSolvara[7].sModeleUE.u7PwUE = 40;
    bench.services.preferences.setValue(preference::locale, "en");
    bench.tryToConnect();
    bench.tryToConnect();  // ignored: an attempt runs
    bench.advance(3s);
    // The percentages go from thirds to quarters: 1/3 gives 33%, then 2/4, 3/4 and 4/4 give 50%,
    // 75% and 100%, the fourth step being counted only after the first one is done. A second
    // attempt that was not ignored would add states to this exact list.
    EXPECT_THAT(bench.states, ElementsAre("Connecting...", "update", "Recup config 0%", "update",
                                          "Recup config 33%", "update", "Recup config 50%", "update",
                                          "Recup config 75%", "update", "Recup config 100%", "connected"));
    EXPECT_EQ(bench.store.sConfigSolvara[7].sModeleUE.u7PwUE, 40);
}

TEST_P(EveryLink, AnUnusableAnswerEndsTheAttemptAndTheNextOneWorks) {
    for (const Fault fault : {Fault::Empty, Fault::Short, Fault::Silent}) {
        // This model has four steps, so each one gets each fault, on a fresh bench every time.
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE(Message() << "fault " << int(fault) << " at step " << step);
            LinkBench bench(GetParam(), Model::Solvara);
            bench.controller.spoilAnswer(fault, step);
            bench.tryToConnect();
            bench.advance(12s);
            EXPECT_THAT(bench.states, Not(Contains("connected")));
            EXPECT_EQ(bench.states.back(), "disconnected");
            // The attempt stops at the spoiled answer, with neither a retry nor a further step: a
            // fault at step 0 leaves one request, at step 3 four.
            EXPECT_THAT(bench.takeReceived(), SizeIs(step + 1));
            // An empty or short answer is reported once as an error; an answer that never comes
            // ends the attempt without that line.
            EXPECT_EQ(bench.console.lines.count("ERROR 931"), fault == Fault::Silent ? 0 : 1);
            EXPECT_TRUE(bench.store == PacValues());
            // The same bench connects without a call to recover(), as the fault spoils one answer
            // only.
            EXPECT_TRUE(bench.connect());
        }
    }
}

TEST_P(EveryLink, AnAttemptThatWasGivenUpLeavesTheNextLinkAlone) {
    LinkBench bench(GetParam());
    bench.controller.spoilAnswer(Fault::Silent);
    bench.tryToConnect();
    bench.advance(2s);
    bench.states.clear();
    // The disconnection and the new attempt are queued together, while the first attempt still
    // waits for its answer. One "disconnected" must come from the two, and the old wait must not
    // end the new link when its time runs out.
    bench.connection.add(DeviceDisconnectEvent{});
    bench.tryToConnect();
    bench.advance(3s);
    EXPECT_THAT(bench.states, Contains("disconnected").Times(1));
    EXPECT_EQ(bench.states.back(), "connected");

    bench.states.clear();
    // Longer than the 12 s within which a silent attempt ends in the test above, so a late timeout
    // of the abandoned attempt would show as a state.
    bench.advance(20s);
    EXPECT_THAT(bench.states, IsEmpty());
}

// A link that expires is forgotten with its heat pump; a direct link that goes quiet or is closed has only
// dropped, and keeps the heat pump's image for the next connection.
TEST_P(EveryLink, ASilentOrClosedLinkEnds) {
    for (const bool closed : {false, true}) {
        if (closed && GetParam() == Link::Usb) continue;  // that is an unplugged cable
        LinkBench bench(GetParam());
        ASSERT_TRUE(bench.connect());
        // A mark made in the store alone, which the heat pump does not hold: it tells an image
        // that was kept (0x55) from one that was reset (0).
        bench.store.au8Prog_ECS_III[0][0] = 0x55;
        bench.machine.window.title = "Corvane - owner@example.org";
        bench.store.recordingData = true;
        bench.services.recorder.startRecording();
        closed ? bench.controller.closeLink() : bench.controller.fallSilent();

        // The last frame came at 3 s. The watchdog looks every 5 s, or every second on the cable.
        bench.advance(bench.link == Link::Usb ? 10999ms : 11999ms);
        // A closed link is not reported at once either: it too waits for the watchdog. With the
        // last frame at 3 s, the network link is lost at the 15 s look, after 12 s of silence,
        // while the look at 10 s saw only 7 s. On the cable, 10 s of silence at 13 s still passes
        // and 11 s at 14 s does not.
        EXPECT_THAT(bench.states, IsEmpty());
        bench.advance(1ms);
        const bool dropped = bench.link == Link::Tcp;
        if (dropped) {
            EXPECT_THAT(bench.states, ElementsAre("disconnected"));
            EXPECT_TRUE(bench.console.shows("crashed"));
        } else {
            EXPECT_THAT(bench.states, ElementsAre("expired", "disconnected"));
        }
        EXPECT_EQ(bench.console.lines.count("COM HAS CRASHED !!!"), 1);

        // The log is read at the moment of the loss and again 20 s later: equal contents show that
        // the recorder has stopped.
        const QString log = contentOf(bench.machine.makerFile("log_corvane_pac.csv"));
        bench.advance(20s);
        EXPECT_FALSE(bench.store.recordingData);
        EXPECT_EQ(contentOf(bench.machine.makerFile("log_corvane_pac.csv")), log);
        EXPECT_EQ(bench.store.au8Prog_ECS_III[0][0], dropped ? 0x55 : 0);
        EXPECT_EQ(bench.store == PacValues(), !dropped);
        EXPECT_EQ(bench.machine.window.title, dropped ? "Corvane - owner@example.org" : "Kelvio");
        bench.controller.recover();
        EXPECT_TRUE(bench.connect());
    }
}

// The live history goes on where it stopped, through a silent link or an unplugged cable. The time without
// a link stays in it as slots without a sample, so that each sample keeps its age.
TEST(DroppedLink, TheNextConnectionGoesOnWithTheHistory) {
    for (const Link link : {Link::Tcp, Link::Usb}) {
        SCOPED_TRACE(Message() << "link " << int(link));
        LinkBench bench(link);
        PacValues& heatPump = bench.controller.values;
        // The 15 s cover the watchdog's delay for the silent link. An unplugged cable gives
        // "disconnected" without "expired", unlike a cable that goes silent.
        const auto drop = [&] {
            link == Link::Tcp ? bench.controller.fallSilent() : bench.machine.serialPort.unplug();
            bench.advance(15s);
            ASSERT_THAT(bench.states, ElementsAre("disconnected"));
        };
        const auto connectAgain = [&] {
            bench.controller.recover();
            bench.states.clear();
            if (link == Link::Tcp) {
                bench.tryToConnect();
            } else {
                // Plugging the cable back in starts the connection by itself, with no attempt
                // asked for.
                bench.machine.serialPort.plug();
            }
            bench.advance(3s);
            ASSERT_EQ(bench.states.back(), "connected");
            bench.states.clear();
        };
        heatPump.cyclRegT1.sStatutPrimaire.i16TeauDepart = 412;
        ASSERT_TRUE(bench.connect());
        bench.advance(25s);
        drop();

        // A copy, to be compared later with the live ring; `after` below is a reference and
        // follows the store through the second drop.
        const S_PARAM_TPS_REEL ring = bench.store.sParamTpsReel;
        EXPECT_THAT(std::vector(ring.tabTeauDepart.begin(), ring.tabTeauDepart.begin() + ring.indice),
                    Each(412));
        EXPECT_GE(ring.indice, 3);
        bench.advance(60s);
        EXPECT_TRUE(bench.store.sParamTpsReel == ring);
        EXPECT_EQ(bench.store.sInstall_PAC_III, heatPump.sInstall_PAC_III);

        // A hundred seconds after the first sample, however long the link took to be found lost.
        heatPump.cyclRegT1.sStatutPrimaire.i16TeauDepart = 388;
        connectAgain();
        const S_PARAM_TPS_REEL& after = bench.store.sParamTpsReel;
        // The ring holds 360 slots for an hour, so one slot is 10 s, and `indice` is the next slot
        // to fill. The new sample, 100 s after the first one in slot 0, lands in slot 10 and moves
        // `indice` to 11.
        EXPECT_EQ(after.indice, 11);
        EXPECT_EQ(after.tabTeauDepart[10], 388);
        EXPECT_EQ(after.tabTeauDepart[ring.indice - 1], 412);
        // The slots between the last sample before the loss and the new one hold 99999, the mark
        // for no sample.
        for (const auto* series : {&after.tabText, &after.tabTeauDepart, &after.tabSMode}) {
            EXPECT_THAT(std::vector(series->begin() + ring.indice, series->begin() + 10), Each(99999));
        }

        // Nothing is left of what is over an hour old.
        drop();
        bench.advance(2h);
        connectAgain();
        EXPECT_TRUE(after.bPlein);
        EXPECT_EQ(std::ranges::count(after.tabTeauDepart, 99999), 359);
        // Adding 359 modulo 360 steps back one slot without going negative: from 0 it gives 359,
        // from 12 it gives 11. The newest sample is thus the only one left among 359 empty slots.
        EXPECT_EQ(after.tabTeauDepart[(after.indice + 359) % 360], 388);
    }
}

TEST(DirectLink, ABadAddressGivesUpAtOnce) {
    LinkBench bench(Link::Tcp);
    FakeController gone(bench.machine.clock);
    gone.refuseConnections();
    const QString port = *bench.controller.address().port;
    const ConnectParams addresses[]{gone.address(),
                                    {.host = "127.0.0.1", .port = "abc"},
                                    {.host = "127.0.0.1", .port = QString::number(port.toInt() + 65536)},
                                    {.host = "127.0.0.1", .port = "-1"},
                                    {.host = "127.0.0.1"},
                                    {.port = port}};
    for (const ConnectParams& address : addresses) {
        bench.tryToConnect(address);
        // The bench's time is not advanced, so a failure that needed a timeout would not be seen
        // here.
        settle();
        EXPECT_THAT(std::exchange(bench.states, {}), ElementsAre("Connexion...", "disconnected"));
    }
    EXPECT_TRUE(bench.connect());
}

TEST(NoLink, NothingIsSentAndAnAttemptEnds) {
    LinkBench bench(Link::Tcp);
    bench.connection.add(DeviceSendTrameEvent{C_USER_ECS::build(bench.store)});
    // The event is added directly and no link mode is set in the store, whereas the RootRestart
    // test sets modeTcp first. The attempt therefore ends although the address is good.
    bench.connection.add(DeviceConnectTryEvent{bench.controller.address()});
    bench.advance(1s);
    EXPECT_THAT(bench.states, ElementsAre("Connexion...", "disconnected"));
    ASSERT_TRUE(bench.connect());
    bench.advance(1s);
    // The frame offered before there was a link must not be kept and sent once one exists.
    EXPECT_THAT(bench.takeReceived(), IsEmpty());
}

TEST(RelayLink, EachCodeGivesItsFailureAtLoginOrLater) {
    const std::pair<EnvelopeType, const char*> codes[]{{EnvelopeType::MultipleConnection, "multiple"},
                                                       {EnvelopeType::LoginRefused, "failed"},
                                                       {EnvelopeType::HeatPumpAbsent, "absent"}};
    for (const auto& [code, failure] : codes) {
        LinkBench bench(Link::Relay);
        const auto expectShut = [&] {
            EXPECT_FALSE(bench.relay.isConnected());
            EXPECT_TRUE(bench.store == PacValues());
            // Emptying the title after the check makes the next one prove that it was set again.
            EXPECT_EQ(std::exchange(bench.machine.window.title, {}), "Kelvio");
        };
        bench.relay.answerLoginWith = code;
        bench.tryToConnect();
        bench.advance(20s);
        EXPECT_THAT(bench.states, ElementsAre("Connexion...", failure, "disconnected"));
        expectShut();

        bench.relay.answerLoginWith.reset();
        // A silent controller keeps the attempt unfinished, so that the code arrives between login
        // and the connected state. The third case below sends it once connected.
        bench.controller.spoilAnswer(Fault::Silent);
        bench.tryToConnect();
        bench.advance(1s);
        bench.states.clear();
        bench.relay.sendCode(code);
        bench.advance(20s);
        EXPECT_THAT(bench.states, ElementsAre(failure, "disconnected"));
        expectShut();

        ASSERT_TRUE(bench.connect());
        bench.relay.sendCode(code);
        bench.advance(20s);
        EXPECT_THAT(bench.states, ElementsAre(failure, "disconnected"));
        expectShut();
    }
}

TEST(RelayLink, TheRightPasswordWorksStraightAfterAWrongOne) {
    LinkBench bench(Link::Relay);
    // The retry starts inside the notification of the failure, while the refused attempt may still
    // be closing. That closing must not take down the new link or clear its modeDistant.
    QObject::connect(&bench.connection, &DeviceConnectionBloc::stateChanged, [&] {
        if (bench.connection.is<DeviceConnectionFailedState>()) bench.tryToConnect();
    });
    bench.tryToConnect(ConnectParams{.login = bench.relay.email, .password = "wrong"});
    bench.advance(3s);
    EXPECT_THAT(bench.states, Contains("failed").Times(1));
    EXPECT_EQ(bench.states.back(), "connected");
    EXPECT_TRUE(bench.store.modeDistant);
}

TEST(SerialLink, FollowsTheCable) {
    LinkBench bench(Link::Usb);
    bench.machine.serialPort.unplug();
    EXPECT_FALSE(bench.connect());
    EXPECT_THAT(bench.states, ElementsAre("Connexion...", "disconnected"));

    for (int round = 0; round < 2; ++round) {
        bench.machine.serialPort.plug();
        bench.advance(3s);
        EXPECT_EQ(std::exchange(bench.states, {}).back(), "connected");

        // A second device plugged in while connected must change nothing: the list checked below
        // holds only the later "disconnected".
        bench.machine.serialPort.plug("usb1");
        bench.advance(3s);
        bench.machine.serialPort.unplug();
        settle();
        EXPECT_THAT(bench.states, ElementsAre("disconnected"));
        EXPECT_TRUE(bench.store.sModele_PAC_III == bench.controller.values.sModele_PAC_III);
    }
    // Six copies of one string: both the number of wake-ups and the absence of any other channel
    // call are checked over the whole test.
    EXPECT_EQ(bench.machine.channels.calls, QStringList(6, "pac/keepAwake wakeScreen"));
}

TEST(DemoLink, ConnectsAtOnceAndStopsEverythingWhenLeft) {
    LinkBench bench(Link::Demo);
    bench.tryToConnect();
    settle();
    ASSERT_EQ(bench.states.back(), "connected");
    bench.store.recordingData = true;
    bench.services.recorder.startRecording();

    bench.connection.add(DeviceDisconnectEvent{});
    bench.advance(30s);
    EXPECT_EQ(bench.states.back(), "disconnected");
    EXPECT_TRUE(bench.store == PacValues());
    // No bench time passes between the start of the recording and the disconnection, so a line in
    // the log could only have been written after leaving.
    EXPECT_EQ(contentOf(bench.machine.makerFile("log_corvane_pac.csv")), "");
}

TEST(RootRestart, AnUnfinishedAttemptEndsWithItsMachine) {
    LinkBench bench(Link::Tcp);
    bench.store.modeTcp = true;
    // A second state machine on the same services, destroyed 150 ms into its attempt. Only its
    // first request may reach the controller, and the store must be reset, modeTcp included, so
    // that the bench's own connection can then succeed.
    auto earlier = std::make_unique<DeviceConnectionBloc>(bench.services);
    earlier->add(DeviceConnectTryEvent{bench.controller.address()});
    bench.advance(150ms);
    earlier.reset();
    bench.advance(1s);
    EXPECT_THAT(bench.takeReceived(), ElementsAre("2: 6/0"));
    EXPECT_FALSE(bench.controller.isConnected());
    EXPECT_TRUE(bench.store == PacValues());
    EXPECT_TRUE(bench.connect());
}

}  // namespace
}  // namespace kelvio
