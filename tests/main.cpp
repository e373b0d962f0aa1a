#include <gmock/gmock.h>

#include <QApplication>
#include <cstdio>

#include "platform/console.h"

namespace {

// Keeps the program's last console lines, and shows them only when the test has failed.
class QuietConsole final : public testing::EmptyTestEventListener {
    static constexpr int keptLines = 100;

    void OnTestStart(const testing::TestInfo&) override {
        kelvio::redirectConsole([this](const QString& line) {
            if (lines_.size() == keptLines) lines_.removeFirst();
            lines_ << line;
        });
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        kelvio::redirectConsole({});
        if (test.result()->Failed()) {
            for (const QString& line : lines_) std::printf("  console: %s\n", qUtf8Printable(line));
        }
        lines_.clear();
    }

    QStringList lines_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new QuietConsole);
    QApplication application(argc, argv);
    // A text cursor blinks by the wall clock, so pictures would differ from run to run: keep it shown.
    QApplication::setCursorFlashTime(0);
    return RUN_ALL_TESTS();
}
