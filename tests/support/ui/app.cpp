/*
 * Runs the whole program with its window against a fake heat pump. The constructor arranges the
 * controller and the machine before it builds the application, then connects if asked. Tests then
 * open pages, refresh the values and collect the frames sent, each step settling the event loop
 * before it returns. When an environment variable names a file, the time each page takes to open
 * is written there.
 */
#include "support/ui/app.h"

#include <cxxabi.h>
#include <QApplication>
#include <QElapsedTimer>

#include "bloc/device_connection_bloc.h"
#include "bloc/pac_values_bloc.h"

namespace kelvio {

// Times a screen from the user's action to its first paint, by watching the events of all objects.
// A screen is entered in `opening_` when a Navigator gains it, and leaves at its first paint or
// its removal. One line per screen, name and milliseconds, is appended to the file.
class App::PageTimes final : public QObject {
public:
    explicit PageTimes(const QString& path) : file_(path) {
        file_.open(QIODevice::Append | QIODevice::Text);
        clock_.start();
        // Needs an existing QApplication.
        qApp->installEventFilter(this);
    }

    static constexpr QSize windowSize{1920, 1080};

    void start() { start_ = clock_.nsecsElapsed(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress: start(); break;
            case QEvent::ChildAdded:
                // The cast to Screen works only for a child that is fully built when it is added.
                // The start is used up here: a second screen opened by the same action counts from
                // its own arrival.
                if (isScreenOf(watched, event)) {
                    opening_[static_cast<QChildEvent*>(event)->child()] =
                        std::exchange(start_, std::nullopt).value_or(clock_.nsecsElapsed());
                }
                break;
            case QEvent::ChildRemoved:
                // A screen that goes is no longer a screen by then.
                if (dynamic_cast<Navigator*>(watched))
                    opening_.erase(static_cast<QChildEvent*>(event)->child());
                break;
            case QEvent::Paint: {
                // A screen whose children cover it all is never painted itself.
                auto opening = opening_.end();
                // Climbs from the painted widget through its parents to the nearest screen still
                // waiting, so a button deep inside a page ends the timing of that page.
                for (QObject* widget = watched; widget && opening == opening_.end();
                     widget = widget->parent()) {
                    opening = opening_.find(widget);
                }
                if (opening == opening_.end()) break;
                // Once the whole window has been painted.
                QTimer::singleShot(
                    0, this,
                    [this, name = classOf(*dynamic_cast<const Screen*>(opening->first)),
                     started = opening->second, size = static_cast<QWidget*>(watched)->window()->size()] {
                        // Times at another window size could not be compared, so they are left
                        // out.
                        if (size != windowSize) return;
                        // Nanoseconds to milliseconds: 12,345,678 is written as 12.346.
                        const double milliseconds = (clock_.nsecsElapsed() - started) / 1e6;
                        file_.write(QString("%1 %2\n").arg(name).arg(milliseconds, 0, 'f', 3).toUtf8());
                        file_.flush();
                    });
                // Only the first paint counts. The closure has already copied the name and the
                // start.
                opening_.erase(opening);
                break;
            }
            default: break;
        }
        // Events are only watched and go on to their receivers.
        return false;
    }

    static bool isScreenOf(QObject* watched, QEvent* event) {
        return dynamic_cast<Navigator*>(watched) &&
               dynamic_cast<Screen*>(static_cast<QChildEvent*>(event)->child());
    }

    QFile file_;
    QElapsedTimer clock_;
    std::optional<qint64> start_;  // of the latest action, unless a screen has opened since
    std::map<const QObject*, qint64> opening_;
};

App::App(const Setup& setup, Start start) : heatPump(machine.clock, setup.model) {
    if (const QString times = qEnvironmentVariable("KELVIO_PAGE_TIMES"); !times.isEmpty()) {
        // Created before the application, so that its first screen is timed too.
        pageTimes_ = std::make_unique<PageTimes>(times);
    }
    if (setup.arrange) setup.arrange(heatPump.values);
    Config config{.kelvio = true};
    if (setup.embedded) {
        machine.platform().system = System::EmbeddedScreen;
        // Attached even when the test starts unconnected; plugging in the cable is then left to
        // the test.
        heatPump.attach(machine.serialPort);
        if (start == Start::Connected) machine.serialPort.plug();
    } else {
        config.init();
    }
    // The last chance to change the machine before the program reads it.
    if (setup.prepare) setup.prepare(machine);

    application_ = std::make_unique<Application>(machine.platform(), config);
    showWindow(pageTimes_ ? PageTimes::windowSize : QSize(768, 432));
    if (start == Start::Connected) connect();
}

// Defined here, where PageTimes is complete, as its unique_ptr needs that to delete it.
App::~App() = default;

void App::startOpening() {
    if (pageTimes_) pageTimes_->start();
}

App& App::connect() {
    // The embedded screen connects by itself.
    if (!services().config.isEmbedded()) {
        context().values.add(PacValuesSetTCPEvent{});
        context().connection.add(DeviceConnectTryEvent{heatPump.address()});
    }
    // Gives up after 100 waits of 100 ms, ten seconds in all.
    for (int waits = 0; !context().connection.is<DeviceConnectedState>(); ++waits) {
        if (waits == 100) throw std::runtime_error("the program does not connect");
        wait(100ms);
    }
    update();
    // What connecting and the first update sent is forgotten, so `sent` starts with the test's own
    // frames.
    heatPump.received.clear();
    return *this;
}

App& App::update() {
    heatPump.sendCyclicFrames();
    // The frames must have reached the store before the event tells the pages to update.
    settle();
    context().values.add(PacValuesUpdatedEvent{});
    settle();
    return *this;
}

std::vector<Frame> App::sent() {
    // Longer than a debounced send takes to get out, and than the gap between two frames.
    constexpr Millis quiet = 800ms;
    // Bounded, for pages that send at every update.
    for (int waits = 0; waits < 10; ++waits) {
        const std::size_t before = heatPump.received.size();
        wait(quiet);
        // Stops at the first quiet stretch; a page that never falls quiet is cut off after 10 ×
        // 800 ms, eight seconds.
        if (heatPump.received.size() == before) break;
    }
    return std::exchange(heatPump.received, {});
}

App& App::push(Screen* screen) {
    context().navigator.push(screen);
    settle();
    return *this;
}

App& App::openRoute(const QString& name) {
    // No click or key leads here, so the timing is started by hand.
    startOpening();
    context().navigator.pushNamed(name);
    settle();
    return *this;
}

Screen& App::top() {
    return *context().navigator.top();
}

QString App::page() {
    return classOf(top());
}

App& App::snapshot(const QString& variant, Cuts cuts) {
    snapshotAs(variant.isEmpty() ? page() : page() + '-' + variant, cuts);
    return *this;
}

QString classOf(const Screen& screen) {
    // The demangled name is allocated with malloc, hence `std::free`. The screen's actual class is
    // named, without its namespaces: "kelvio::Name" gives "Name".
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

}  // namespace kelvio
