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

// The family of the font that would draw `character` after the program's font.
std::string fallbackFamily(const char* character) {
    const std::string name = std::string("Roboto:charset=") + character;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* family = nullptr;
    std::string found;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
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

int bitmapFonts() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":scalable=false"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const int count = fonts ? fonts->nfont : -1;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return count;
}

// A bitmap font of one letter among the user's fonts.
void addBitmapFont(const QTemporaryDir& home) {
    QDir(home.path()).mkpath("fonts");
    QFile font(home.filePath("fonts/square.bdf"));
    if (!font.open(QIODevice::WriteOnly)) std::_Exit(2);
    font.write("STARTFONT 2.1\nFONT -misc-square-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
               "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 2\nFONT_ASCENT 8\nFONT_DESCENT 0\nENDPROPERTIES\n"
               "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
               "FF\n81\n81\n81\n81\n81\n81\nFF\nENDCHAR\nENDFONT\n");
    setenv("XDG_DATA_HOME", qPrintable(home.path()), 1);
    setenv("XDG_CACHE_HOME", qPrintable(home.filePath("cache")), 1);
}

// Each in a process of its own, since fontconfig keeps one configuration for the whole process. The process
// ends without the checks at exit, since fontconfig's own start leaks a few bytes that it never frees.
TEST(FontConfiguration, ReadsNoSystemRulesYetFindsTheSystemsFontsForWhatRobotoLacks) {
    EXPECT_EXIT(
        {
            unsetenv("FONTCONFIG_FILE");
            const QTemporaryDir home;
            addBitmapFont(home);
            useProgramFontConfiguration();
            const bool ours = configurationFiles() == 0 && bitmapFonts() == 0;
            // A black circle, which Qt shows for each character of a hidden entry, and a check mark.
            const bool served = fallbackFamily("25cf") == "DejaVu Sans" && !fallbackFamily("2713").empty();
            std::_Exit(ours && served ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(FontConfiguration, LeavesAConfigurationNamedByTheUserToFontconfig) {
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", "fonts.conf", 1);
            useProgramFontConfiguration();
            std::_Exit(configurationFiles() > 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kelvio
