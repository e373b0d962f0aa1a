/*
 * Runs the system-facing classes against real files, child processes, a loopback socket and a
 * pseudo-terminal. The ProtectedFile tests keep building new objects, so a value has to pass
 * through the disk, and they kill a forked child in mid-save to see what stays behind. The
 * network, serial and process tests get their results through callbacks, so an event loop has to
 * run before they compare anything.
 */
#include "platform/system_platform.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <vector>

#include <QEventLoop>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "platform/protected_file.h"
#include "platform/system_backlight.h"
#include "platform/system_network.h"
#include "support/console_capture.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"
#include "support/test_platform.h"

namespace kelvio {
namespace {

TEST(ProtectedFile, KeepsItsTextsForTheOwnerAlone) {
    const TestPlatform machine;
    const QString path = machine.folders.protectedStore;
    // The length of 7 keeps the zero byte, at which a plain C string would end.
    const QString token = QString::fromLatin1("a;\n\"\xFF\0z", 7);
    putFile(path, "damaged, and open to everybody");
    // Qt keeps one hex digit each for owner, user, group and others, and 6 is read plus write. The
    // mask 0x77 below therefore picks out group and others.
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
    // Taking out the last value removes the file itself.
    EXPECT_FALSE(QFile::exists(path));

    // What an earlier run saved of a token with bytes above 127: one character for each.
    putFile(path, "{\"token\":\"\xC3\xA9\\u00ff\"}");
    EXPECT_EQ(ProtectedFile(path).value("token"), QString::fromLatin1("\xE9\xFF"));
}

TEST(ProtectedFile, AKilledWriteLeavesTheOldLoginAndACopyForTheOwnerAloneThatALaterStartClears) {
    const TestPlatform machine;
    const QString path = machine.folders.protectedStore;
    ASSERT_TRUE(ProtectedFile(path).setValue("token", "older"));
    const pid_t child = fork();
    if (child == 0) {
        const FullDisk killer(10, [](int) { std::raise(SIGKILL); });
        // _exit skips the destructors and exit handlers that belong to the parent. It is reached
        // only if the save ends, and the WIFSIGNALED check then fails.
        _exit(ProtectedFile(path).setValue("token", "longer than the room that is left") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ProtectedFile(path).value("token"), "older");

    const QDir folder = QFileInfo(path).dir();
    // The pattern wants a dot after the name, so the login itself is not listed and one hit means
    // one leftover copy.
    const QStringList copies = folder.entryList({"relay-login.*"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].startsWith("relay-login.kelvio-saving-")) << qPrintable(copies[0]);
    const QString copy = folder.filePath(copies[0]);
    EXPECT_EQ(QFileInfo(copy).permissions().toInt() & 0x77, 0) << "group and others";

    // This file lies beside the login too but has another kind of name, so clearing must go by the
    // name as well as the age.
    const QString ownCopy = path + ".backup";
    putFile(ownCopy, "{}", 1h);
    // Constructing a ProtectedFile is what clears old copies. The copy is fresh here and must
    // stay; once ageFile() has made it an hour old, the next construction removes it.
    const ProtectedFile nextStart(path);
    EXPECT_TRUE(QFile::exists(copy)) << "another program may still be writing it";
    ageFile(copy, 1h);
    const ProtectedFile laterStart(path);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(ownCopy));
    EXPECT_EQ(laterStart.value("token"), "older");
}

// From here on, the process dies at its first change of a file's permissions.
void dieAtAChangeOfPermissions() {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    const std::vector<unsigned> calls{
#ifdef __NR_chmod
        __NR_chmod,
#endif
        __NR_fchmod, __NR_fchmodat};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // A match skips calls.size() - i instructions and lands on the kill. With three calls, the
        // jump for i = 0 is instruction 1, so it goes on at 2 + 3 = 5, past the allow at 4.
        // Without a match the next comparison runs, and after the last one the allow. The two
        // returns must therefore stay in this order.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, calls[i], std::uint8_t(calls.size() - i), 0));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    const sock_fprog program{std::uint16_t(filter.size()), filter.data()};
    // An unprivileged process may install a filter only after this call. The filter cannot be
    // taken off again, so this function belongs in a forked child.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

// Someone who opens the copy in the instant after its creation keeps reading it after the login is written.
TEST(ProtectedFile, ItsCopyIsForTheOwnerAloneFromItsCreationOn) {
    const TestPlatform machine;
    const QString path = machine.folders.protectedStore;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    const pid_t child = fork();
    if (child == 0) {
        // With this mask a file created in the ordinary way would be 0644, readable by everybody.
        // A stricter mask inherited from the caller would hide that.
        umask(022);
        dieAtAChangeOfPermissions();
        _exit(ProtectedFile(path).setValue("token", "secret") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const QStringList copies = QFileInfo(path).dir().entryList({"relay-login.*"}, QDir::Files);
    // A finished save leaves no such copy, so finding one also shows that the child died on the
    // way.
    ASSERT_EQ(copies.size(), 1) << "exit status " << status;
    EXPECT_EQ(QFileInfo(QFileInfo(path).dir().filePath(copies[0])).permissions().toInt() & 0x77, 0)
        << "group and others";
}

TEST(ProtectedFile, AWriteThatCannotBeDoneFailsAloudAndKeepsTheOldLogin) {
    const TestPlatform machine;
    const QString path = machine.folders.protectedStore;
    const QString folder = QFileInfo(path).path();
    ConsoleCapture console;
    const auto failsAloud = [&] {
        console.lines.clear();
        return !ProtectedFile(path).setValue("token", "newer") && console.shows("Couldn't write");
    };
    ASSERT_TRUE(ProtectedFile(path).setValue("token", "older"));
    // The temporary FullDisk lives to the end of this statement, so it covers the save inside
    // failsAloud() and is gone before the expectation reports anything. ReadOnlyFolder is used the
    // same way below.
    const bool onFullDisk = (FullDisk(10), failsAloud());
    EXPECT_TRUE(onFullDisk);
    const bool inReadOnlyFolder = (ReadOnlyFolder(folder), failsAloud());
    EXPECT_TRUE(inReadOnlyFolder);
    EXPECT_EQ(ProtectedFile(path).value("token"), "older");

    ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path));
    EXPECT_EQ(ProtectedFile(path).value("token"), std::nullopt);
    EXPECT_TRUE(failsAloud()) << "a folder in place of the file";
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(SystemNetwork, LoadsTheProgramsNetworkWithTheFirstSocket) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray heard;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket* peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [&heard, peer] {
            heard += peer->readAll();
            peer->write("pong");
        });
    });

