/*
 * Tests the pages that change the installer and maintenance codes, from typing to the frames sent
 * and the values on both sides. Both codes lie in the installation record, which is sent as a
 * whole, so the tests also watch its other members. app.store() holds the screen's values and
 * app.controller() those of the simulated heat pump.
 */
#include "pages/access/code_change_pages.h"
#include "pages/installation/distributor_logo.h"
#include "support/hex.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CodeChange, TheInstallerCodeIsSentWithTheRestOfItsRecord) {
    App app = connected();
    S_INSTALL_PAC expected = app.controller().sInstall_PAC_III;
    expected.auc8PW_Installateur = {'9', 'a', '0', 0xE9};
    const std::size_t depth = app.depth();
    // Leaving by back or home drops a complete code without sending it.
    app.open<ModifCodeInstallPage>().type("9a0é").back();
    app.open<ModifCodeInstallPage>().type("9a0é").home();
    EXPECT_THAT(app.sent(), IsEmpty());

    // A fifth character is ignored, and é becomes the single byte 0xE9. Comparing the whole record
    // afterwards proves that no other member changed.
    app.open<ModifCodeInstallPage>().type("9a0é5").key(Qt::Key_Return);
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(21, 3)));
    EXPECT_EQ(app.controller().sInstall_PAC_III, expected);
    EXPECT_EQ(app.depth(), depth);
}

TEST(CodeChange, TheLastNumberOfTheRecordGoesBackAsItCame) {
    App app = connected([](PacValues& heatPump) {
        Bytes installation = heatPump.sInstall_PAC_III.getVal();
        // Bytes 44 to 47 end the record and have no entry on these pages; they are set here so
        // that losing them would show.
        std::ranges::copy(hex("78 56 34 12"), installation.begin() + 44);
        heatPump.sInstall_PAC_III.putVal(installation);
    });
    app.open<ModifCodeInstallPage>().type("2468").validate();
    const std::vector<Frame> sent = app.sent();
    ASSERT_THAT(sent, ElementsAre(IsFrame(21, 3)));
    EXPECT_EQ(Bytes(sent[0].data.begin() + 44, sent[0].data.end()), hex("78 56 34 12"));
}

TEST(CodeChange, TheMaintenanceCodeLeadsToANewMenu) {
    App app = connected({.embedded = true});
    S_INSTALL_PAC expected = app.controller().sInstall_PAC_III;
    expected.auc8PW_Maintenance = {0x38, 0x30, 0x37, 0x35};

    app.open<ModifCodeMaintPage>();
    // EFFACER does nothing on an empty entry and later removes just the 6; the final 4 is one
    // digit too many. That leaves 8075, the bytes expected above.
    for (const char* key : {"EFFACER", "8", "0", "6", "EFFACER", "7", "5", "4"}) app.tap(key);
    app.validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(21, 3), IsFrame(22, 0)));
    EXPECT_EQ(app.controller().sInstall_PAC_III, expected);
    EXPECT_EQ(app.page(), "MaintenancePage");
    app.back();
    EXPECT_EQ(app.page(), "ModifCodeMaintPage");
}

TEST(CodeChange, AnEarlierAnswerOfTheInstallationRecordLeavesANewCode) {
    App app = connected();
    // Slow answers let a second change start while the first is still unanswered. The answer to
    // the logo knows nothing of the code 4321, so storing it whole would bring the old code back.
    app.heatPump.answerDelay = 1500ms;
    app.open<GestionLogoPage>().type("HMX9053").key(Qt::Key_Return).wait(200ms);
    app.open<ModifCodeInstallPage>().type("4321").key(Qt::Key_Return).wait(1600ms);
    // The logo's answer has come, the installer code's has not.
    EXPECT_EQ(app.store().sInstall_PAC_III.auc8PW_Installateur, str2Uint8<4>("4321"));
    app.open<ModifCodeMaintPage>().type("8765").key(Qt::Key_Return).wait(10s);

    for (const PacValues* values : {&app.store(), &app.controller()}) {
        const S_INSTALL_PAC& installation = values->sInstall_PAC_III;
        EXPECT_EQ(installation.auc8PW_Installateur, str2Uint8<4>("4321"));
        EXPECT_EQ(installation.auc8PW_Maintenance, str2Uint8<4>("8765"));
        // The logo's seven characters are filled with six spaces up to 13, and the last two bytes
        // stay zero.
        EXPECT_EQ(installation.CodeLogoClient, str2Uint8<15>("HMX9053      \0\0"));
    }
}

TEST(CodeChange, ACodeThatIsShortOrDoesNotFitItsBytesIsRefused) {
    App app = connected();
    const S_INSTALL_PAC before = app.store().sInstall_PAC_III;
    // The last one has four characters, but € has no single-byte code of the kind é has, so it is
    // refused like a code that is too short.
    for (const char* code : {"", "987", "987€"}) {
        app.open<ModifCodeInstallPage>().type(code).validate();
        EXPECT_EQ(app.page(), "ModifCodeInstallPage") << code;
        app.open<ModifCodeMaintPage>().type(code).validate();
        EXPECT_EQ(app.page(), "ModifCodeMaintPage") << code;
    }
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_EQ(app.store().sInstall_PAC_III, before);
}

TEST(Gallery, CodeChange) {
    {
        // The inner block ends this App before the embedded one is built.
        App app = connected();
        app.open<ModifCodeInstallPage>().snapshot();
    }
    App app = connected({.embedded = true});
    app.open<ModifCodeMaintPage>().tap("4").tap("2");
    app.snapshot("embedded");
}

}  // namespace
}  // namespace kelvio
