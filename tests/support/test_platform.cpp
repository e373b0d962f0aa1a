/*
 * Stands in for the desktop: settings, serial port, native calls and programs are kept in memory
 * for the test to read or steer, while files are real ones in a temporary folder. What the far end
 * or a program would answer is queued rather than called directly, so the code under test never
 * sees it before its own call returns.
 */
#include "support/test_platform.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <utility>

namespace kelvio {

std::optional<QString> TestProtectedStore::value(const QString& key) const {
    return entries.contains(key) ? std::optional(entries[key]) : std::nullopt;
}

bool TestProtectedStore::setValue(const QString& key, const QString& value) {
    entries[key] = value;
    return true;
}

bool TestProtectedStore::remove(const QString& key) {
    entries.remove(key);
    return true;
}

void TestSerialPort::plug(const QString& device) {
    plugged << device;
    // A device plugged in before anyone watches is not announced; it shows only in `devices()`.
    if (watched) emit attached();
}

void TestSerialPort::unplug() {
    plugged.clear();
    if (watched) emit detached();
}

void TestSerialPort::feed(ByteView chunk) {
    if (!openDevice.isEmpty()) emit received(chunk);
}

bool TestSerialPort::open(const QString& device) {
    // A failed attempt leaves the port closed, even if it was open before.
    openDevice = opens && plugged.contains(device) ? device : QString();
    return !openDevice.isEmpty();
}

void TestSerialPort::write(ByteView bytes) {
    if (openDevice.isEmpty()) return;
    written.emplace_back(bytes.begin(), bytes.end());
    // The bytes are copied into the closure, as `written` may grow or be cleared before it runs.
    // `onWrite` is looked up only then.
    later(this, [this, sent = written.back()] {
        if (onWrite) onWrite(sent);
    });
}

void TestChannels::invoke(const QString& channel, const QString& method, const QVariantMap& arguments) {
    QString call = channel + ' ' + method;
    // The map's keys come sorted, so the text does not depend on the order in which arguments were
    // inserted.
    for (const QString& name : arguments.keys()) call += ' ' + name + '=' + arguments[name].toString();
    calls << call;
}

void TestProcessRunner::run(const QString& program, const QStringList& arguments, QObject* owner,
                            Completion done) {
    started << QStringList(program) + arguments;
    // The guarded pointer turns null if the owner is destroyed while the program runs; its
    // completion is then never called.
    running_.push_back([owner = QPointer(owner), done = std::move(done)](bool succeeded) {
        if (owner) later(owner, [done, succeeded] { done(succeeded); });
    });
}

void TestProcessRunner::finish(bool succeeded) {
    // The list is emptied first: a program started by one of these completions waits for the next
    // `finish`.
    for (const Completion& end : std::exchange(running_, {})) end(succeeded);
    settle();
}

TestPlatform::TestPlatform() {
    // `qFatal` aborts the whole test program, as no test could go on without its folder.
    if (!root_.isValid()) qFatal("No temporary folder: %s", qUtf8Printable(root_.errorString()));
    folders = {.home = root_.path(),
               .downloads = root_.filePath("Downloads"),
               .protectedStore = root_.filePath("settings/relay-login"),
               .updatePackage = root_.filePath("Downloads/app-embedded-release.apk")};
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // A file that exists but cannot be opened gives an empty result too.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        qFatal("Cannot write %s", qUtf8Printable(path));
    }
}

void ageFile(const QString& path, std::chrono::seconds age) {
    QFile file(path);
    // Counted from the real clock, as the file system's dates are, and not from ManualClock.
    const QDateTime then = QDateTime::currentDateTime().addSecs(-age.count());
    // The file must be open for its time to be set. This mode keeps its content, but creates it
    // when missing.
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(then, QFileDevice::FileModificationTime)) {
        qFatal("Cannot date %s", qUtf8Printable(path));
    }
}

void putFile(const QString& path, const QByteArray& content, std::chrono::seconds age) {
    putFile(path, content);
    ageFile(path, age);
}

}  // namespace kelvio
