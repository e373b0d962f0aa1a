#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace kelvio {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;
using Micros = std::chrono::microseconds;
using Action = std::function<void()>;

// Runs the action from the event loop, after the caller has returned, unless `owner` is gone by then.
void later(QObject* owner, Action action);

class Timer;

// The local date and time to the microsecond, which QDateTime alone does not hold.
struct LocalTime {
    QDateTime dateTime;  // to the millisecond
    int microsecond{};   // past the millisecond, 0 to 999
};

// The one source of time. It must outlive its timers.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Millis now() const = 0;  // monotonic
    virtual LocalTime localTime() const = 0;

protected:
    std::optional<Millis> nextDeadline() const;
    std::size_t pendingTimers() const { return deadlines_.size(); }
    // Fires the earliest timer if it is due; false when none is.
    bool fireNext();
    virtual void deadlinesChanged() {}

private:
    friend class Timer;
    using Deadlines = std::multimap<Millis, Timer*>;
    Deadlines deadlines_;
};

// One pending action. Starting again replaces it; destroying the timer, even from its action, cancels it.
class Timer {
public:
    explicit Timer(Clock& clock) : clock_(clock) {}
    ~Timer() { cancel(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void once(Millis delay, Action action);
    void every(Millis period, Action action);
    void cancel();
    bool active() const { return entry_.has_value(); }

private:
    friend class Clock;
    void schedule(Millis deadline);
    void fire();

    Clock& clock_;
    std::optional<Clock::Deadlines::iterator> entry_;
    std::optional<Millis> period_;
    Action action_;
};

// Real time. It wakes the process only when a timer is due.
class SystemClock final : public Clock {
public:
    SystemClock();

    Millis now() const override { return Millis(elapsed_.elapsed()); }
    LocalTime localTime() const override;

private:
    void deadlinesChanged() override;

    QElapsedTimer elapsed_;
    QTimer wakeUp_;
};

}  // namespace kelvio
