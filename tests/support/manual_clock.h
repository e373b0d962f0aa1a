#pragma once

#include "platform/clock.h"

namespace kelvio {

// Runs queued events, deferred deletions and ready socket reads until none is left. No time passes.
void settle();

// Time that moves only by hand. Its local time starts at 15 March 2026, 10:30.
class ManualClock final : public Clock {
public:
    Millis now() const override { return std::chrono::floor<Millis>(now_); }
    LocalTime localTime() const override;

    // Fires the timers in order, settling before the first and after each. Timers keep to the
    // millisecond; the microseconds show only in the local time.
    void advance(Micros duration);
    using Clock::pendingTimers;

private:
    Micros now_{};
};

}  // namespace kelvio
