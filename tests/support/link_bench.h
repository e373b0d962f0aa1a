#pragma once

#include "bloc/device_connection_bloc.h"
#include "bloc/pac_values_bloc.h"
#include "support/console_capture.h"
#include "support/fake_relay.h"
#include "support/test_platform.h"

namespace kelvio {

enum class Link { Tcp, Relay, Usb, Demo };

// The program without its screens, facing a controller over one kind of link. USB, or `embedded`, makes
// it the embedded screen; on USB the cable is plugged in.
class LinkBench {
public:
    explicit LinkBench(Link link, int model = Model::Torix, bool embedded = false);

    // What the login screen posts to choose the link and start an attempt.
    void tryToConnect(std::optional<ConnectParams> params = {});
    // A whole attempt. When it succeeds, what it left in `states` and `controller.received` is forgotten.
    [[nodiscard]] bool connect();

    // The transport alone, with no machine listening. True when its `connect` was, with no time passing.
    [[nodiscard]] bool openTransport(std::optional<ConnectParams> params = {});
    ICOMService& transport() { return *services.provider.service(); }

    // What the controller has received since the last call, each as "destination: command/sub-command".
    std::vector<std::string> takeReceived();

    void advance(Millis duration) { machine.clock.advance(duration); }

    const Link link;
    ConsoleCapture console;
    TestPlatform machine;
    FakeController controller;
    FakeRelay relay{controller};
    Services services;
    PacValues& store = services.store;
    DeviceConnectionBloc connection{services};
    PacValuesBloc values{services};

    // Each state of `connection`: a progress text, "update", "connected", "disconnected", "failed",
    // "multiple", "expired" or "absent".
    std::vector<std::string> states;

private:
    void chooseLink();
    std::optional<ConnectParams> rightParams() const;
};

}  // namespace kelvio
