/*
 * Builds the real form of each service and offers them together as one Platform, which holds
 * references to them. Forms owns the whole set, so those references last as long as the
 * SystemPlatform. The small classes here report calls to native code, run programs and pass on the
 * window title.
 */
#include "platform/system_platform.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

#include "platform/console.h"
#include "platform/protected_file.h"
#include "platform/system_backlight.h"
#include "platform/system_network.h"
#include "platform/system_serial_port.h"

namespace kelvio {
namespace {

// Only the embedded screen has native code behind the channels.
class UnansweredChannels final : public NativeChannels {
    void invoke(const QString& channel, const QString& method, const QVariantMap&) override {
        printLine("No native side for " + method + " on " + channel);
    }
};

class SystemProcessRunner final : public ProcessRunner {
public:
    void run(const QString& program, const QStringList& arguments, QObject* owner, Completion done) override {
        auto* process = new QProcess(&running_);
        // Shared by both handlers below, of which one calls it per process. The QPointer turns
        // null if the owner is destroyed while the program runs; later() covers the time from then
        // until the event loop gets to `done`.
        const auto end = [process, owner = QPointer(owner), done = std::move(done)](bool succeeded) {
            // Deferred, because this runs inside a signal of the process itself.
            process->deleteLater();
            if (owner) later(owner, [done, succeeded] { done(succeeded); });
        };
        QObject::connect(process, &QProcess::finished, &running_, [end](int code, QProcess::ExitStatus exit) {
            // A crash counts as failure whatever the code, and so does a normal exit with, say,
            // code 3.
            end(exit == QProcess::NormalExit && code == 0);
        });
        QObject::connect(process, &QProcess::errorOccurred, &running_, [end](QProcess::ProcessError error) {
            // Every other error is followed by `finished`.
            if (error == QProcess::FailedToStart) end(false);
        });
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(program, arguments);
    }

private:
    // Parent of the processes: destroying it deletes those still running, and QProcess kills its
    // program when deleted.
    QObject running_;
};

class HostWindowTitle final : public WindowTitle {
public:
    explicit HostWindowTitle(SystemPlatform::TitleSetter set) : set_(std::move(set)) {}

    void setWindowTitle(const QString& title) override { set_(title); }

private:
    SystemPlatform::TitleSetter set_;
};

}  // namespace

struct SystemPlatform::Forms {
    explicit Forms(TitleSetter setWindowTitle) : window(std::move(setWindowTitle)) {}

    // Members are built in this order and destroyed in reverse. The clock comes first because the
    // serial port's timer cancels itself on it, the folders precede the store that takes its path
    // from them, and `platform` comes last, since it binds to the others.
    SystemClock clock;
    Folders folders = systemFolders();
    ProtectedFile protectedStore{folders.protectedStore};
    std::unique_ptr<SerialPort> serialPort = makeSystemSerialPort(clock);
    SystemNetwork network{QCoreApplication::applicationDirPath() + "/data/network.so"};
    SystemBacklight backlight;
    UnansweredChannels channels;
    SystemProcessRunner processes;
    HostWindowTitle window;
    Platform platform{clock,     folders,  protectedStore, *serialPort, network,
                      backlight, channels, processes,      window};
};

SystemPlatform::SystemPlatform(TitleSetter setWindowTitle)
    : forms_(std::make_unique<Forms>(std::move(setWindowTitle))) {}

// Defined here because unique_ptr needs the complete Forms to delete it.
SystemPlatform::~SystemPlatform() = default;

Platform& SystemPlatform::platform() {
    return forms_->platform;
}

}  // namespace kelvio
