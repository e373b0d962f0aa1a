#include "platform/system_platform.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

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

    // What an earlier run saved of a token with bytes above 127: one character for each.
    putFile(path, "{\"token\":\"\xC3\xA9\\u00ff\"}");
    EXPECT_EQ(ProtectedFile(path).value("token"), QString::fromLatin1("\xE9\xFF"));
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
    EXPECT_EQ(backlight.brightness(), std::nullopt);

    putFile(devices.filePath("panel/max_brightness"), "200\n");
    putFile(devices.filePath("panel/brightness"), "50\n");
    EXPECT_EQ(backlight.brightness(), 0.25);
    backlight.setBrightness(0.6);
    EXPECT_EQ(contentOf(devices.filePath("panel/brightness")), "120");
}

#if __has_include(<QtSerialPort/QSerialPort>)
TEST(SystemSerialPort, CarriesRawBytesBothWays) {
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
