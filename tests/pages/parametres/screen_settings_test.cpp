/*
 * Checks the brightness and margin pages of the embedded screen, following the taps to the saved
 * preference and on to the panel or the geometry of the pages. A saved value goes before the
 * panel's own and is bounded when it is out of range. The expected rectangles follow from a window
 * of 768 × 432.
 */
#include "pages/parametres/screen_settings.h"

#include "services/services.h"
#include "support/full_disk.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using namespace testing;

TEST(Brightness, StartsFromThePanelThenFromWhatWasSaved) {
    App app = connected({.embedded = true});
    auto& level = app.machine.backlight.level;
    const auto saved = [&app] { return app.services().preferences.getValue(preference::luminosite); };
    level = std::nullopt;
    EXPECT_EQ(app.open<LuminositePage>().valueOf("LUMINOSITE"), "50%");
    level = 0.476;
    EXPECT_EQ(app.open<LuminositePage>().valueOf("LUMINOSITE"), "48%");
    EXPECT_EQ(saved(), std::nullopt);

    // A tap takes 10 off: 48, 38, 28, 18, 8. The last two change nothing, as another step would go
    // below zero.
    for (int taps = 0; taps < 6; ++taps) app.tap("DIMINUER");
    EXPECT_THAT(std::pair(level, saved()), Pair(0.08, 0.08));
    level = 0.3;
    EXPECT_EQ(app.open<LuminositePage>().valueOf("LUMINOSITE"), "8%");

    // Nine taps lead from 8 to 98; the tenth stops at 100 instead of going on to 108.
    for (int taps = 0; taps < 11; ++taps) app.tap("AUGMENTER");
    EXPECT_THAT(std::pair(level, saved()), Pair(1.0, 1.0));
    app.validate();
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST(Brightness, ASavedLevelOutOfRangeShowsWithinIt) {
    App app = connected({.embedded = true});
    for (const auto& [saved, shown] : {std::pair(7.0, "100%"), std::pair(-2.0, "0%")}) {
        app.services().preferences.setValue(preference::luminosite, saved);
        EXPECT_EQ(app.open<LuminositePage>().valueOf("LUMINOSITE"), shown);
    }
}

TEST(Brightness, IsNotAppliedWhenItCannotBeSaved) {
    App app = connected({.embedded = true});
    app.open<LuminositePage>();
    {
        // Saving fails only inside this block. The page moves on to 90%, but the panel stays at
        // 1.0, since a level that could not be saved is not applied.
        const FullDisk full(0);
        app.tap("DIMINUER");
    }
    EXPECT_EQ(app.valueOf("LUMINOSITE"), "90%");
    EXPECT_EQ(app.machine.backlight.level, 1.0);
}

TEST(Margins, EachStepIsSavedAndMovesThePages) {
    App app = connected({.embedded = true});
    const QWidget& pages = app.context().navigator;
    app.open<RedimensionPage>().tap("RESET").tap("MARGE_LEFT", "AUGMENTER");
    // Half a second to tell a hold from a tap, then a step every 200 ms.
    app.hold(app.find("MARGE_TOP", "AUGMENTER"), 1150ms).hold(app.find("MARGE_RIGHT", "AUGMENTER"), 950ms);
    // The first step of a hold comes at 700 ms: 1150 ms give steps at 700, 900 and 1100, and 950
    // ms give two. Hence top 3 and right 2, and a width of 768 - 1 - 2 = 765.
    EXPECT_EQ(pages.geometry(), QRect(1, 3, 765, 429));
    EXPECT_EQ(app.services().preferences.getValue(preference::paddingTop), 3);

    app.tap("MARGE_LEFT", "DIMINUER").tap("MARGE_TOP", "DIMINUER").validate();
    app.open<RedimensionPage>();
    EXPECT_THAT(app.texts(), IsSupersetOf({"Marge du haut 2", "Marge de gauche 1"}));
    app.hold(app.find("MARGE_LEFT", "DIMINUER"), 2s);
    EXPECT_EQ(app.valueOf("MARGE_LEFT"), "0");
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST(Margins, AHoldSpeedsUpAndGoesOnWhenTheButtonSlidesFromUnderTheFinger) {
    App app = connected({.embedded = true});
    app.open<RedimensionPage>().tap("RESET");
    QWidget& plus = app.find("MARGE_TOP", "AUGMENTER");
    // At a constant 200 ms a step the hold would have reached only 32 by 6990 ms; 54 shows that it
    // speeds up.
    app.press(plus, {5, 5}).wait(6990ms);
    EXPECT_EQ(app.valueOf("MARGE_TOP"), "54");

    // Neither the finger's move nor the shifted button ends the hold, which gains 5 more in these
    // 100 ms; after the release the value stays put.
    app.moveTo({6, 5}).wait(100ms).release().wait(1s);
    EXPECT_EQ(app.valueOf("MARGE_TOP"), "59");
}

TEST(Margins, StopAtAQuarterOfTheWindowWhereResetIsStillInReach) {
    App app = connected({.embedded = true});
    PreferencesService& preferences = app.services().preferences;
    for (const auto key : {preference::paddingTop, preference::paddingBottom}) preferences.setValue(key, 107);
    for (const auto key : {preference::paddingLeft, preference::paddingRight}) preferences.setValue(key, 191);
    app.open<RedimensionPage>();
    for (const char* side : {"MARGE_TOP", "MARGE_BOTTOM", "MARGE_LEFT", "MARGE_RIGHT"}) {
        // The first tap reaches the limit, 107 to 108 or 191 to 192, and the second changes
        // nothing.
        app.tap(side, "AUGMENTER").tap(side, "AUGMENTER");
    }
    EXPECT_EQ(app.context().navigator.geometry(), QRect(192, 108, 384, 216));

    app.tap("RESET");
    EXPECT_EQ(app.context().navigator.geometry(), QRect(0, 0, 768, 432));
    EXPECT_EQ(preferences.getValue(preference::paddingRight), 0);
}

TEST(Margins, ASavedMarginOutOfReachIsBoundedAsThePageBoundsIt) {
    const auto prepare = [](TestPlatform& machine) {
        // Here -40 becomes 0, 5000 becomes 108, 1e300 becomes 192 and 12.5 becomes 12. A double as
        // large as 1e300 does not fit an int, so it has to be bounded before it is converted.
        putFile(machine.makerFile("preferences.csv"), "key;value;type;\n"
                                                      "paddingTop;-40;double;\n"
                                                      "paddingBottom;5000;double;\n"
                                                      "paddingLeft;1e300;double;\n"
                                                      "paddingRight;12.5;double;\n");
    };
    App app = connected({.embedded = true, .prepare = prepare});
    // 768 × 432: a quarter is 108 down and 192 across.
    EXPECT_EQ(app.context().navigator.geometry(), QRect(192, 0, 564, 324));
    app.open<RedimensionPage>();
    EXPECT_THAT(app.texts(), IsSupersetOf({"Marge du haut 0", "Marge du bas 108", "Marge de gauche 192"}));
    app.tap("MARGE_BOTTOM", "AUGMENTER").tap("MARGE_LEFT", "DIMINUER");
    EXPECT_EQ(app.context().navigator.geometry(), QRect(191, 0, 565, 324));
    // The tap cannot raise the margin, but it replaces the saved 5000 with the bounded 108.
    EXPECT_EQ(app.services().preferences.getValue(preference::paddingBottom), 108);
}

}  // namespace
}  // namespace kelvio
