#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/console.h"

namespace kelvio {
namespace {

bool failedToWrite(const QString& path, const QString& reason) {
    printLine("Couldn't write " + path + ": " + reason);
    return false;
}

bool openForWriting(QFileDevice& file, QIODevice::OpenMode mode) {
    const QString path = file.fileName();
    if (path.isEmpty()) return failedToWrite("file", "the system names no folder for it");
    if (!QDir().mkpath(QFileInfo(path).path())) return failedToWrite(path, "its folder cannot be created");
    return file.open(mode | QIODevice::Unbuffered) || failedToWrite(path, file.errorString());
}

}  // namespace

bool replaceFile(const QString& path, const QByteArray& content, FileAccess access) {
    QSaveFile file(path);
    if (!openForWriting(file, QIODevice::WriteOnly)) return false;
    // Before the first byte, so that nobody else can read it in between.
    const bool guarded =
        access == FileAccess::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (guarded && file.write(content) == content.size() && file.commit()) return true;
    return failedToWrite(path, file.errorString());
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
    // An empty path would be the working folder; an empty pattern would match any hidden file of six letters.
    if (folder.isEmpty() || namePattern.isEmpty()) return;
    // The atomic save writes beside the file, under its name, a dot and six random letters.
    const QRegularExpression unfinished(
        QRegularExpression::anchoredPattern("(?:" + namePattern + ")" + R"(\.[A-Za-z]{6})"));
    const QDir directory(folder);
    // Plain files only: an unfinished save is never a link, a folder or a device.
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (unfinished.match(name).hasMatch()) removeFile(directory.filePath(name));
    }
}

}  // namespace kelvio
