#pragma once

#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/network.h"
#include "platform/serial_port.h"

namespace kelvio {

// Texts that only the current user may read, such as the relay's "token". They survive a restart.
class ProtectedStore {
public:
    virtual ~ProtectedStore() = default;

    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual bool setValue(const QString& key, const QString& value) = 0;
    virtual bool remove(const QString& key) = 0;
};

// The display of the embedded screen. Brightness goes from 0 to 1.
class Backlight {
public:
    virtual ~Backlight() = default;

    virtual std::optional<double> brightness() const = 0;
    virtual void setBrightness(double brightness) = 0;
    virtual bool isKeptOn() const = 0;
    virtual void keepOn() = 0;
};

// Calls into the native code of the embedded screen. Nothing comes back.
class NativeChannels {
public:
    virtual ~NativeChannels() = default;

    void wakeScreen() { invoke("pac/keepAwake", "wakeScreen", {}); }
    void updateAPK(const QString& name) { invoke("pac/updateAPK", "updateAPK", {{"name", name}}); }

private:
    virtual void invoke(const QString& channel, const QString& method, const QVariantMap& arguments) = 0;
};

// Starts a program directly, never through a shell.
class ProcessRunner {
public:
    using Completion = std::function<void(bool succeeded)>;
    virtual ~ProcessRunner() = default;

    // `done` runs from the event loop once the program has ended or could not start, unless `owner` is gone.
    virtual void run(const QString& program, const QStringList& arguments, QObject* owner,
                     Completion done) = 0;
};

class WindowTitle {
public:
    virtual ~WindowTitle() = default;

    virtual void setWindowTitle(const QString& title) = 0;
};

// The operating system under the program. Windows and Linux are both desktops and look alike.
enum class System { Desktop, EmbeddedScreen };

// All that the program asks of the machine. SystemPlatform owns the real forms.
struct Platform {
    Clock& clock;
    const Folders& folders;
    ProtectedStore& protectedStore;
    SerialPort& serialPort;
    Network& network;
    Backlight& backlight;
    NativeChannels& channels;
    ProcessRunner& processes;
    WindowTitle& window;
    System system = System::Desktop;

    bool isDesktop() const { return system == System::Desktop; }
};

}  // namespace kelvio
