#include <condition_variable>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "bloc/device_connection_bloc.h"
#include "paccom/frame_parser.h"
#include "platform/build_settings.h"
#include "platform/byte_array.h"
#include "rules/format.h"
#include "support/fake_answers.h"
#include "support/fake_relay.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

// KELVIO_SEED repeats a run; KELVIO_ACTIONS makes it longer.
int setting(const char* name, int fallback) {
    bool set = false;
    const int value = qEnvironmentVariableIntValue(name, &set);
    return set ? value : fallback;
}

// Aborts a run that has stopped moving, with what repeats it.
class HangWatch {
public:
    static constexpr auto patience = 120s;  // of real time, for one action of a sanitized build

    explicit HangWatch(std::uint32_t seed)
        : thread_([this, seed] {
              std::unique_lock lock(mutex_);
              for (int seen = -1; !done_;) {
                  seen = action_;
                  if (!woken_.wait_for(lock, patience, [&] { return done_ || action_ != seen; })) {
                      std::fprintf(stderr, "the random user hangs at action %d of seed %u\n", seen, seed);
                      std::abort();
                  }
              }
          }) {}
    ~HangWatch() {
        {
            const std::scoped_lock lock(mutex_);
            done_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }
    Q_DISABLE_COPY_MOVE(HangWatch)

    void reached(int action) {
        {
            const std::scoped_lock lock(mutex_);
            action_ = action;
        }
        woken_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    int action_ = 0;
    bool done_ = false;
    std::thread thread_;
};

// A person who does anything at all to the window, against a heat pump whose link fails in every way and
// whose records fill with noise. After each lost link the login screen must show, and a new link must work.
class RandomRun {
public:
    RandomRun(const Setup& setup, std::uint32_t seed) : app(setup), random_(seed) {
        app.services().relay = relay.address();
        app.heatPump.intercept = [this](const Frame& request) {
            noteRead(request);
            return false;
        };
        watchLink();
    }

    void step() {
        watchLink();
        if (chance(25)) spoilLink();
        if (chance(40)) scrambleRecord();
        act();
        app.wait(Millis(pick(1200)));
        if (stallEnds_ && app.clock().now() >= *stallEnds_) endStall();
        check();
        screens.insert(app.page());
    }

    App app;
    FakeRelay relay{app.heatPump};
    std::set<QString> screens;
    int losses = 0, newLinks = 0;

private:
    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    bool chance(int inEvery) { return pick(inEvery) == 0; }
    QPointF anywhereIn(const QWidget& widget) {
        return {std::uniform_real_distribution(0.0, double(widget.width()))(random_),
                std::uniform_real_distribution(0.0, double(widget.height()))(random_)};
    }
    template <class T>
    const T& oneOf(const std::vector<T>& items) {
        return items[pick(int(items.size()))];
    }

    // What a finger can reach on the top screen: any part of it, or only what takes the keyboard.
    QWidget* anyWidget(bool controlsOnly) {
        std::vector<QWidget*> widgets = User::visibleWidgets(app.top());
        std::erase_if(widgets, [&](const QWidget* widget) {
            return !widget->isEnabled() || widget->visibleRegion().isEmpty() ||
                   (controlsOnly && widget->focusPolicy() == Qt::NoFocus);
        });
        return widgets.empty() ? &app.top() : oneOf(widgets);
    }

    void act() {
        settle();  // no widget picked may go with a deferred deletion
        if (app.page() == "PasswordPage" && chance(2)) return void(app.type(someCode()).key(Qt::Key_Return));
        switch (pick(20)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
            case 7: {
                QWidget& control = *anyWidget(true);
                app.tap(control, anywhereIn(control));
                break;
            }
            case 8: app.hold(*anyWidget(true), Millis(100 + pick(4000))); break;
            case 9:
            case 10: {
                QWidget& widget = *anyWidget(false);
                const QPointF from = anywhereIn(widget);
                const QPointF to = widget.mapFrom(&app.window(), anywhereIn(app.window()));
                app.drag(widget, from, to, Millis(20 + pick(1000)));
                break;
            }
            case 11: app.wheel(*anyWidget(false), pick(7) - 3); break;
            case 12: app.type(someText()); break;
            case 13:
            case 14: app.key(oneOf(keys), chance(8) ? Qt::ControlModifier : Qt::NoModifier); break;
            case 15:
                if (app.has("RETOUR")) app.back();
                break;
            case 16:
                if (app.has("ACCUEIL")) app.home();
                break;
            case 17: app.resize(chance(2) ? oneOf(sizes) : QSize(1 + pick(2000), 1 + pick(1200))); break;
            default: app.wait(Millis(pick(30'000))); break;
        }
    }

    QString someText() {
        static const QString letters = "azertyAZ0123456789 .,-_@#+:/éèàçÉ€°%'\"\\";
        QString text;
        for (int length = 1 + pick(12); length > 0; --length) text += letters[pick(int(letters.size()))];
        return text;
    }

    // A technician knows the codes of the heat pump, and the factory's of the day.
    QString someCode() {
        const S_INSTALL_PAC& codes = app.store().sInstall_PAC_III;
        const S_DATE& today = app.store().cyclRegT1.sDate;
        const auto text = [](ByteView stored) { return QString::fromLatin1(toByteArray(stored)); };
        switch (pick(3)) {
            case 0: return text(codes.auc8PW_Installateur);
            case 1: return text(codes.auc8PW_Maintenance);
            default:
                return decimal(std::int64_t{today.Date} + buildSettings::factoryCodeOffset) +
                       decimal(today.Year + today.Month);
        }
    }

    // The link is cut, stalls, or carries bytes that make no sense, or an answer goes wrong.
    void spoilLink() {
        FakeController& heatPump = app.heatPump;
        switch (pick(8)) {
            case 0:
                heatPump.closeLink();
                relay.closeLink();
                if (isConnected() && !app.store().demo && !cutAt_) cutAt_ = app.clock().now();
                break;
            case 1:
                heatPump.fallSilent();
                stallEnds_ = app.clock().now() + Millis(500 + pick(25'000));
                break;
            case 2: heatPump.sendBytes(noise(1 + pick(300))); break;
            case 3:
                heatPump.sendBytes(Envelope{EnvelopeType(pick(256)), noise(pick(200))}.wireBytes());
                break;
            case 4:
                heatPump.send({.destination = LIEN_COM::Screen,
                               .source = LIEN_COM(pick(32)),
                               .com = pick(256),
                               .scom = pick(256),
                               .ctrl = chance(2) ? CONTROL::Read : CONTROL::Write,
                               .data = noise(pick(300))});
                break;
            case 5: relay.sendBytes(noise(1 + pick(100))); break;
            default: heatPump.spoilAnswer(Fault(pick(int(Fault::Closed) + 1)), pick(4)); break;
        }
    }

    Bytes noise(int length) {
        Bytes bytes(length);
        for (std::uint8_t& byte : bytes) byte = std::uint8_t(pick(256));
        return bytes;
    }

    void noteRead(const Frame& request) {
        if (request.ctrl != CONTROL::Read) return;
        const auto same = [&](const Frame& read) {
            return read.com == request.com && read.scom == request.scom &&
                   read.destination == request.destination;
        };
        if (std::ranges::none_of(reads_, same)) reads_.push_back(request);
    }

    // A record of the controller, cyclic or read on request, takes random bytes: some of them or all.
    void scrambleRecord() {
        PacValues& values = app.heatPump.values;
        std::vector<Frame> frames = cyclicFrames(values);
        for (const Frame& read : reads_) frames.push_back(answerTo(read, values));
        Frame frame = oneOf(frames);
        if (frame.data.empty()) return;
        if (chance(3)) {
            frame.data = noise(int(frame.data.size()));
        } else {
            for (int bytes = 1 + pick(4); bytes > 0; --bytes)
                frame.data[pick(int(frame.data.size()))] = std::uint8_t(pick(256));
        }
        FrameParser::parseFrame(frame, values);
        // The program reads the configuration again.
        if (chance(2)) values.cyclRegT1.sStatutPac.ModifConfig = 1;
    }

    void endStall() {
        app.heatPump.answers = app.heatPump.sendsCyclicFrames = true;
        stallEnds_.reset();
    }

    bool embedded() { return app.services().config.isEmbedded(); }
    bool isConnected() { return app.context().connection.is<DeviceConnectedState>(); }
    bool isConnecting() {
        const DeviceConnectionBloc& link = app.context().connection;
        return link.is<DeviceConnectingState>() || link.is<DeviceConnectingUpdateState>();
    }

    // The moment that a link is lost, everything above the login screen has gone.
    void watchLink() {
        DeviceConnectionBloc& link = app.context().connection;
        if (watched_ == &link) return;
        watched_ = &link;
        QObject::connect(&link, &DeviceConnectionBloc::stateChanged, &link, [this] {
            if (isConnected()) return void(linkUp_ = true);
            if (isConnecting()) return;
            EXPECT_EQ(app.page(), "LoginPage") << "as the link is lost";
            cutAt_.reset();
            losses += linkUp_;
            lost_ = std::exchange(linkUp_, false) || lost_;
        });
    }

    void check() {
        if (isConnected()) {
            idle_ = 0;
            if (cutAt_ && app.clock().now() - *cutAt_ > 20s) {
                ADD_FAILURE() << "the program never noticed the cut link";
            }
            // The demonstration keeps its link; the heat pump has more to spoil.
            if (app.store().demo && ++inDemo_ > 40) app.context().connection.add(DeviceDisconnectEvent{});
            return;
        }
        inDemo_ = 0;
        if (isConnecting()) {
            if (!connectingSince_) connectingSince_ = app.clock().now();
            if (app.clock().now() - *connectingSince_ > 60s)
                ADD_FAILURE() << "the program never stops connecting";
            return;
        }
        connectingSince_.reset();
        if (std::exchange(lost_, false) ? chance(2) : ++idle_ > 20) reconnect();
    }

    // As a person would, in any of the three ways, with a heat pump that behaves again.
    void reconnect() {
        ++newLinks;
        endStall();
        app.heatPump.recover();
        if (chance(3)) app.heatPump.values = pristine_;
        idle_ = 0;
        if (embedded()) {
            // The screen connects by itself once its cable is plugged in again.
            app.machine.serialPort.unplug();
            app.machine.serialPort.plug();
        }
        const bool formShows = app.page() == "LoginPage" && !embedded();
        if (formShows) app.resize({768, 432});
        switch (formShows ? pick(3) : 0) {
            case 0: app.connect(); break;
            case 1:
                app.tap("CONNECTION_LOCALE").key(Qt::Key_A, Qt::ControlModifier).type("127.0.0.1");
                app.key(Qt::Key_Tab).key(Qt::Key_A, Qt::ControlModifier);
                app.type(QString::number(app.heatPump.port())).key(Qt::Key_Return);
                break;
            default:
                app.tap("LOGIN_HINT").key(Qt::Key_A, Qt::ControlModifier).type(relay.email);
                app.tap("PASSWORD_HINT").key(Qt::Key_A, Qt::ControlModifier).type("secret");
                app.tap("CONNECTION_DISTANCE");
                break;
        }
        app.wait(3s);
        ASSERT_TRUE(isConnected()) << "a new link fails";
        // The home screen, or the embedded screen's anode reminder in front of it.
        EXPECT_NE(app.page(), "LoginPage") << "on a new link";
    }

    inline static const std::vector<Qt::Key> keys{
        Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape, Qt::Key_Space,
        Qt::Key_Left,      Qt::Key_Right,   Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home,   Qt::Key_End,
        Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_A,      Qt::Key_Back};
    // Tiny, upright and huge windows among the usual ones.
    inline static const std::vector<QSize> sizes{{1, 1},     {24, 16},    {160, 90},   {432, 768},
                                                 {768, 432}, {800, 1280}, {1280, 800}, {1920, 1080}};

    std::mt19937 random_;
    const PacValues pristine_ = app.heatPump.values;
    std::vector<Frame> reads_;
    std::optional<Millis> cutAt_, stallEnds_, connectingSince_;
    QPointer<DeviceConnectionBloc> watched_;  // a restart of the root brings another
    bool linkUp_ = false, lost_ = false;
    int idle_ = 0, inDemo_ = 0;
};

void driveAtRandom(const Setup& setup, int actionsByDefault) {
    const auto seed = std::uint32_t(setting("KELVIO_SEED", 2026));
    const int actions = setting("KELVIO_ACTIONS", actionsByDefault);
    // Unbuffered, so that it shows before any crash.
    std::fprintf(stderr, "random user: KELVIO_SEED=%u KELVIO_ACTIONS=%d\n", seed, actions);
    HangWatch watch(seed);
    RandomRun run(setup, seed);
    if (setup.embedded) run.app.machine.serialPort.plug();
    run.app.connect();
    for (int action = 1; action <= actions; ++action) {
        watch.reached(action);
        try {
            run.step();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (testing::Test::HasFailure()) FAIL() << "at action " << action << " of KELVIO_SEED=" << seed;
    }
    std::fprintf(stderr, "random user: %d actions, %d lost links, %d new links, %zu screens\n", actions,
                 run.losses, run.newLinks, run.screens.size());
}

TEST(RandomUser, NothingItDoesAndNoFaultOfTheLinkBreaksTheProgram) {
    driveAtRandom({}, 1000);
}

TEST(RandomUser, NorTheEmbeddedScreenOnItsCable) {
    // Fewer: the screen saves its preferences at every read of the cable.
    driveAtRandom({.embedded = true}, 300);
}

}  // namespace
}  // namespace kelvio
