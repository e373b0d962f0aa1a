/*
 * Opens the kelvio.exe next to the test program and checks what is built into it: icon, manifest
 * and version block. The first test maps the program as data and copies resources out of it; the
 * second reads the version block through the version API, which needs only the path.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "runner/windows/resources.h"

namespace kelvio {
namespace {

// The shipped program, which lies beside the tests.
std::wstring programPath() {
    wchar_t tests[MAX_PATH];
    GetModuleFileNameW(nullptr, tests, MAX_PATH);
    return std::filesystem::path(tests).replace_filename(L"kelvio.exe").wstring();
}

// Gives an empty array when the resource is missing. QByteArray copies the bytes, so the result
// stays valid after FreeLibrary.
QByteArray resource(HMODULE program, LPCWSTR name, LPCWSTR type) {
    const HRSRC found = FindResourceW(program, name, type);
    if (!found) return {};
    return QByteArray(static_cast<const char*>(LockResource(LoadResource(program, found))),
                      SizeofResource(program, found));
}

TEST(ProgramResources, HoldTheIconAndTheManifest) {
    // As a data file the program is mapped without running any of its code or loading the
    // libraries it depends on.
    const HMODULE program = LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);

    // A group of one picture, 256 pixels a side (written 0) in 32 bits.
    const QByteArray icons = resource(program, MAKEINTRESOURCEW(KELVIO_ICON), RT_GROUP_ICON);
    ASSERT_EQ(icons.size(), 6 + 14);
    // Words are little-endian: reserved 0, type 1 for an icon, count 1, then one byte each for
    // width and height. The bit count is at 6 + 6 = 12, where 2000 reads as 0x0020 = 32.
    EXPECT_EQ(icons.mid(0, 8).toHex(), "0000010001000000");
    EXPECT_EQ(icons.mid(12, 2).toHex(), "2000");

    const QByteArray manifest = resource(program, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    EXPECT_TRUE(manifest.contains(R"(level="asInvoker" uiAccess="false")")) << manifest.toStdString();
    EXPECT_TRUE(manifest.contains(">PerMonitorV2<")) << manifest.toStdString();
    FreeLibrary(program);
}

TEST(ProgramResources, NameTheProgramInItsVersionBlock) {
    const std::wstring path = programPath();
    std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, block.size(), block.data()));
    // The pointer it returns points into block, so it is good only as long as block is. A name
    // that is not found gives null and size 0.
    const auto query = [&block](const std::wstring& name) {
        void* value = nullptr;
        UINT size = 0;
        return VerQueryValueW(block.data(), name.c_str(), &value, &size) ? std::pair(value, size)
                                                                         : std::pair<void*, UINT>();
    };

    const auto [fixed, fixedSize] = query(L"\\");
    ASSERT_EQ(fixedSize, sizeof(VS_FIXEDFILEINFO));
    const auto& version = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    // The major number is in the high word and the minor one in the low word, so this is 1.0.
    EXPECT_EQ(version.dwFileVersionMS, 0x0001'0000u);
    EXPECT_EQ(version.dwFileVersionLS, 0u);
    EXPECT_EQ(version.dwProductVersionMS, 0x0001'0000u);
    EXPECT_EQ(version.dwProductVersionLS, 0u);

    const auto [language, languageSize] = query(L"\\VarFileInfo\\Translation");
    ASSERT_EQ(languageSize, 4u);
    // These two numbers name the string table read below: 0x0409, and 1252 = 0x04e4, make
    // 040904e4.
    EXPECT_EQ(static_cast<const WORD*>(language)[0], 0x0409);
    EXPECT_EQ(static_cast<const WORD*>(language)[1], 1252);

    const struct {
        const wchar_t* name;
        std::string text;
    } texts[] = {
        {L"FileDescription", "Prise en main à distance des pompes à chaleur Kelvio"},
        {L"FileVersion", "1.0.0"},
        {L"ProductVersion", "1.0.0"},
        {L"InternalName", "kelvio"},
        {L"OriginalFilename", "kelvio.exe"},
        {L"ProductName", "kelvio"},
        {L"CompanyName", "com.kelvio.pac"},
    };
    for (const auto& [name, text] : texts) {
        const void* value = query(std::wstring(L"\\StringFileInfo\\040904e4\\") + name).first;
        const QString found = value ? QString::fromWCharArray(static_cast<const wchar_t*>(value)) : QString();
        EXPECT_EQ(found.toStdString(), text) << QString::fromWCharArray(name).toStdString();
    }
}

}  // namespace
}  // namespace kelvio
