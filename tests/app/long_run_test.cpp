#include <malloc.h>
#include <unistd.h>

#include <QApplication>

#include "bloc/device_connection_bloc.h"
#include "pages/energie/historique_page.h"
#include "pages/usine/menus.h"
#include "support/ui/app.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own count of the bytes that the program holds; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kelvio {
namespace {

// What the program holds that could grow as it runs.
struct Holdings {
    std::size_t heapBytes, residentBytes, widgets, objects, timers;
};

Holdings holdingsOf(App& app) {
#ifdef __SANITIZE_ADDRESS__
    // Freed blocks wait in quarantine here, so the resident memory says nothing.
    const std::size_t heap = __sanitizer_get_current_allocated_bytes(), resident = 0;
#else
    const struct mallinfo2 allocator = mallinfo2();
    const std::size_t heap = allocator.uordblks + allocator.hblkhd;
    const std::size_t resident =
        contentOf("/proc/self/statm").split(' ').value(1).toULongLong() * sysconf(_SC_PAGESIZE);
#endif
    return {.heapBytes = heap,
            .residentBytes = resident,
            .widgets = static_cast<std::size_t>(QApplication::allWidgets().size()),
            .objects = static_cast<std::size_t>(app.window().findChildren<QObject*>().size()),
            .timers = app.clock().pendingTimers()};
}

// A day, or a few hours where the sanitizers make each one slow; KELVIO_LONG_RUN_HOURS chooses another.
int hoursToRun() {
#ifdef __SANITIZE_ADDRESS__
    constexpr int usualHours = 4;
#else
    constexpr int usualHours = 24;
#endif
    const int hours = qEnvironmentVariableIntValue("KELVIO_LONG_RUN_HOURS");
    return hours > 1 ? hours : usualHours;
}

TEST(LongRun, HoursOfRecordingUnderTheLiveHistoryLeaveMemoryFlat) {
    App app = connected();
    app.open<ParametresAvancesUsinePage>().tap("RECORD_LOGFILE").tap("YES").validate();
    ASSERT_TRUE(app.store().recordingData);
    app.open<HistoriquePage>();
    const QString log = app.machine.makerFile("log_corvane_pacDEMO26010042.csv");

    // The first hour fills the history's ring.
    const auto runAnHour = [&app] {
        for (int minute = 0; minute < 60; ++minute) app.wait(1min);
    };
    runAnHour();
    const Holdings start = holdingsOf(app);
    const qsizetype startLines = contentOf(log).count('\n');
    const int hours = hoursToRun();
    for (int hour = 1; hour < hours; ++hour) runAnHour();
    const Holdings end = holdingsOf(app);

    EXPECT_TRUE(app.context().connection.is<DeviceConnectedState>());
    EXPECT_EQ(app.page(), "HistoriquePage");
    EXPECT_EQ(contentOf(log).count('\n') - startLines, (hours - 1) * 3600 / 3)
        << "a line every three seconds";
    EXPECT_EQ(end.widgets, start.widgets);
    EXPECT_EQ(end.objects, start.objects);
    EXPECT_EQ(end.timers, start.timers);
    // Room for the allocator's own bookkeeping, less than a byte a second over a day.
    EXPECT_LT(end.heapBytes, start.heapBytes + 64 * 1024) << start.heapBytes << " then " << end.heapBytes;
    EXPECT_LT(end.residentBytes, start.residentBytes + 4 * 1024 * 1024)
        << start.residentBytes << " then " << end.residentBytes;
}

}  // namespace
}  // namespace kelvio
