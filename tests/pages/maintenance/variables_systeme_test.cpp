/*
 * Checks the page of system variables as it is seen: the rows of each tab, the scroll position,
 * what an update repaints and the buttons that pick a unit of a cascade. The tests change the
 * controller's values or the store directly, then call update() to make the open page take them
 * up.
 */
#include "pages/maintenance/variables_systeme_page.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Units 1 and 3 get different names, UE2600317 in record 0 and UE2600319 in record 2, so row 2
// tells which unit the page is reading. The count leaves out the first unit: 3 gives buttons 1 to
// 4.
App solvaraCascade(int additionalUnits) {
    return connected({.model = Model::Solvara, .arrange = [=](PacValues& values) {
                          values.sParam_PAC_III.bGestionCascade = 1;
                          values.sParam_PAC_III.numEsclave = additionalUnits;
                          values.sConfigSolvara[0].sModeleUE = {{}, str2Uint8<12>("UE2600317"), 0, 12, 1};
                          values.sConfigSolvara[2].sModeleUE = {{}, str2Uint8<12>("UE2600319"), 0, 8, 0};
                      }});
}

// Takes the number printed in front of the row, which starts at 1, not the index.
const ValueTable::Row& rowOf(App& app, int number) {
    return app.find<ValueTable>().rows().at(number - 1);
}

int scrollPosition(App& app) {
    return app.find<ScrollArea>().position();
}

void scrollDown(App& app) {
    app.wheel(app.find<ScrollArea>(), 3);
    // Without this check, a list too short to scroll would let the later tests for position 0 pass
    // for nothing.
    ASSERT_GT(scrollPosition(app), 0);
}

TEST(SystemVariables, EachTabShowsItsListFromTheTopAndNothingIsSent) {
    App app = connected();
    app.open<VariablesSystemePage>();
    EXPECT_EQ(rowOf(app, 1).value, app.words("ON"));
    EXPECT_EQ(rowOf(app, 12), (ValueTable::Row{"12 : ", ""}));

    const std::pair<const char*, const char*> firstRows[] = {
        {"VS_PRIMAIRE", "1 : Marche Arret General"},   {"VS_ZONE", "1 : Mode de la zone 1"},
        {"VS_GROUPE", "1 : Mode du Groupe A"},         {"VS_OPTION", "1 : T° Ballon d'ECS Milieu"},
        {"VS_FRIGO", "1 : PW : Statut Compresseur 1"}, {"VS_CONFIG_IN_OUT", "1 : OPTION : Appoint Chauffage"},
    };
    for (const auto& [tab, firstRow] : firstRows) {
        scrollDown(app);
        EXPECT_THAT(app.tap(tab).texts(), Contains(firstRow));
        EXPECT_EQ(scrollPosition(app), 0);
    }
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST(SystemVariables, AnUpdateKeepsThePlaceAndRepaintsOnlyTheRowThatChanged) {
    App app = solvaraCascade(3);
    app.open<VariablesSystemePage>().tap("VS_FRIGO").tap("3");
    scrollDown(app);
    const int position = scrollPosition(app);
    EXPECT_EQ(app.repaintsDuring([&] { app.update(); }), 0);

    auto& circuit = app.controller().cyclFrigo.sCyclRegFriPac.sRegFriPacSolvara;
    circuit.sMoltek.sDriveStatus.bDriveFault = 1;
    Painted repainted;
    app.ui().inspector = &repainted;
    app.update();
    // The inspector points to a local object, so it is cleared before that object goes out of
    // scope.
    app.ui().inspector = nullptr;
    EXPECT_THAT(repainted.words, ElementsAre(Field(&Painted::Words::text, "15 : MOLTEK : défaut drivers"),
                                             Field(&Painted::Words::text, "On")));
    EXPECT_EQ(rowOf(app, 2).value, "UE2600319");
    EXPECT_EQ(scrollPosition(app), position);
}

TEST(SystemVariables, TheUnitsOfACascadeAreOfferedOnTheRefrigerationTabOnly) {
    App app = solvaraCascade(3);
    EXPECT_FALSE(app.open<VariablesSystemePage>().has("1"));
    app.tap("VS_FRIGO");
    EXPECT_TRUE(app.has("4"));
    EXPECT_FALSE(app.has("5"));
    EXPECT_EQ(rowOf(app, 2).value, "UE2600317");

    scrollDown(app);
    EXPECT_THAT(app.tap("3").texts(), Contains("Variables système (UE : 3)"));
    EXPECT_EQ(scrollPosition(app), 0);

    app.store().sParam_PAC_III.bGestionCascade = 0;
    EXPECT_THAT(app.update().texts(), Contains("Variables système"));
    EXPECT_FALSE(app.has("1"));
    // Without a cascade the buttons go, but the page still reads the unit picked last, record 2.
    EXPECT_EQ(rowOf(app, 2).value, "UE2600319");

    app.store().sParam_PAC_III.bGestionCascade = 1;
    // The cascade flag alone is not enough: with this model the buttons stay away.
    app.store().sModele_PAC_III.u8ModelePAC = Model::Torix;
    EXPECT_FALSE(app.update().has("1"));
}

}  // namespace
}  // namespace kelvio
