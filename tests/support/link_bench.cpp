/*
 * Drives the connection and value blocs as the screens would, against the fake controller or
 * relay. An attempt first posts the choice of link, then the connection event; each state that
 * follows is written down by name in `states`. `openTransport` goes round the connection bloc and
 * calls the transport itself.
 */
#include "support/link_bench.h"

namespace kelvio {
namespace {

std::string nameOf(const DeviceConnectionState& state) {
    if (const auto* connecting = std::get_if<DeviceConnectingState>(&state)) {
        return connecting->text.toStdString();
    }
    // Indexed by the position of the state in the variant, so the order must follow that of its
    // alternatives: index 3 is "connected". A connecting state has returned its own text above.
    constexpr const char* names[]{"",       "",         "update",  "connected", "disconnected",
                                  "failed", "multiple", "expired", "absent"};
    return names[state.index()];
}

}  // namespace

LinkBench::LinkBench(Link link, int model, bool embedded)
    : link(link),
      controller(machine.clock, model),
      services(machine.platform(),
               {.kelvio = true, .platform = embedded || link == Link::Usb ? "embarque" : "windows"}) {
    services.relay = relay.address();
    if (link == Link::Usb) {
        machine.serialPort.plug();
        controller.attach(machine.serialPort);
    }
    QObject::connect(&connection, &DeviceConnectionBloc::stateChanged, [this](const auto& state) {
        states.push_back(nameOf(state));
        // No screen is there to ask for the values once connected, so the bench does.
        if (connection.is<DeviceConnectedState>()) values.add(PacValuesInitialEvent{});
    });
}

void LinkBench::chooseLink() {
    const PacValuesEvent choices[]{PacValuesSetTCPEvent{}, PacValuesSetDistantEvent{},
                                   PacValuesSetLocalEvent{}, PacValuesSetDemoEvent{}};
    // In the order of `Link`: Usb is 2 and picks PacValuesSetLocalEvent.
    values.add(choices[static_cast<int>(link)]);
}

std::optional<ConnectParams> LinkBench::rightParams() const {
    if (link == Link::Tcp) return controller.address();
    if (link == Link::Relay) return relay.login();
    return std::nullopt;
}

void LinkBench::tryToConnect(std::optional<ConnectParams> params) {
    chooseLink();
    // USB takes no parameters; any that were given are ignored.
    if (link == Link::Usb) return connection.add(DeviceConnectionInitialEvent{});
    connection.add(DeviceConnectTryEvent{params ? params : rightParams()});
}

bool LinkBench::connect() {
    tryToConnect();
    // An attempt that needs more than these three seconds counts as failed, and its states are
    // kept for the test to look at.
    advance(3s);
    if (!connection.is<DeviceConnectedState>()) return false;
    states.clear();
    controller.received.clear();
    return true;
}

std::vector<std::string> LinkBench::takeReceived() {
    std::vector<std::string> codes;
    for (const Frame& frame : std::exchange(controller.received, {})) {
        const int destination = static_cast<int>(frame.destination);
        codes.push_back(QString("%1: %2/%3").arg(destination).arg(frame.com).arg(frame.scom).toStdString());
    }
    return codes;
}

bool LinkBench::openTransport(std::optional<ConnectParams> params) {
    chooseLink();
    // The choice of link is a queued event: it must be handled before `transport()` is asked for
    // the service.
    settle();
    QObject waiter;
    bool opened = false;
    transport().connect(params ? params : rightParams(), {&waiter, [&](bool result) { opened = result; }});
    settle();
    // Still false when the answer has not come by now, since no timer has fired meanwhile.
    return opened;
}

}  // namespace kelvio
