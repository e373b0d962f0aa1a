/*
 * Keeps one timer per debouncer id in the shared keeper, so each `run` rearms the same timer with
 * its action.
 */
#include "services/debouncer.h"

namespace kelvio {
namespace {

constexpr Millis quietTime = 500ms;

}  // namespace

void Debouncer::run(Action action) {
    Timer& timer = keeper_.pending_.try_emplace(id_, keeper_.clock_).first->second;
    timer.once(quietTime, [&keeper = keeper_, id = id_, action = std::move(action)] {
        keeper.pending_.erase(id);
        action();
    });
}

}  // namespace kelvio