    SystemNetwork network(KELVIO_NETWORK_LIBRARY);
    QEventLoop loop;
    QByteArray answer;
    std::unique_ptr<TcpSocket> socket;
    socket = network.socket({
        .connected = [&] { socket->write("ping"); },
        .readable =
            [&] {
                answer += socket->readAll();
                loop.quit();
            },
        .failed = [&](const QString&) { loop.quit(); },
    });
    ASSERT_TRUE(socket);
    EXPECT_FALSE(socket->isConnected());
    socket->connectToHost("127.0.0.1", server.serverPort());
    // Ends the wait if neither readable nor failed is called; the comparisons below then fail and
    // the test does not hang.
    QTimer::singleShot(5s, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(socket->isConnected());
    EXPECT_EQ(heard, "ping");
    EXPECT_EQ(answer, "pong");
}

TEST(SystemNetwork, WithoutItsLibraryGivesNoSocketAndSaysWhyEachTime) {
    const ConsoleCapture console;
    SystemNetwork network("nowhere/network.so");
    EXPECT_EQ(network.socket({}), nullptr);
    EXPECT_EQ(network.socket({}), nullptr);
    EXPECT_EQ(console.lines.filter("No network: ").size(), 2) << console.lines.join('\n').toStdString();
}

TEST(SystemBacklight, ScalesToTheRangeOfTheDevice) {
    const QTemporaryDir devices;
    SystemBacklight backlight(devices.path());
    // The device folder does not exist yet. The same object finds it below, so it must not settle
    // on a device at construction.
    EXPECT_EQ(backlight.brightness(), std::nullopt);

    putFile(devices.filePath("panel/max_brightness"), "200\n");
    putFile(devices.filePath("panel/brightness"), "50\n");
    // 50 of 200 is 0.25, and 0.6 of 200 is written back as 120.
    EXPECT_EQ(backlight.brightness(), 0.25);
    backlight.setBrightness(0.6);
    EXPECT_EQ(contentOf(devices.filePath("panel/brightness")), "120");
}

#if __has_include(<QtSerialPort/QSerialPort>)
TEST(SystemSerialPort, CarriesRawBytesBothWays) {
    // Non-blocking, so that the read loop in echo ends when nothing more is waiting.
    const int farEnd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(unlockpt(farEnd), 0);
    SystemPlatform system({});
    SerialPort& port = system.platform().serialPort;
    Bytes received;
    QObject::connect(&port, &SerialPort::received,
                     [&](ByteView chunk) { received.insert(received.end(), chunk.begin(), chunk.end()); });
    EXPECT_FALSE(port.open("/dev/no-such-device"));
    ASSERT_TRUE(port.open(ptsname(farEnd)));

    // Bytes that a terminal would translate or swallow.
    const Bytes sent{0x00, 0x0A, 0x0D, 0x03, 0x11, 0x13, 0xFF};
    port.write(sent);
    // Each call sends back what has arrived, then tells whether everything has returned.
    // qWaitFor() runs the event loop between calls, which lets the port write and receive.
    const auto echo = [&] {
        char byte = 0;
        while (read(farEnd, &byte, 1) == 1) EXPECT_EQ(write(farEnd, &byte, 1), 1);
        return received.size() >= sent.size();
    };
    EXPECT_TRUE(QTest::qWaitFor(echo));
    EXPECT_EQ(received, sent);
    port.close();
    close(farEnd);
}
#endif

TEST(ProcessRunner, SucceedsOnlyOnAZeroExitCodeAndUsesNoShell) {
    // A shell would cut the first case at its semicolons, and would make the third succeed through
    // true. The last case ends by a signal, which counts as a failure.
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
        // Both runs report to the same list, but the first owner is destroyed before the loop
        // starts, so only one result may arrive.
        for (QObject* owner : {closedPage.get(), static_cast<QObject*>(&loop)}) {
            system.platform().processes.run(program, arguments, owner, [&](bool succeeded) {
                results.push_back(succeeded);
                loop.quit();
            });
        }
        closedPage.reset();
        // The callback has to come from the running loop: a quit() before exec() has no effect,
        // and the wait would not end.
        loop.exec();
        settle();
        EXPECT_THAT(results, testing::ElementsAre(succeeds)) << qPrintable(program);
    }
}

}  // namespace
}  // namespace kelvio
