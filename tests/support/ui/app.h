#pragma once

#include <concepts>

#include "app/application.h"
#include "pages/kit/kit.h"
#include "pages/navigator.h"
#include "support/fake_controller.h"
#include "support/frame_matchers.h"
#include "support/test_platform.h"
#include "support/ui/user.h"

namespace kelvio {

struct Setup {
    int model = Model::Torix;
    // Changes the controller's installation, at first that of the demonstration, before the program connects.
    std::function<void(PacValues&)> arrange;
    // The heat pump's own screen, on the serial cable.
    bool embedded = false;
    // Prepares the machine, its preferences for instance, before the program starts.
    std::function<void(TestPlatform&)> prepare;
};

// The whole program, off screen and on the hand-driven clock, beside a fake controller. With
// KELVIO_PAGE_TIMES naming a file, its window is 1920 × 1080, and every screen that opens adds a line to that
// file: its class and the milliseconds from the tap, key or `open` that opened it (or, for a screen that
// opened by itself, from its arrival) to the end of its first paint.
class App final : public User {
public:
    enum class Start { AtLogin, Connected };

    explicit App(const Setup& setup = {}, Start start = Start::AtLogin);
    ~App() override;

    QWidget& window() override { return *application_; }
    ManualClock& clock() override { return machine.clock; }
    Ui& ui() override { return application_->ui(); }
    Translations& translations() override { return application_->translations(); }

    const Context& context() { return application_->context(); }
    Services& services() { return application_->services(); }
    PacValues& store() { return services().store; }
    // What the heat pump holds. A change of status reaches the store with the next update().
    PacValues& controller() { return heatPump.values; }

    // Straight to the heat pump, without the login screen's form.
    App& connect();
    // The cyclic frames, then the once-a-second update.
    App& update();
    // Lets the queue drain, then gives the frames that reached the controller since the last call.
    std::vector<Frame> sent();

    template <class Opened, class... Arguments>
    App& open(Arguments&&... arguments) {
        startOpening();
        return push(new Opened(context(), std::forward<Arguments>(arguments)...));
    }
    App& openRoute(const QString& name);

    Screen& top();
    // The class of the top screen, such as "ZonePage".
    QString page();
    std::size_t depth() { return context().navigator.depth(); }

    // The gallery's picture of the top screen, named after its class and the variant.
    App& snapshot(const QString& variant = {}, Cuts cuts = Cuts::Fail);

    TestPlatform machine;
    FakeController heatPump;

private:
    class PageTimes;

    QWidget& screen() override { return top(); }
    void startOpening();
    App& push(Screen* screen);

    std::unique_ptr<PageTimes> pageTimes_;
    std::unique_ptr<Application> application_;
};

// The name of the screen's class, such as "ZonePage".
QString classOf(const Screen& screen);

inline App connected(const Setup& setup = {}) {
    return App(setup, App::Start::Connected);
}

// Deduced, so that a braced list always means a Setup.
template <std::invocable<PacValues&> Arrange>
App connected(Arrange arrange) {
    return connected({.arrange = std::move(arrange)});
}

}  // namespace kelvio
