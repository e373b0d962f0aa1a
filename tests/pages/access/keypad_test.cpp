/*
 * Tests the keypad that guards the maintenance, installation and factory menus. A test picks a
 * level, enters a code and checks the page reached or the refusal shown. The first installation
 * entry also writes the commissioning date, which is followed through the frames sent.
 */
#include "platform/build_settings.h"
#include "support/hex.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A heat pump that no installer has entered yet.
void newlyFitted(PacValues& pump) {
    pump.sInstall_PAC_III.auc8PW_Installateur = {'4', '0', 'a', '1'};
    pump.sInstall_PAC_III.auc8PW_Maintenance = {'7', '5', '2', '8'};
    // The hour alone does not count as a date: this pump must still get its stamp, while a month
    // alone is enough to prevent one.
    pump.sInstall_PAC_III.sDateMiseEnService = {.Hours = 9};
}

TEST(Keypad, EachLevelOpensToItsOwnCodeOnlyAndNeverLocks) {
    App app = connected(newlyFitted);
    const std::array<const char*, 4> levels[]{{"MAINTENANCE", "40a1", "7528", "MaintenancePage"},
                                              {"INSTALLATION", "7528", "40a1", "CInstallationIIIPage"}};
    for (const auto& [level, otherCode, code, menu] : levels) {
        app.tap("CHANGER_DE_PAGE").tap(level);
        for (const QString& wrong : {QString(otherCode), QString(code).chopped(1), QString("0000")}) {
            // Ctrl+A selects the refused text, which stays in the box, so that typing replaces it.
            // After three refusals the right code must still open the menu.
            app.key(Qt::Key_A, Qt::ControlModifier).type(wrong).key(Qt::Key_Return);
            EXPECT_TRUE(app.shows("CODE_INCORRECT"));
            EXPECT_EQ(app.find<EntryBox>().text(), wrong);
        }
        app.key(Qt::Key_A, Qt::ControlModifier).type(code).validate();
        EXPECT_EQ(app.page(), menu);
        app.home();
    }
}

TEST(Keypad, TheFactoryCodeFollowsTheControllersClock) {
    App app = connected();  // on 15/03/26
    // The code starts with the day of the month plus an offset from the build settings and is cut
    // to four characters.
    const QString code = QString("%1%2").arg(15 + buildSettings::factoryCodeOffset).arg(29).left(4);
    app.tap("CHANGER_DE_PAGE").tap("USINE").type(code).validate();
    EXPECT_EQ(app.page(), "CUsineIIIPage");

    app.controller().cyclRegT1.sDate.Date = 25;
    // Going back finds the old code still entered; with the controller's day now 25 it no longer
    // fits.
    EXPECT_TRUE(app.update().back().validate().shows("CODE_INCORRECT"));
}

TEST(Keypad, TheFirstInstallerToEnterStampsTheCommissioningDate) {
    App app = connected(newlyFitted);
    const auto stamps = [&app] {
        std::vector<Frame> frames = app.sent();
        // Other frames are sent as well, so only those with com 19 are kept. The empty results
        // further down require that sent() hands over new frames only.
        std::erase_if(frames, [](const Frame& frame) { return frame.com != 19; });
        return frames;
    };
    app.tap("CHANGER_DE_PAGE").tap("MAINTENANCE").type("7528").validate().home();
    EXPECT_THAT(stamps(), IsEmpty());

    app.tap("CHANGER_DE_PAGE").tap("INSTALLATION").type("40a1").validate();
    // The data is the controller's date: 1A 03 0F is year 26, month 3, day 15.
    EXPECT_THAT(stamps(), ElementsAre(IsFrame(19, 15, hex("1A 03 0F 09 00 00 00 00"))));

    app.store().sInstall_PAC_III.sDateMiseEnService = {.Month = 5};
    app.back().validate();
    EXPECT_EQ(app.page(), "CInstallationIIIPage");
    EXPECT_THAT(stamps(), IsEmpty());
}

TEST(Keypad, TheEmbeddedScreenEmptiesARefusedCode) {
    App app = connected({.arrange = newlyFitted, .embedded = true});
    app.tap("CHANGER_DE_PAGE").tap("MAINTENANCE").tap("7").tap("5").validate();
    EXPECT_TRUE(app.shows("CODE_INCORRECT"));
    app.wait(5s);
    // Had the refused 7 and 5 remained, the entry would now read 7575. The 9 is a fifth digit and
    // is ignored.
    for (const char* key : {"7", "5", "2", "8", "9"}) app.tap(key);
    app.validate();
    EXPECT_EQ(app.page(), "MaintenancePage");
}

}  // namespace
}  // namespace kelvio
