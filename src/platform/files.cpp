#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <chrono>
#include <optional>

#include "platform/console.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>

#include <cstdio>
#endif

namespace kelvio {
namespace {

// A replacement is written beside its file under the file's name, this mark and six random letters or digits.
// No other program writes such names, so the clean-up at start never takes a copy that a user made.
constexpr char unfinishedMark[] = ".kelvio-saving-";
constexpr int uniqueLength = 6;

// A replacement takes milliseconds. A copy left untouched this long has lost its writer; a younger one may be
// the work of a second program on the same folder, which would then fail to put it in place.
constexpr std::chrono::seconds abandonedAfter = std::chrono::minutes(10);

bool failedToWrite(const QString& path, const QString& reason) {
    printLine("Couldn't write " + path + ": " + reason);
    return false;
}

bool openForWriting(QFile& file, QIODevice::OpenMode mode,
                    std::optional<QFile::Permissions> permissions = std::nullopt) {
    const QString path = file.fileName();
    if (path.isEmpty()) return failedToWrite("file", "the system names no folder for it");
    if (!QDir().mkpath(QFileInfo(path).path())) return failedToWrite(path, "its folder cannot be created");
    mode |= QIODevice::Unbuffered;
    return (permissions ? file.open(mode, *permissions) : file.open(mode)) ||
           failedToWrite(path, file.errorString());
}

// From the system, so that processes forked from one another draw different names.
QString uniqueSuffix() {
    static constexpr char characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < uniqueLength; ++i) {
        suffix += characters[QRandomGenerator::system()->bounded(int(sizeof characters) - 1)];
    }
    return suffix;
}

// Without it, a power cut soon after the rename can leave the new name on an empty file. Like a failed
// flush of the system's own, a file system that cannot do it is no reason to fail.
void syncToDisk(const QFile& file) {
#ifdef Q_OS_WIN
    _commit(file.handle());
#else
    fsync(file.handle());
#endif
}

// Puts `from` in the place of `to` in one step, over an existing `to`.
bool renameOver(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    const QString source = QDir::toNativeSeparators(from), target = QDir::toNativeSeparators(to);
    return MoveFileExW(reinterpret_cast<LPCWSTR>(source.utf16()), reinterpret_cast<LPCWSTR>(target.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

}  // namespace

bool replaceFile(const QString& path, const QByteArray& content, FileAccess access) {
    if (path.isEmpty()) return failedToWrite("file", "the system names no folder for it");
    std::optional<QFile::Permissions> permissions;
    if (access == FileAccess::OwnerOnly) {
        permissions = QFile::ReadOwner | QFile::WriteOwner;
    } else if (QFileInfo::exists(path)) {
        permissions = QFile::permissions(path);
    }
    // New only: two programs saving at once each write a copy of their own.
    QFile copy(path + unfinishedMark + uniqueSuffix());
#ifdef Q_OS_WIN
    // Permissions given at creation would write a list of access rights of its own here.
    if (!openForWriting(copy, QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
#else
    // At creation, because a file opened before a later change of permissions can still be read through.
    if (!openForWriting(copy, QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) return false;
#endif
    // Again before the first byte, where the system's mask took some of them at creation.
    bool written = !permissions || copy.setPermissions(*permissions);
    written = written && copy.write(content) == content.size();
    QString reason = copy.errorString();
    if (written) syncToDisk(copy);
    copy.close();
    if (written && renameOver(copy.fileName(), path)) return true;
    if (written) reason = qt_error_string();
    copy.remove();
    return failedToWrite(path, reason);
}

bool appendToFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!openForWriting(file, QIODevice::Append)) return false;
    const qint64 earlierSize = file.size();
    if (file.write(content) == content.size()) return true;
    const QString reason = file.errorString();
    file.resize(earlierSize);
    return failedToWrite(path, reason);
}

bool removeFile(const QString& path) {
    QFile file(path);
    if (!file.exists() || file.remove()) return true;
    printLine("Couldn't delete " + path + ": " + file.errorString());
    return false;
}

void removeUnfinishedReplacements(const QString& folder, const QString& namePattern) {
    // An empty path would be the working folder; an empty pattern would match copies of any file.
    if (folder.isEmpty() || namePattern.isEmpty()) return;
    const QRegularExpression unfinished(QRegularExpression::anchoredPattern(
        "(?:" + namePattern + ")" + QRegularExpression::escape(unfinishedMark) +
        QString("[A-Za-z0-9]{%1}").arg(uniqueLength)));
    const QDateTime now = QDateTime::currentDateTime();
    // Plain files only: an unfinished copy is never a link, a folder or a device.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const bool abandoned = entry.lastModified().secsTo(now) > abandonedAfter.count();
        if (abandoned && unfinished.match(entry.fileName()).hasMatch()) removeFile(entry.filePath());
    }
}

}  // namespace kelvio
