#pragma once

#include <cstdint>
#include <map>

#include "platform/clock.h"

namespace kelvio {

// Holds what debouncers have put off, so that a set-point still goes out after its page has closed.
class DebouncedActions {
public:
    explicit DebouncedActions(Clock& clock) : clock_(clock) {}

    // For the end of a link: nothing that was put off goes into it, nor into the next one.
    void dropAll() { pending_.clear(); }

private:
    friend class Debouncer;

    Clock& clock_;
    std::uint64_t debouncersMade_ = 0;
    std::map<std::uint64_t, Timer> pending_;  // by debouncer
};

// Runs only the last action of a burst, 500 ms after it was asked for.
class Debouncer {
public:
    explicit Debouncer(DebouncedActions& keeper) : keeper_(keeper), id_(keeper.debouncersMade_++) {}

    // The action outlives this debouncer: it must not refer to the debouncer's owner.
    void run(Action action);

private:
    DebouncedActions& keeper_;
    std::uint64_t id_;
};

}  // namespace kelvio
