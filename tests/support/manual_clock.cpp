/*
 * Moves time from one timer deadline to the next, letting the event loop run dry after each, so
 * that a test sees the same order of events at each run.
 */
#include "support/manual_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace kelvio {

void settle() {
    // Two quiet turns: one can end by queuing an event without reporting any work.
    for (int quietTurns = 0; quietTurns < 2;) {
        const bool worked = QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents);
        // Processing events by hand leaves deferred deletions queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quietTurns = worked ? 0 : quietTurns + 1;
    }
}

LocalTime ManualClock::localTime() const {
    return {QDateTime(QDate(2026, 3, 15), QTime(10, 30)).addMSecs(now().count()),
            static_cast<int>((now_ - now()).count())};
}

void ManualClock::advance(Micros duration) {
    const Micros end = now_ + duration;
    settle();
    // Asked again at each turn, since a timer that fires may start another one due before `end`.
    for (auto deadline = nextDeadline(); deadline && *deadline <= end; deadline = nextDeadline()) {
        // An overdue deadline must not turn the clock back.
        now_ = std::max<Micros>(now_, *deadline);
        fireNext();
        settle();
    }
    now_ = end;
}

}  // namespace kelvio
