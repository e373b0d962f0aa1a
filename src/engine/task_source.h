#pragma once

#include <chrono>

namespace kelvio {

using Nanos = std::chrono::nanoseconds;
inline constexpr Nanos noTask = Nanos::max();

// An engine, as a message loop sees it.
class TaskSource {
public:
    // Runs the pending tasks, and gives the delay until the next one, or `noTask`.
    virtual Nanos processMessages() = 0;

protected:
    ~TaskSource() = default;
};

}  // namespace kelvio
