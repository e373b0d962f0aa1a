/*
 * Tests of behaviour that spans the whole program: translations, routes, window size, screen
 * margins and a maker folder that cannot be written. The translation tests work without a window;
 * the others build an App, drive it by taps or through its context, and compare the page, geometry
 * or console lines that result. The sources and translation files are read by relative paths, so
 * the outcome depends on the working directory.
 */
#include <QDirIterator>
#include <QJsonDocument>
#include <QRegularExpression>

#include "pages/usine/menus.h"
#include "support/console_capture.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

// Text that does not parse as a JSON object gives an empty object here, not an error.
QJsonObject translationFile(const QString& language) {
    return QJsonDocument::fromJson(contentOf("assets/translations/" + language + ".json")).object();
}

TEST(Translations, BothLanguagesHoldEveryKeyThatTheSourcesName) {
    const QJsonObject french = translationFile("fr");
    // QJsonObject returns its keys sorted, so the order within the two files is free.
    EXPECT_EQ(french.keys(), translationFile("en").keys());

    // The capture is the text between the quotes: "YES"_key yields YES.
    const QRegularExpression keyLiteral("\"([^\"]+)\"_key");
    int found = 0;
    for (QDirIterator files("src", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        for (const auto& match : keyLiteral.globalMatch(QString(contentOf(path)))) {
            ++found;
            EXPECT_TRUE(french.contains(match.captured(1))) << qPrintable(match.captured(1) + " in " + path);
        }
    }
    // With no match at all the loop would pass without having checked a key.
    EXPECT_GT(found, 0);
}

TEST(Translations, ALanguageWithoutAFileFallsBackToFrench) {
    Translations translations;
    translations.setLocale("en");
    EXPECT_EQ(translations.translate("YES"), "YES");
    translations.setLocale("nl");
    EXPECT_EQ(translations.translate("YES"), "OUI");
    EXPECT_EQ(translations.locale(), "nl");
}

TEST(Application, ARouteOpensItsPageAndAnyOtherNameTheLoginScreen) {
    // The match is exact: a trailing slash is enough to land on the login screen.
    const std::pair<const char*, const char*> routes[] = {
        {"/accueil", "MyHomePage"},
        {"/PageUsine", "CUsineIIIPage"},
        {"/accueil/", "LoginPage"},
        {"", "LoginPage"},
    };
    App app = connected();
    for (const auto& [name, page] : routes) EXPECT_EQ(app.openRoute(name).page(), page) << name;
}

TEST(Application, TheThemeFollowsTheWindowAlsoAfterARestart) {
    App app;
    // The restart comes before the resize, so it is the new root that has to follow the window.
    app.context().restartRoot();
    app.wait(0ms).resize({640, 480});
    EXPECT_DOUBLE_EQ(app.ui().theme.spacing, 3.75);
}

TEST(Application, OnlyTheEmbeddedScreenKeepsItsMargins) {
    const auto saveMargins = [](TestPlatform& machine) {
        PreferencesService preferences(machine.platform());
        preferences.setValue(preference::paddingTop, 30);
        preferences.setValue(preference::paddingRight, 8);
    };
    EXPECT_EQ(App({.prepare = saveMargins}).context().navigator.geometry(), QRect(0, 0, 768, 432));
    // The top margin of 30 moves the origin down and leaves 432 - 30 = 402 in height; the right
    // margin of 8 leaves 768 - 8 = 760 in width.
    EXPECT_EQ(App({.embedded = true, .prepare = saveMargins}).context().navigator.geometry(),
              QRect(0, 30, 760, 402));
}

TEST(Application, AMakerFolderThatTakesNothingCostsConsoleLinesOnly) {
    for (const bool full : {false, true}) {
        ConsoleCapture console;
        // Both are declared before the app and filled while it is being prepared, since the
        // read-only folder needs the machine's path. One pass uses the folder, the other the disk.
        std::optional<FullDisk> disk;
        std::optional<ReadOnlyFolder> readOnly;
        App app({.prepare = [&](TestPlatform& machine) {
            if (full) disk.emplace(0);
            if (!full) readOnly.emplace(machine.makerFile(""));
        }});
        app.tap("English");
        app.connect().open<ParametresAvancesUsinePage>();
        app.tap("RECORD_LOGFILE").tap("YES").validate().wait(1min);
        app.tap("RECORD_CONFIG").tap("YES").validate();

        EXPECT_EQ(app.page(), "ParametresAvancesUsinePage") << full;
        EXPECT_EQ(app.translations().locale(), "en") << full;
        EXPECT_FALSE(app.pictures().contains("Bouton_L85xh53_Vert")) << "the recording has ended";
        for (const char* file : {"preferences.csv", "config_corvane_pac", "log_corvane_pac"}) {
            EXPECT_TRUE(console.shows("Couldn't write " + app.machine.makerFile(file))) << file << full;
        }
        // The app is declared later and so would be destroyed first. This ends the read-only
        // folder while the app's machine still exists; in the pass with the full disk it does
        // nothing.
        readOnly.reset();
    }
}

}  // namespace
}  // namespace kelvio
