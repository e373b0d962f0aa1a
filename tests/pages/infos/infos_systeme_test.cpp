/*
 * Checks the text painted on the information sheets while the data beneath them changes: which
 * rows follow the store at update(), and which keep what was noted when the page opened.
 */
#include "pages/infos/infos_systeme_page.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

// A row's value is painted right after its label.
QString valueBeside(App& app, const QString& label) {
    const QStringList texts = app.texts();
    // QStringList::value() returns an empty string past the end, so a label painted last gives a
    // failed comparison instead of a crash.
    return texts.value(texts.indexOf(app.words(label)) + 1);
}

void nameTheScreen(PacValues& values) {
    values.sParamSoft.Soft_IHM = str2Uint8<8>("IH0107");
    values.sParamSoft.MacAdress = {0, 0x1E, 0xC0, 0x0A, 0x4B, 0x7F};
}

TEST(InformationSheet, FollowsTheStoreExceptForWhatItNotedAtOpening) {
    App app = connected(nameTheScreen);
    app.open<InfosSystemePage>();
    EXPECT_EQ(valueBeside(app, "GAMME"), "woxSOMIR III");
    // An update without new data must not cause a repaint.
    EXPECT_EQ(app.repaintsDuring([&] { app.update(); }), 0);

    app.controller().sCyclEtherIHM.ip = {10, 0, 0, 7};
    // Blanking these values shows which rows were noted at opening: the MAC address and the screen
    // version stay, while the IP address follows.
    app.store().sParamSoft = {};
    app.update();
    EXPECT_EQ(valueBeside(app, "ADRESSE_IP"), "10.0.0.7");
    EXPECT_EQ(valueBeside(app, "ADRESSE_MAC"), "00:1E:C0:0A:4B:7F");
    EXPECT_EQ(valueBeside(app, "IHM"), "IH0107 (AP0119)");
    EXPECT_THAT(app.sent(), testing::IsEmpty());
}

// Here the blanked MAC address does reach the page and reads as zeros; the screen version is still
// the one noted at opening.
TEST(InformationSheet, ASolvaraFollowsTheMacAddressToo) {
    App app = connected({Model::Solvara, nameTheScreen});
    app.open<InfosSystemeSolvaraPage>();
    app.store().sParamSoft = {};
    app.update();
    EXPECT_EQ(valueBeside(app, "ADRESSE_MAC"), "00:00:00:00:00:00");
    EXPECT_EQ(valueBeside(app, "IHM"), "IH0107 (AP0119)");
}

TEST(InformationSheet, TheEmbeddedScreenShowsItsOwnVersion) {
    App app = connected({.arrange = nameTheScreen, .embedded = true});
    app.open<InfosSystemePage>();
    EXPECT_EQ(valueBeside(app, "IHM"), "IH0119");
}

TEST(InformationSheet, TheLastUnitOfAGrowingCascadeIsReachedByScrolling) {
    App app = connected({.model = Model::Solvara});
    app.open<InfosSystemeSolvaraPage>();
    EXPECT_FALSE(app.shows("Fluide UE 2"));

    app.store().sParam_PAC_III.bGestionCascade = 1;
    // Seven further units plus the first make eight, so the last row is numbered 8.
    app.store().sParam_PAC_III.numEsclave = 7;
    app.update();
    // The list grew while the page was open, so the scrolling range must have grown with it for
    // the last unit to come into view.
    for (int turn = 0; turn < 10; ++turn) app.wheel(app.find<ScrollArea>(), 3);
    EXPECT_EQ(valueBeside(app, "Fluide UE 8"), "R454C");
}

}  // namespace
}  // namespace kelvio
