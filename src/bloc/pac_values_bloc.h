#pragma once

#include <variant>

#include "services/streams.h"

namespace kelvio {

class Services;
struct PacValues;

// Follows the link that has just been made, and starts the history sampler.
struct PacValuesInitialEvent {};
struct PacValuesUpdatedEvent {};
struct PacValuesSetLocalEvent {};
struct PacValuesSetTCPEvent {};
struct PacValuesSetDistantEvent {};
struct PacValuesSetDemoEvent {};
struct PacValuesGetRecupConfigEvent {};

using PacValuesEvent =
    std::variant<PacValuesInitialEvent, PacValuesUpdatedEvent, PacValuesSetLocalEvent, PacValuesSetTCPEvent,
                 PacValuesSetDistantEvent, PacValuesSetDemoEvent, PacValuesGetRecupConfigEvent>;

struct PacValuesUpdatingState {
    bool operator==(const PacValuesUpdatingState&) const = default;
};
struct PacValuesUpdatedState {
    const PacValues* values;
    int generation;  // tells a store from the one that it replaced

    bool operator==(const PacValuesUpdatedState&) const = default;
};

// `std::monostate` until the first emission.
using PacValuesState = std::variant<std::monostate, PacValuesUpdatingState, PacValuesUpdatedState>;

// Tells the screens when to read the store again, chooses the transport, and downloads the configuration
// anew when the controller flags a change. A state equal to the current one is not emitted.
class PacValuesBloc : public QObject {
    Q_OBJECT

public:
    using Event = PacValuesEvent;
    using State = PacValuesState;

    explicit PacValuesBloc(Services& services);
    ~PacValuesBloc() override;

    // The event is handled from the event loop, in the order of the calls.
    void add(Event event);

    const State& state() const { return state_; }

signals:
    void stateChanged(const kelvio::PacValuesState& state);

private:
    enum class Mode { Local, Demo, Tcp, Distant };

    void on(const PacValuesInitialEvent&);
    void on(const PacValuesUpdatedEvent&);
    void on(const PacValuesSetLocalEvent&) { setMode(Mode::Local, "set local"); }
    void on(const PacValuesSetTCPEvent&) { setMode(Mode::Tcp, "set TCP"); }
    void on(const PacValuesSetDistantEvent&) { setMode(Mode::Distant, "set distant"); }
    void on(const PacValuesSetDemoEvent&) { setMode(Mode::Demo, "set demo"); }
    void on(const PacValuesGetRecupConfigEvent&);

    void setMode(Mode mode, const char* consoleLine);
    void announce(bool loading);
    void setUpdated();
    void setState(const State& state);

    Services& services_;
    State state_;
    Subscription transportValues_, samples_;
    Timer guard_;  // the least time between two downloads while a change stays flagged
};

}  // namespace kelvio
