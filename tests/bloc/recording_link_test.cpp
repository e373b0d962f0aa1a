#include <gmock/gmock.h>
#include <malloc.h>

#include <QDir>

#include "support/link_bench.h"

namespace kelvio {
namespace {

void startRecording(LinkBench& bench, int seconds) {
    bench.store.recordingData = true;
    bench.store.recordTime = seconds;
    bench.services.recorder.startRecording();
}

// Over every log: a fresh store would be logged under another name.
qsizetype loggedLines(const LinkBench& bench) {
    qsizetype lines = 0;
    for (const QFileInfo& log : QDir(bench.machine.makerFile("")).entryInfoList({"log_*"})) {
        lines += contentOf(log.filePath()).count('\n') - 1;
    }
    return lines;
}

// A link that drops by itself ends its recording in its transport, which the connection tests show.
TEST(RecordingOverALink, EndsHoweverTheLinkIsEnded) {
    const DeviceConnectionEvent endings[]{
        DeviceDisconnectEvent{}, DeviceConnectFailedEvent{}, DeviceConnectFailedMultipleEvent{},
        DeviceConnectFailedExpireEvent{}, DeviceConnectFailedAbsencePacEvent{}};
    for (const Link link : {Link::Tcp, Link::Relay, Link::Usb, Link::Demo}) {
        for (const DeviceConnectionEvent& ending : endings) {
            SCOPED_TRACE(testing::Message() << "link " << int(link) << ", event " << ending.index());
            LinkBench bench(link);
            ASSERT_TRUE(bench.connect());
            startRecording(bench, 6);
            bench.advance(7s);
            bench.connection.add(ending);
            bench.advance(30s);
            EXPECT_EQ(loggedLines(bench), 2);
            EXPECT_FALSE(bench.store.recordingData);
        }
    }
}

TEST(RecordingOverALink, AWholeDayLeavesMemoryFlat) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer has a heap of its own, which mallinfo2 does not see.";
#endif
    LinkBench bench(Link::Demo);
    ASSERT_TRUE(bench.connect());
    startRecording(bench, 60);
    const auto heapAfter = [&](int hours) {
        for (int minute = 0; minute < 60 * hours; ++minute) {
            bench.advance(1min);
            bench.console.lines.clear();
        }
        const auto heap = mallinfo2();
        return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    };

    const std::int64_t warm = heapAfter(1);
    const std::int64_t growth = heapAfter(23) - warm;
    // The smallest leak, one block of 32 bytes for each line, would come to 44 kB.
    EXPECT_LT(growth, 32'000);
    EXPECT_EQ(loggedLines(bench), 1 + 24 * 60);
}

}  // namespace
}  // namespace kelvio
