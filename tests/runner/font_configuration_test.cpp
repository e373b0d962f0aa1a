#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "runner/linux/font_configuration.h"

namespace kelvio {
namespace {

// The family of the font that would draw `character` after the program's font, if one has it.
std::string fallbackFamily(FcChar32 character) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Roboto"));
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* family = nullptr;
    FcCharSet* held = nullptr;
    std::string found;
    if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &held) == FcResultMatch &&
        FcCharSetHasChar(held, character) &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        found = reinterpret_cast<const char*>(family);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

int configurationFiles() {
    FcStrList* files = FcConfigGetConfigFiles(nullptr);
    int count = 0;
    while (FcStrListNext(files)) ++count;
    FcStrListDone(files);
    return count;
}

// The files of the fonts that `query` finds.
QStringList fontFiles(const char* query) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    QStringList files;
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) == FcResultMatch) {
            files << QString::fromUtf8(reinterpret_cast<const char*>(file));
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

// Among the user's fonts: a bitmap font of one letter, and a copy of a system font.
void addUserFonts(const QTemporaryDir& home) {
    QDir(home.path()).mkpath("fonts");
    QFile bitmap(home.filePath("fonts/square.bdf"));
    if (!bitmap.open(QIODevice::WriteOnly)) std::_Exit(10);
    bitmap.write(
        "STARTFONT 2.1\nFONT -misc-square-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
        "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 2\nFONT_ASCENT 8\nFONT_DESCENT 0\nENDPROPERTIES\n"
        "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
        "FF\n81\n81\n81\n81\n81\n81\nFF\nENDCHAR\nENDFONT\n");
    bitmap.close();
    if (!QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", home.filePath("fonts/mine.ttf"))) {
        std::_Exit(11);
    }
    setenv("XDG_DATA_HOME", qPrintable(home.path()), 1);
    setenv("XDG_CACHE_HOME", qPrintable(home.filePath("cache")), 1);
}

// Each in a process of its own, since fontconfig keeps one configuration for the whole process. The process
// ends without the checks at exit, since fontconfig's own start leaks a few bytes that it never frees.
TEST(FontConfiguration, ReadsNoSystemRulesYetFindsTheSystemsAndTheUsersFonts) {
    EXPECT_EXIT(
        {
            unsetenv("FONTCONFIG_FILE");
            unsetenv("FONTCONFIG_PATH");
            const QTemporaryDir home;
            addUserFonts(home);
            useProgramFontConfiguration();
            if (configurationFiles() != 0) std::_Exit(1);
            if (!fontFiles(":").contains(home.filePath("fonts/mine.ttf"))) std::_Exit(2);
            if (!fontFiles(":scalable=false").isEmpty()) std::_Exit(3);
            // A black circle, which Qt shows for each character of a hidden entry, and a check mark.
            if (fallbackFamily(0x25CF) != "DejaVu Sans") std::_Exit(4);
            if (fallbackFamily(0x2713).empty()) std::_Exit(5);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(FontConfiguration, LeavesAConfigurationNamedByTheUserToFontconfig) {
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"}) {
        EXPECT_EXIT(
            {
                setenv(variable, variable == std::string("FONTCONFIG_FILE") ? "fonts.conf" : "/etc/fonts", 1);
                useProgramFontConfiguration();
                std::_Exit(configurationFiles() > 0 ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << variable;
    }
}

}  // namespace
}  // namespace kelvio
