#include "support/ui/app.h"

#include <cxxabi.h>

#include "bloc/device_connection_bloc.h"
#include "bloc/pac_values_bloc.h"

namespace kelvio {

App::App(const Setup& setup, Start start) : heatPump(machine.clock, setup.model) {
    if (setup.arrange) setup.arrange(heatPump.values);
    Config config{.kelvio = true};
    if (setup.embedded) {
        machine.platform().system = System::EmbeddedScreen;
        heatPump.attach(machine.serialPort);
        if (start == Start::Connected) machine.serialPort.plug();
    } else {
        config.init();
    }
    if (setup.prepare) setup.prepare(machine);

    application_ = std::make_unique<Application>(machine.platform(), config);
    showWindow({768, 432});
    if (start == Start::Connected) connect();
}

App::~App() = default;

App& App::connect() {
    // The embedded screen connects by itself.
    if (!services().config.isEmbedded()) {
        context().values.add(PacValuesSetTCPEvent{});
        context().connection.add(DeviceConnectTryEvent{heatPump.address()});
    }
    for (int waits = 0; !context().connection.is<DeviceConnectedState>(); ++waits) {
        if (waits == 100) throw std::runtime_error("the program does not connect");
        wait(100ms);
    }
    update();
    heatPump.received.clear();
    return *this;
}

App& App::update() {
    heatPump.sendCyclicFrames();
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
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

}  // namespace kelvio
