#include "platform/system_platform.h"

#include <gmock/gmock.h>

#include <QEventLoop>
#include <QFileInfo>

#include "platform/protected_file.h"
#include "platform/system_backlight.h"
#include "support/test_platform.h"

namespace kelvio {
namespace {

TEST(ProtectedFile, KeepsItsTextsForTheOwnerAlone) {
    const TestPlatform machine;
    const QString path = machine.folders.protectedStore;
    const QString token = QString::fromLatin1("a;\n\"\xFF\0z", 7);
    putFile(path, "damaged, and open to everybody");
    QFile::setPermissions(path, QFile::Permissions(0x6666));
    EXPECT_EQ(ProtectedFile(path).value("token"), std::nullopt);

    ASSERT_TRUE(ProtectedFile(path).setValue("token", token));
    ASSERT_TRUE(ProtectedFile(path).setValue("ip", "10.0.0.2"));
    EXPECT_EQ(ProtectedFile(path).value("token"), token);
    EXPECT_EQ(QFileInfo(path).permissions().toInt() & 0x77, 0) << "group and others";

    EXPECT_TRUE(ProtectedFile(path).remove("token"));
    EXPECT_EQ(ProtectedFile(path).value("token"), std::nullopt);
    EXPECT_EQ(ProtectedFile(path).value("ip"), "10.0.0.2");
    EXPECT_TRUE(ProtectedFile(path).remove("ip"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SystemBacklight, ScalesToTheRangeOfTheDevice) {
    const QTemporaryDir devices;
    SystemBacklight backlight(devices.path());
    EXPECT_EQ(backlight.brightness(), std::nullopt);

    putFile(devices.filePath("panel/max_brightness"), "200\n");
    putFile(devices.filePath("panel/brightness"), "50\n");
    EXPECT_EQ(backlight.brightness(), 0.25);
    backlight.setBrightness(0.6);
    EXPECT_EQ(contentOf(devices.filePath("panel/brightness")), "120");
}

TEST(ProcessRunner, SucceedsOnlyOnAZeroExitCodeAndUsesNoShell) {
    const struct {
        QString program;
        QStringList arguments;
        bool succeeds;
    } cases[] = {
        {"test", {"a; exit 1", "=", "a; exit 1"}, true},
        {"false", {}, false},
        {"false; true", {}, false},  // no such program
        {"sh", {"-c", "kill -9 $$"}, false},
    };
    SystemPlatform system({});
    for (const auto& [program, arguments, succeeds] : cases) {
        QEventLoop loop;
        std::vector<bool> results;
        auto closedPage = std::make_unique<QObject>();
        for (QObject* owner : {closedPage.get(), static_cast<QObject*>(&loop)}) {
            system.platform().processes.run(program, arguments, owner, [&](bool succeeded) {
                results.push_back(succeeded);
                loop.quit();
            });
        }
        closedPage.reset();
        loop.exec();
        settle();
        EXPECT_THAT(results, testing::ElementsAre(succeeds)) << qPrintable(program);
    }
}

}  // namespace
}  // namespace kelvio
