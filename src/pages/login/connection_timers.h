#pragma once

#include <deque>

#include "pages/context.h"

namespace kelvio {

// Watches over a connection attempt: it asks for the configuration again, in case a request was lost, and
// gives up on an attempt that hangs.
class ConnectionTimers {
public:
    explicit ConnectionTimers(const Context& context);

    // Starts the timers that are not running; the others keep their time.
    void arm();
    void cancel();

private:
    struct Slot {
        Slot(Clock& clock, Millis delay, Action action)
            : timer(clock), delay(delay), action(std::move(action)) {}

        Timer timer;
        Millis delay;
        Action action;
    };

    std::deque<Slot> slots_;
};

}  // namespace kelvio
