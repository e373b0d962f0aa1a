#include "platform/clock.h"

namespace kelvio {

void later(QObject* owner, Action action) {
    QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

std::optional<Millis> Clock::nextDeadline() const {
    if (deadlines_.empty()) return std::nullopt;
    return deadlines_.begin()->first;
}

bool Clock::fireNext() {
    if (deadlines_.empty() || deadlines_.begin()->first > now()) return false;
    deadlines_.begin()->second->fire();
    return true;
}

void Timer::once(Millis delay, Action action) {
    period_.reset();
    action_ = std::move(action);
    schedule(clock_.now() + delay);
}

void Timer::every(Millis period, Action action) {
    once(period, std::move(action));
    period_ = period;
}

void Timer::cancel() {
    if (!entry_) return;
    clock_.deadlines_.erase(*entry_);
    entry_.reset();
    clock_.deadlinesChanged();
}

void Timer::schedule(Millis deadline) {
    if (entry_) clock_.deadlines_.erase(*entry_);
    entry_ = clock_.deadlines_.emplace(deadline, this);
    clock_.deadlinesChanged();
}

void Timer::fire() {
    // A copy, because the action may restart or destroy this timer.
    const Action action = action_;
    if (period_) {
        // Periods missed while the computer slept are skipped, not replayed.
        const Millis due = (*entry_)->first;
        schedule(due + ((clock_.now() - due) / *period_ + 1) * *period_);
    } else {
        cancel();
    }
    action();
}

SystemClock::SystemClock() {
    elapsed_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    // One timer for each turn of the event loop, so that what it queued runs before the next one.
    wakeUp_.callOnTimeout([this] {
        if (!fireNext()) deadlinesChanged();
    });
}

LocalTime SystemClock::localTime() const {
    const auto sinceEpoch = std::chrono::floor<Micros>(std::chrono::system_clock::now()).time_since_epoch();
    const Millis milliseconds = std::chrono::floor<Millis>(sinceEpoch);
    return {QDateTime::fromMSecsSinceEpoch(milliseconds.count()),
            static_cast<int>((sinceEpoch - milliseconds).count())};
}

void SystemClock::deadlinesChanged() {
    if (const auto deadline = nextDeadline()) {
        wakeUp_.start(std::max(*deadline - now(), 0ms));
    } else {
        wakeUp_.stop();
    }
}

}  // namespace kelvio
