#pragma once

#include <set>

#include "engine/task_source.h"

namespace kelvio {

// The main thread's loop: window messages and engine tasks, asleep when there are neither.
class RunLoop {
public:
    void AddEngine(TaskSource& engine) { engines_.insert(&engine); }
    void RemoveEngine(TaskSource& engine) { engines_.erase(&engine); }

    // Serves every engine. Gives the time of the earliest next task, or `noTask`.
    Nanos ProcessEngineMessages();
    // Returns at the quit message.
    void Run();

private:
    std::set<TaskSource*> engines_;
};

}  // namespace kelvio
