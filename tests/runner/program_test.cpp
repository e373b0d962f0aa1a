/*
 * Runs the built program as a separate process and checks its exit code, standard output and error
 * messages. The fixture lays out a folder with the executable, data/app.so and the description of
 * a virtual screen. A test may damage the library or change the environment before it calls run(),
 * which fills output and errors anew.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace kelvio {
namespace {

using testing::HasSubstr;

// The real program, copied to a folder of its own, with the probe as its library.
class Program : public testing::Test {
protected:
    Program() {
        const QDir tests(QCoreApplication::applicationDirPath());
        QDir(folder.path()).mkdir("data");
        // EXPECT rather than ASSERT, since ASSERT returns from the function in a way that a
        // constructor does not allow.
        EXPECT_TRUE(QFile::copy(tests.filePath("../kelvio"), folder.filePath("kelvio")));
        EXPECT_TRUE(QFile::copy(tests.filePath("probe/data/app.so"), library));

        // The offscreen platform reads this file, so the 1366 x 768 screen leads to the 546 x 307
        // view that the first test expects.
        write(folder.filePath("screen.json"),
              R"({"screens": [{"name": "laptop", "width": 1366, "height": 768}]})");
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + folder.filePath("screen.json"));
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    }

    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The exit code, or -1 after a crash or a hang.
    int run(const QStringList& arguments = {}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        // Started from the root folder, the program has to find data/app.so from its own place,
        // not from the working directory.
        process.setWorkingDirectory(QDir::rootPath());
        process.start(folder.filePath("kelvio"), arguments);
        const bool ended = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
        output = process.readAllStandardOutput().toStdString();
        errors = process.readAllStandardError().toStdString();
        return ended ? process.exitCode() : -1;
    }

    QTemporaryDir folder;
    // Built from folder, so it must be declared after it.
    QString library = folder.filePath("data/app.so");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::string output, errors;
};

TEST_F(Program, HostsItsLibraryUntilTheWindowCloses) {
    // Qt normally takes -platform for itself, and none is no platform, so the start would fail if
    // Qt saw it. The library must get it unchanged, like the empty argument.
    EXPECT_EQ(run({"close", "é", "", "-platform", "none"}), 0) << errors;
    EXPECT_EQ(output, "arguments [close|\xC3\xA9||-platform|none]\n"
                      "view 546x307\n"
                      "size 546x307\n"
                      "events served\n"
                      "window Kelvio at 10,10\n"
                      "icon 16 24 32 48 64 128\n"
                      "destroyed\n");
    EXPECT_THAT(errors, HasSubstr("No native side for nothing on channel nowhere"));
}

TEST_F(Program, TakesATitleAskedForWhileTheLibraryStarts) {
    EXPECT_EQ(run({"close", "retitle"}), 0) << errors;
    EXPECT_THAT(output, HasSubstr("window Corvane - zoé@example.org at"));
}

TEST_F(Program, ExplainsALibraryThatDoesNotStart) {
    EXPECT_EQ(run({"refuse"}), 1);
    EXPECT_THAT(errors, HasSubstr("Kelvio cannot start: its library refused to."));
    EXPECT_EQ(run({"throw"}), 1);
    EXPECT_THAT(errors, HasSubstr("Kelvio cannot start: no translations"));
}

TEST_F(Program, ExplainsAMissingDamagedOrForeignLibrary) {
    QFile::remove(library);
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(errors, HasSubstr("data/app.so is missing."));

    write(library, "not a library");
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(errors, HasSubstr("Kelvio cannot start: Cannot load library"));

    // QFile::copy does not replace an existing file, so the damaged one goes first. The Qt plugin
    // is a real library but not the program's own, which calls for a different message.
    QFile::remove(library);
    QFile::copy(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqminimal.so", library);
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(errors, HasSubstr("data/app.so is not Kelvio's library."));
}

TEST_F(Program, ExplainsAMissingDisplay) {
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(errors, HasSubstr("Kelvio cannot start: no window can be opened."));
}

}  // namespace
}  // namespace kelvio
