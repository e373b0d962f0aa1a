#pragma once

#include "platform/clock.h"

namespace kelvio {

// Runs queued events, deferred deletions and ready socket reads until none is left. No time passes.
void settle();

// Time that moves only by hand. Its local time starts at 15 March 2026, 10:30.
class ManualClock final : public Clock {
public:
    Millis now() const override { return now_; }
    QDateTime localTime() const override;

    // Fires the timers in order, settling before the first and after each.
    void advance(Millis duration);
    using Clock::pendingTimers;

private:
    Millis now_{};
};

}  // namespace kelvio
