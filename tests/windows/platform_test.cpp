/*
 * Checks where the Windows folders are looked for and how a stored token behaves on disk, using a
 * changed environment and a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/folders.h"
#include "platform/protected_file.h"

namespace kelvio {
namespace {

TEST(WindowsFolders, StartAtTheUsersProfile) {
    const QByteArray profile = qgetenv("USERPROFILE");
    _wputenv_s(L"USERPROFILE", L"C:\\Users\\Zoé");
    const Folders folders = systemFolders();
    // Put back before the first expectation, so that later tests see the real profile whatever the
    // outcome here.
    qputenv("USERPROFILE", profile);

    EXPECT_EQ(folders.home.toStdString(), "C:\\Users\\Zoé");
    EXPECT_EQ(folders.downloads.toStdString(), "C:\\Users\\Zoé\\Downloads");
    EXPECT_TRUE(
        QDir::fromNativeSeparators(folders.protectedStore).endsWith("/AppData/Local/kelvio/relay-login"));
}

TEST(WindowsProtectedFile, KeepsATokenThatIsNotInTheClearAndDropsADamagedFile) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("kelvio/relay-login"));
    // The kelvio folder does not exist yet, so the first write has to create it. Each step uses a
    // new ProtectedFile, so the value comes from the disk.
    ASSERT_TRUE(ProtectedFile(file.fileName()).setValue("token", "an older one"));
    ASSERT_TRUE(ProtectedFile(file.fileName()).setValue("token", "open-sesame"));
    EXPECT_EQ(ProtectedFile(file.fileName()).value("token"), "open-sesame");

    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_FALSE(file.readAll().replace('\0', "").contains("sesame"));  // neither in UTF-8 nor in UTF-16
    file.resize(file.size() / 2);
    file.close();
    EXPECT_EQ(ProtectedFile(file.fileName()).value("token"), std::nullopt);
}

}  // namespace
}  // namespace kelvio
