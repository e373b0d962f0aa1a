#pragma once

#include <QMap>
#include <QTemporaryDir>
#include <chrono>
#include <vector>

#include "network/qt_network.h"
#include "platform/platform.h"
#include "support/manual_clock.h"

namespace kelvio {

struct TestProtectedStore final : ProtectedStore {
    QMap<QString, QString> entries;

    std::optional<QString> value(const QString& key) const override;
    bool setValue(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
};

// A cable whose far end is the test. No device is plugged in at first.
struct TestSerialPort final : SerialPort {
    QStringList plugged;
    bool opens = true;
    bool configures = true;

    QString openDevice;  // empty while closed
    bool watched = false;
    std::vector<Bytes> written;
    std::function<void(ByteView)> onWrite;  // the far end; it runs from the event loop

    void plug(const QString& device = "usb0");
    void unplug();
    // Bytes from the far end, lost while the port is closed.
    void feed(ByteView chunk);

    QStringList devices() const override { return plugged; }
    bool open(const QString& device) override;
    bool configure() override { return configures; }
    void write(ByteView bytes) override;
    void close() override { openDevice.clear(); }
    void watchDevices() override { watched = true; }
};

struct TestBacklight final : Backlight {
    std::optional<double> level = 1.0;
    bool keptOn = false;

    std::optional<double> brightness() const override { return level; }
    void setBrightness(double brightness) override { level = brightness; }
    bool isKeptOn() const override { return keptOn; }
    void keepOn() override { keptOn = true; }
};

struct TestChannels final : NativeChannels {
    QStringList calls;  // "pac/keepAwake wakeScreen", "pac/updateAPK updateAPK name=..."

    void invoke(const QString& channel, const QString& method, const QVariantMap& arguments) override;
};

// Starts nothing: a program runs until the test calls `finish`.
struct TestProcessRunner final : ProcessRunner {
    QList<QStringList> started;  // each program with its arguments

    void finish(bool succeeded);

    void run(const QString& program, const QStringList& arguments, QObject* owner, Completion done) override;

private:
    std::vector<Completion> running_;
};

// Qt's sockets, unless a test hands the sockets' making to another network.
struct TestNetwork final : Network {
    QtNetwork qt;
    Network* use = &qt;

    std::unique_ptr<TcpSocket> socket(TcpSocket::Handlers handlers) override {
        return use->socket(std::move(handlers));
    }
};

struct TestWindowTitle final : WindowTitle {
    QString title;

    void setWindowTitle(const QString& text) override { title = text; }
};

// A desktop of its own for one test: hand-driven time, a temporary folder, and forms that record.
class TestPlatform {
public:
    TestPlatform();
    Q_DISABLE_COPY_MOVE(TestPlatform)

    Platform& platform() { return platform_; }

    // The path of a file in the maker directory.
    QString makerFile(const QString& name) const { return folders.home + "/.corvane/" + name; }

    ManualClock clock;
    Folders folders;
    TestProtectedStore protectedStore;
    TestSerialPort serialPort;
    TestNetwork network;
    TestBacklight backlight;
    TestChannels channels;
    TestProcessRunner processes;
    TestWindowTitle window;

private:
    QTemporaryDir root_;
    Platform platform_{clock,     folders,  protectedStore, serialPort, network,
                       backlight, channels, processes,      window};
};

// Empty when there is no such file.
QByteArray contentOf(const QString& path);
// Creates the missing folders too.
void putFile(const QString& path, const QByteArray& content);
// Dates the file's last change `age` before now.
void ageFile(const QString& path, std::chrono::seconds age);
void putFile(const QString& path, const QByteArray& content, std::chrono::seconds age);

}  // namespace kelvio
