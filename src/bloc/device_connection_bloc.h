#pragma once

#include <variant>

#include "services/com/icom_service.h"
#include "services/outstanding_writes.h"

namespace kelvio {

class Services;

// Connects the embedded screen to its controller.
struct DeviceConnectionInitialEvent {};
struct DeviceConnectTryEvent {
    std::optional<ConnectParams> params;
};
struct DeviceSendTrameEvent {
    Frame trame;
    bool noWait = false;
    OutstandingWrites::Hold hold;    // keeps earlier answers off what the frame writes until it is queued
    const void* repeatOf = nullptr;  // set: sent again at each update, see ICOMService::sendRepeat
};
struct DeviceDropRepeatsEvent {
    const void* repeatOf;
};
// Asks for the end of the link, where DeviceDisconnectedEvent reports it.
struct DeviceDisconnectEvent {};
struct DeviceConnectedEvent {};
struct DeviceDisconnectedEvent {};
struct DeviceConnectFailedEvent {};
struct DeviceConnectFailedMultipleEvent {};
struct DeviceConnectFailedExpireEvent {};
struct DeviceConnectFailedAbsencePacEvent {};

using DeviceConnectionEvent =
    std::variant<DeviceConnectionInitialEvent, DeviceConnectTryEvent, DeviceSendTrameEvent,
                 DeviceDropRepeatsEvent, DeviceDisconnectEvent, DeviceConnectedEvent, DeviceDisconnectedEvent,
                 DeviceConnectFailedEvent, DeviceConnectFailedMultipleEvent, DeviceConnectFailedExpireEvent,
                 DeviceConnectFailedAbsencePacEvent>;

struct DeviceConnectingState {
    QString text;
};
// Comes just before each progress text, which would otherwise count as the same state.
struct DeviceConnectingUpdateState {};
struct DeviceConnectedState {};
struct DeviceDisconnectedState {};
// A failure shuts its link, so DeviceDisconnectedState follows each of these four.
struct DeviceConnectionFailedState {};
struct DeviceConnectionFailedMultipleState {};
struct DeviceConnectionFailedExpireState {};
struct DeviceConnectionFailedAbsencePacState {};

// `std::monostate` until the first emission.
using DeviceConnectionState =
    std::variant<std::monostate, DeviceConnectingState, DeviceConnectingUpdateState, DeviceConnectedState,
                 DeviceDisconnectedState, DeviceConnectionFailedState, DeviceConnectionFailedMultipleState,
                 DeviceConnectionFailedExpireState, DeviceConnectionFailedAbsencePacState>;

// The state of the link to the heat pump. A state of the same kind as the current one is not emitted.
class DeviceConnectionBloc : public QObject {
    Q_OBJECT

public:
    using Event = DeviceConnectionEvent;
    using State = DeviceConnectionState;

    explicit DeviceConnectionBloc(Services& services);
    ~DeviceConnectionBloc() override;

    // The event is handled from the event loop, in the order of the calls.
    void add(Event event);

    const State& state() const { return state_; }
    template <class Kind>
    bool is() const {
        return std::holds_alternative<Kind>(state_);
    }

signals:
    void stateChanged(const kelvio::DeviceConnectionState& state);

private:
    void handle(const Event& event);
    void on(const DeviceConnectionInitialEvent&);
    void on(const DeviceConnectTryEvent& event);
    void on(const DeviceSendTrameEvent& event);
    void on(const DeviceDropRepeatsEvent& event);
    void on(const DeviceDisconnectEvent&) { endLink(DeviceDisconnectedState{}); }
    void on(const DeviceConnectedEvent&) { setState(DeviceConnectedState{}); }
    void on(const DeviceDisconnectedEvent&);
    void on(const DeviceConnectFailedEvent&) { endLink(DeviceConnectionFailedState{}); }
    void on(const DeviceConnectFailedMultipleEvent&) { endLink(DeviceConnectionFailedMultipleState{}); }
    void on(const DeviceConnectFailedExpireEvent&) { endLink(DeviceConnectionFailedExpireState{}); }
    void on(const DeviceConnectFailedAbsencePacEvent&) { endLink(DeviceConnectionFailedAbsencePacState{}); }

    void listenTo(ICOMService& transport);
    void onStatus(LinkStatus status);
    void download();
    void endLink(State state);
    void forgetHeatPump();
    void setState(State state);

    Services& services_;
    State state_;
    ICOMService* transport_ = nullptr;  // from the start of an attempt until its link is ended or refused
    Subscription status_;
    std::unique_ptr<QObject> attempt_;  // owns what the attempt waits for, and takes it along when it ends
};

}  // namespace kelvio
