/*
 * Works out where the program's files go, from the user's environment and Qt's standard paths.
 */
#include "platform/folders.h"

#include <QDir>
#include <QStandardPaths>

namespace kelvio {
namespace {

// Keeps an unknown directory unknown: joined regardless, an empty one would turn "Downloads" into
// "/Downloads", a real place at the root.
QString inside(const QString& directory, const QString& name) {
    return directory.isEmpty() ? QString() : directory + QDir::separator() + name;
}

}  // namespace

Folders systemFolders() {
#ifdef Q_OS_WIN
    const QString home = qEnvironmentVariable("UserProfile");
    const QString downloads = inside(home, "Downloads");
#else
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Qt may name a download folder that does not exist; the home directory then takes its place.
    const QString downloads = !standard.isEmpty() && QDir(standard).exists() ? standard : QDir::homePath();
    const QString& home = downloads;
#endif
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {.home = home,
            .downloads = downloads,
            .protectedStore = inside(settings, "kelvio/relay-login"),
            .updatePackage = "/storage/emulated/0/Download/app-embedded-release.apk"};
}

}  // namespace kelvio
