#include <gmock/gmock.h>

#include "paccom/commands.h"
#include "platform/system_network.h"
#include "support/fake_answers.h"
#include "support/hex.h"
#include "support/link_bench.h"

namespace kelvio {
namespace {

using namespace testing;
using enum SendResult;

// One transport, with the time of each write that reaches the controller and of each outcome.
struct Transport : LinkBench {
    explicit Transport(Link link) : LinkBench(link) {
        controller.intercept = [this](const Frame&) {
            writes.push_back(machine.clock.now());
            return false;
        };
    }

    // On the cable, the controller then has spoken once, as it does by itself on a socket.
    void open() {
        ASSERT_TRUE(openTransport());
        if (link == Link::Usb) controller.sendCyclicFrames();
    }

    void send(const Frame& frame, bool noWait = false) {
        const auto note = [this](SendResult result) { outcomes.emplace_back(result, machine.clock.now()); };
        transport().sendTrame(frame, noWait, {&waiter, note});
    }

    Frame hotWater() const { return C_USER_ECS::build(store); }

    std::vector<Millis> writes;
    std::vector<std::pair<SendResult, Millis>> outcomes;
    QObject waiter;
};

TEST(Transports, PaceTheirWritesAndTimeOut) {
    const struct {
        Link link;
        Millis first, second, timeout, third;
    } links[]{{Link::Tcp, 100ms, 325ms, 5350ms, 5375ms},
              {Link::Relay, 225ms, 450ms, 8475ms, 8500ms},
              {Link::Usb, 150ms, 400ms, 5450ms, 5500ms}};
    for (const auto& [link, first, second, timeout, third] : links) {
        Transport bench(link);
        bench.open();
        bench.controller.spoilAnswer(Fault::Silent, 1);
        for (int zone = 1; zone <= 3; ++zone) bench.send(C_USER_Z::build(bench.store, zone));
        bench.advance(9s);
        EXPECT_THAT(bench.writes, ElementsAre(first, second, third));
        EXPECT_THAT(bench.outcomes,
                    ElementsAre(Pair(Done, first), Pair(Timeout, timeout), Pair(Done, third)));
        EXPECT_THAT(bench.takeReceived(), ElementsAre("4: 16/0", "4: 16/1", "4: 16/2"));
    }
}

class AnyTransport : public TestWithParam<Link> {};
INSTANTIATE_TEST_SUITE_P(, AnyTransport, Values(Link::Tcp, Link::Relay, Link::Usb));

TEST_P(AnyTransport, AFaultCostsAtMostItsOwnAnswer) {
    const std::pair<Fault, SendResult> faults[]{
        {Fault::Split, Done},     {Fault::Joined, Done},         {Fault::Noise, Done},
        {Fault::BadCrc, Timeout}, {Fault::FalseLength, Timeout}, {Fault::Late, Timeout},
        {Fault::Silent, Timeout}, {Fault::Empty, EmptyAnswer},   {Fault::Short, RefusedAnswer}};
    Transport bench(GetParam());
    bench.open();
    int& heatPump = bench.controller.values.sParamModbus.speed;
    int& program = bench.store.sParamModbus.speed;
    for (const auto& [fault, outcome] : faults) {
        SCOPED_TRACE(int(fault));
        bench.outcomes.clear();
        program = 0;
        heatPump = 1;
        bench.controller.spoilAnswer(fault);
        bench.send(SC_RECUP_GENERAL::build(bench.store, LIEN_COM::CommunicationBoard));
        bench.advance(10s);
        EXPECT_EQ(program, outcome == Done || fault == Fault::Late ? 1 : 0);

        heatPump = 2;
        bench.send(SC_RECUP_GENERAL::build(bench.store, LIEN_COM::CommunicationBoard));
        bench.advance(500ms);
        EXPECT_EQ(program, 2);
        EXPECT_THAT(bench.outcomes, ElementsAre(Key(outcome), Key(Done)));
    }
}

TEST_P(AnyTransport, OnlyTheSameCodesAnswerACommand) {
    Transport bench(GetParam());
    bench.open();
    bench.controller.answers = false;
    bench.send(bench.hotWater());
    bench.advance(500ms);
    bench.controller.send({.com = 16, .scom = 10, .data = Bytes(16, 2)});
    bench.controller.send({.com = 17, .scom = 9});
    settle();
    EXPECT_THAT(bench.outcomes, IsEmpty());
    EXPECT_EQ(bench.store.sMode_Piscine_III.Mode, 2);

    bench.controller.send({.source = LIEN_COM::CommunicationBoard, .com = 16, .scom = 9});
    settle();
    EXPECT_THAT(bench.outcomes, ElementsAre(Key(EmptyAnswer)));
}

// The answer of a heat pump that keeps its hot water as it is, whatever is written.
Frame keepingHotWater(const Frame& request, PacValues values) {
    const Bytes kept = C_USER_ECS::payload(values);
    Frame answer = answerTo(request, values);
    if (request.ctrl == CONTROL::Write) answer.data = kept;
    return answer;
}

TEST_P(AnyTransport, AnAnswerNeverUndoesALaterWrite) {
    Transport bench(GetParam());
    bench.open();
    PacValues& heatPump = bench.controller.values;
    heatPump.sMode_ECS_III.Mode = 0;
    heatPump.sParam_ECS_III.bSolaire = 1;
    std::vector<Frame> answers;
    bench.controller.intercept = [&](const Frame& request) {
        answers.push_back(keepingHotWater(request, heatPump));
        return true;
    };
    const auto answerNext = [&] {
        bench.advance(1s);
        ASSERT_FALSE(answers.empty());
        bench.controller.send(answers.back());
        settle();
    };
    int& mode = bench.store.sMode_ECS_III.Mode;

    mode = 1;
    bench.send(bench.hotWater());
    bench.advance(500ms);
    bench.send(SC_RECUP_GENERAL::build(bench.store, LIEN_COM::RegulationBoard));
    mode = 2;
    bench.send(bench.hotWater());
    answerNext();
    EXPECT_EQ(mode, 2);
    // The download's other records land; the hot water is written after it was read.
    answerNext();
    EXPECT_EQ(bench.store.sParam_ECS_III.bSolaire, 1);
    EXPECT_EQ(mode, 2);
    // The answer to the last write says what the heat pump kept.
    answerNext();
    EXPECT_EQ(mode, 0);
    EXPECT_THAT(bench.outcomes, ElementsAre(Key(Done), Key(Done), Key(Done)));
}

TEST_P(AnyTransport, AnAnswerAfterItsTimeOutNeverUndoesALaterWrite) {
    Transport bench(GetParam());
    bench.open();
    int& mode = bench.store.sMode_ECS_III.Mode;
    bench.controller.spoilAnswer(Fault::Late);
    mode = 1;
    bench.send(bench.hotWater());
    bench.advance(8600ms);
    mode = 2;
    bench.send(bench.hotWater());
    bench.advance(2s);
    EXPECT_THAT(bench.outcomes, ElementsAre(Key(Timeout), Key(Done)));
    EXPECT_EQ(bench.controller.values.sMode_ECS_III.Mode, 2);
    EXPECT_EQ(mode, 2);

    // Later still, it is a frame sent unasked, which is taken as it comes.
    bench.controller.spoilAnswer(Fault::Silent);
    bench.send(bench.hotWater());
    bench.advance(40s);
    bench.controller.send(C_USER_ECS::build(bench.controller.values));
    settle();
    EXPECT_EQ(mode, 2);
}

TEST_P(AnyTransport, ALateAnswerOfOneBoardEndsNoRequestToTheOther) {
    Transport bench(GetParam());
    bench.open();
    bench.controller.values.sParamModbus.speed = 3;
    bench.controller.spoilAnswer(Fault::Late);
    bench.send(SC_RECUP_GENERAL::build(bench.store, LIEN_COM::CommunicationBoard));
    bench.advance(8600ms);
    bench.controller.intercept = [](const Frame&) { return true; };
    const Frame regulation = SC_RECUP_GENERAL::build(bench.store, LIEN_COM::RegulationBoard);
    bench.send(regulation);
    bench.advance(900ms);
    EXPECT_EQ(bench.store.sParamModbus.speed, 3);
    EXPECT_THAT(bench.outcomes, ElementsAre(Key(Timeout)));

    bench.controller.send(answerTo(regulation, bench.controller.values));
    settle();
    EXPECT_THAT(bench.outcomes, ElementsAre(Key(Timeout), Key(Done)));
}

TEST_P(AnyTransport, CommandsEndWithTheirLink) {
    for (const bool reconnects : {false, true}) {
        Transport bench(GetParam());
        bench.open();
        bench.controller.spoilAnswer(Fault::Silent);
        bench.send(bench.hotWater());
        bench.send(C_USER_PISCINE::build(bench.store));
        bench.advance(500ms);
        bench.controller.sendsCyclicFrames = false;
        bench.controller.sendBytes(hex("55 00 C8 FF 37 40 01 04 0B 00 C0 00"));  // half a message
        settle();
        if (!reconnects) bench.transport().disconnect();
        if (!reconnects) settle();
        if (reconnects) bench.open();
        EXPECT_THAT(std::exchange(bench.outcomes, {}), ElementsAre(Pair(NoLink, 500ms), Pair(NoLink, 500ms)));

        if (!reconnects) bench.open();
        bench.send(C_USER_REG_EXT::build(bench.store));
        bench.advance(300ms);
        EXPECT_THAT(bench.outcomes, ElementsAre(Key(Done)));
        EXPECT_THAT(bench.takeReceived(), ElementsAre("4: 16/9", "4: 16/8"));
    }
}

TEST_P(AnyTransport, TheConsoleShowsNoSecret) {
    Transport bench(GetParam());
    bench.open();
    bench.store.sInstall_PAC_III.auc8PW_Installateur = str2Uint8<4>("7391");
    bench.send(SC_INSTALL_INSTALL_PAC::build(bench.store));
    bench.send(SC_USINE_INSTALL_PAC::build(bench.store));
    bench.send(SC_USINE_PASSWORD::build(bench.store));
    bench.send({.destination = LIEN_COM::RegulationBoard, .com = 16, .scom = 9, .data = {10, 11, 12}});
    bench.advance(2s);

    EXPECT_EQ(bench.console.lines.count("SENT COMMAND"), 4);
    EXPECT_TRUE(bench.console.lines.contains(bench.link == Link::Usb
                                                 ? "[4, 1, 16, 9, 3, 0, 10, 11, 12, 139, 147]"
                                                 : "[85, 0, 11, 255, 244, 64, 4, 1, 16, 9, 3, 0, 10, 11, 12, "
                                                   "139, 147, 170]"));
    for (const QString& secret : {QString("55, 51, 57, 49"), bench.relay.digest, bench.relay.token}) {
        EXPECT_FALSE(bench.console.shows(secret));
    }
}

TEST(DirectTransport, SkipsWhatIsNoFrameAndWatchesOnlyOnceItHasHeard) {
    Transport bench(Link::Tcp);
    bench.controller.fallSilent();
    bench.open();
    bench.advance(60s);
    bench.send(bench.hotWater());
    bench.advance(100ms);
    bench.controller.sendBytes(hex("55 00 00 FF FF 40 AA  55 00 00 FF FF 25 AA  55 00 01 FF FE 40 01 AA"
                                   "55 00 0B FF F4 40 01 04 10 09 03 00 0A 0B 0C 74 FC AA"));
    settle();
    EXPECT_THAT(bench.console.lines.mid(bench.console.lines.size() - 3),
                ElementsAre("parsed frame null", "ack command : 16_9", "ERROR 931"));
    EXPECT_THAT(bench.outcomes, ElementsAre(Key(RefusedAnswer)));
}

TEST(SocketTransports, WithoutTheNetworkLibraryFailTheAttemptAndConnectOnceItIsThere) {
    for (const Link link : {Link::Tcp, Link::Relay}) {
        LinkBench bench(link);
        SystemNetwork missing("nowhere/network.so");
        bench.machine.network.use = &missing;
        // As when nothing listens, and at once.
        EXPECT_FALSE(bench.connect());
        EXPECT_THAT(bench.states, ElementsAre("Connexion...", "disconnected"));
        EXPECT_TRUE(bench.console.shows("No network: "));

        bench.machine.network.use = &bench.machine.network.qt;
        EXPECT_TRUE(bench.connect());
    }
}

TEST(RelayTransport, KeepsTheTokenOnlyWhenAskedAndUntilRefused) {
    Transport bench(Link::Relay);
    auto& saved = bench.machine.protectedStore.entries;
    const QMap<QString, QString> remembered{
        {"token", "3f9a-remembered-77c1"}, {"wip", "203.0.113.7"}, {"ip", "192.168.1.40"}};
    const ConnectParams byToken{.token = "3f9a-remembered-77c1", .rememberConnection = false};

    ASSERT_TRUE(bench.openTransport(bench.relay.login(true)));
    EXPECT_EQ(saved, remembered);
    bench.relay.ip = "changed";
    ASSERT_TRUE(bench.openTransport(byToken));
    EXPECT_EQ(bench.relay.received.back().type, EnvelopeType::TokenLogin);
    EXPECT_EQ(saved, remembered);

    ASSERT_TRUE(bench.openTransport(bench.relay.login(false)));
    EXPECT_THAT(saved, IsEmpty());

    saved = remembered;
    bench.relay.token = "another";
    EXPECT_FALSE(bench.openTransport(byToken));
    EXPECT_THAT(saved, IsEmpty());

    ASSERT_TRUE(bench.openTransport(bench.relay.login(true)));
    saved.clear();
    bench.console.lines.clear();
    bench.relay.sendBytes(hex("55 00 05 FF FA 22 00 02 61 62 00 AA  55 00 05 FF FA 22 00 04 61 62 63 AA"));
    settle();
    EXPECT_THAT(bench.console.lines,
                ElementsAre("event", "parsed frame null", "event too short", "parsed frame null"));
    EXPECT_THAT(saved, IsEmpty());
}

TEST(RelayTransport, ATokenGoesBackInTheBytesThatTheRelayIssued) {
    Transport bench(Link::Relay);
    bench.relay.token = QString::fromLatin1("\xE9\xE8\xFF\x80\x7F\x01\xA0");
    ASSERT_TRUE(bench.openTransport(bench.relay.login(true)));
    const QString saved = bench.machine.protectedStore.entries.value("token");

    ASSERT_TRUE(bench.openTransport(ConnectParams{.token = saved, .rememberConnection = false}));
    EXPECT_EQ(bench.relay.received.back(),
              (Envelope{EnvelopeType::TokenLogin, hex("00 07 E9 E8 FF 80 7F 01 A0")}));
    EXPECT_EQ(bench.machine.protectedStore.entries.value("token"), saved);
}

TEST(RelayTransport, ARefusalIsNoLoginHoweverItArrives) {
    const Bytes stream =
        hex("13 55 00 00 FF FF 25 AA  55 00 0B FF F4 40 01 04 10 09 03 00 0A 0B 0C 74 FC AA");
    for (std::size_t cut = 0; cut < 10; ++cut) {
        LinkBench bench(Link::Relay);
        bench.relay.silent = true;
        bench.tryToConnect();
        settle();
        for (const ByteView piece : {ByteView(stream).first(cut), ByteView(stream).subspan(cut)}) {
            bench.relay.sendBytes(piece);
            settle();
        }
        EXPECT_THAT(bench.states, ElementsAre("Connexion...", "failed", "disconnected")) << cut;
    }
}

TEST(RelayTransport, ALoginThatCannotBeMadeSendsNothing) {
    Transport bench(Link::Relay);
    const ConnectParams logins[]{{},
                                 {.login = "a@b.c"},
                                 {.login = QString(128, u'é'), .password = "digest"},
                                 {.token = QString(65536, 't')}};
    for (const ConnectParams& login : logins) {
        bench.tryToConnect(login);
        settle();
        EXPECT_THAT(std::exchange(bench.states, {}), ElementsAre("Connexion...", "disconnected"));
    }
    EXPECT_THAT(bench.relay.received, IsEmpty());

    bench.relay.refuseConnections();
    bench.tryToConnect();
    settle();
    EXPECT_THAT(bench.states, ElementsAre("Connexion...", "disconnected"));
}

TEST(RelayTransport, KeepsAliveAndSaysWhenItGivesUp) {
    const Envelope keepAlive{EnvelopeType::KeepAlive}, linkLost{EnvelopeType::LinkLost};
    Transport bench(Link::Relay);
    bench.open();
    bench.advance(59999ms);
    EXPECT_THAT(bench.relay.received, ElementsAre(_, keepAlive));
    bench.advance(1ms);
    EXPECT_THAT(std::exchange(bench.relay.received, {}), ElementsAre(_, keepAlive, keepAlive));

    bench.relay.silent = true;
    bench.tryToConnect();
    bench.advance(14999ms);
    EXPECT_THAT(bench.states, ElementsAre("Connexion..."));
    bench.advance(1ms);
    EXPECT_THAT(bench.states, ElementsAre("Connexion...", "expired", "disconnected"));
    EXPECT_THAT(bench.relay.received, ElementsAre(_, linkLost));
}

TEST(RelayTransport, AnAbsentHeatPumpFailsOnlyThePendingCommand) {
    Transport bench(Link::Relay);
    bench.open();
    bench.controller.spoilAnswer(Fault::Silent);
    bench.send(bench.hotWater());
    bench.send(bench.hotWater());
    bench.advance(500ms);
    bench.relay.sendCode(EnvelopeType::HeatPumpAbsent);
    bench.advance(500ms);
    EXPECT_THAT(bench.outcomes, ElementsAre(Pair(AbsencePac, 500ms), Pair(Done, 525ms)));
}

TEST(SerialTransport, WritesBareFramesOnlyAfterTheControllerHasPaused) {
    Transport bench(Link::Usb);
    bench.controller.fallSilent();
    ASSERT_TRUE(bench.openTransport());
    bench.send(SC_RECUP_TRAME2::build(bench.store));
    bench.advance(20s);
    for (int chunk = 0; chunk < 5; ++chunk) {
        bench.controller.sendBytes(hex("FF"));
        bench.advance(100ms);
    }
    bench.advance(50ms);
    EXPECT_THAT(bench.writes, ElementsAre(20550ms));
    EXPECT_THAT(bench.machine.serialPort.written, ElementsAre(hex("04 01 06 81 00 00 6C FF")));
    const QDateTime lastChunk(QDate(2026, 3, 15), QTime(10, 30, 20, 400));
    EXPECT_EQ(bench.services.preferences.getValue(preference::lastTrame),
              QString::number(lastChunk.toMSecsSinceEpoch()));
}

// A read, or an acknowledgement of the self-update, takes the place of the same one still queued; a write is
// never merged.
TEST(SerialTransport, AReadReplacesOnlyItsOwnKind) {
    Transport bench(Link::Usb);
    bench.open();
    bench.send(SC_PROG_ECS::build(bench.store, CONTROL::Read));
    bench.send(SC_PROG_ECS::build(bench.store));
    bench.send(SC_RECUP_GENERAL::build(bench.store, LIEN_COM::CommunicationBoard));
    bench.send(SC_RECUP_GENERAL::build(bench.store, LIEN_COM::RegulationBoard));
    bench.send(SC_PROG_ECS::build(bench.store, CONTROL::Read));
    bench.store.au8Prog_ECS_III[0][0] = 0x14;
    bench.send(SC_PROG_ECS::build(bench.store));
    bench.send(SC_UPLOAD_APK_GENERAL::build(bench.store));
    bench.send(SC_UPLOAD_APK_GENERAL::build(bench.store));
    bench.advance(1999ms);

    EXPECT_EQ(bench.controller.received.at(1).ctrl, CONTROL::Write);
    EXPECT_EQ(bench.controller.values.au8Prog_ECS_III[0][0], 0x14);
    EXPECT_THAT(bench.takeReceived(),
                ElementsAre("4: 17/18", "4: 17/18", "2: 6/0", "4: 6/0", "4: 17/18", "2: 2/0"));
    EXPECT_THAT(bench.outcomes,
                ElementsAre(Pair(Done, 150ms), Pair(Done, 150ms), Pair(Done, 400ms), Pair(Done, 650ms),
                            Pair(Done, 900ms), Pair(Done, 1150ms), Pair(Done, 1400ms), Pair(Done, 1400ms)));
}

// The read that took an earlier one's place goes out before a write queued between them.
TEST(SerialTransport, AMergedReadIsAnsweredAtItsPlaceInTheQueue) {
    Transport bench(Link::Usb);
    bench.open();
    std::vector<Frame> answers;
    bench.controller.intercept = [&](const Frame& request) {
        answers.push_back(answerTo(request, bench.controller.values));
        return true;
    };
    const auto answerLast = [&] {
        bench.advance(1s);
        bench.controller.send(answers.back());
        settle();
    };
    bench.send(bench.hotWater());
    bench.advance(200ms);
    bench.send(SC_PROG_ECS::build(bench.store, CONTROL::Read));
    bench.store.au8Prog_ECS_III[0][0] = 0x14;
    bench.send(SC_PROG_ECS::build(bench.store));
    bench.send(SC_PROG_ECS::build(bench.store, CONTROL::Read));
    answerLast();
    answerLast();
    EXPECT_THAT(bench.takeReceived(), ElementsAre("4: 16/9", "4: 17/18"));
    EXPECT_EQ(bench.store.au8Prog_ECS_III[0][0], 0x14);

    // The write's answer is lost: the user's value stays.
    bench.advance(6s);
    EXPECT_THAT(bench.takeReceived(), ElementsAre("4: 17/18"));
    EXPECT_EQ(bench.store.au8Prog_ECS_III[0][0], 0x14);
}

TEST(SerialTransport, WhoWaitsForAnAnswer) {
    Transport bench(Link::Usb);
    bench.open();
    bench.controller.answers = false;
    bench.send(SC_UPLOAD_APK_START::build(bench.store));  // the very first write waits like any other
    bench.send(bench.hotWater(), true);                   // its caller does not wait, but the queue does
    bench.send(SC_UPLOAD_APK_GENERAL::build(bench.store));
    bench.send(SC_UPLOAD_APK_END::build(bench.store));
    bench.advance(11s);
    EXPECT_THAT(bench.writes, ElementsAre(150ms, 5250ms, 10350ms, 10600ms));
    EXPECT_THAT(bench.outcomes, ElementsAre(Pair(Done, 0ms), Pair(Timeout, 5200ms), Pair(Done, 10350ms),
                                            Pair(Done, 10600ms)));
}

TEST(SerialTransport, APortThatDoesNotOpenOrSetUpIsNoLink) {
    for (bool TestSerialPort::*step : {&TestSerialPort::opens, &TestSerialPort::configures}) {
        Transport bench(Link::Usb);
        bench.machine.serialPort.*step = false;
        EXPECT_FALSE(bench.openTransport());
        EXPECT_EQ(bench.machine.serialPort.openDevice, "");

        // With no port yet, a send tries to open one.
        bench.machine.serialPort.*step = true;
        bench.send(bench.hotWater());
        bench.advance(2s);
        EXPECT_THAT(bench.outcomes, ElementsAre(Key(Done)));
    }
}

}  // namespace
}  // namespace kelvio
