/*
 * Opens maintenance pages of a connected app and checks what they show and which frames they send.
 * app.controller() holds the simulated heat pump's values and app.store() the program's own copy;
 * update() brings cyclic values from the first to the second, so a test that sets the controller
 * calls it before looking at the page. IsFrame gives com, scom and, where it matters, the data,
 * and To adds the destination. Reading sent() empties its record, so a check covers what was sent
 * since the one before.
 */
#include "pages/maintenance/command_mode_pages.h"
#include "pages/maintenance/fault_history_page.h"
#include "pages/maintenance/menus.h"
#include "pages/maintenance/service_pages.h"
#include "pages/maintenance/synoptic_page.h"
#include "support/ui/app.h"
#include "widgets/scrolling.h"

namespace kelvio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(MaintenanceMenu, AsksForTheHistoryOnceAndOpensItsPages) {
    App app = connected();
    EXPECT_THAT(app.open<MaintenancePage>().sent(), ElementsAre(IsFrame(22, 0)));

    const std::pair<const char*, const char*> tiles[] = {
        {"FONCTION_AVANCEE", "FonctionAvanceePage"},   {"DEROGATION_PRESSION", "DerogationPressionPage"},
        {"RAZ_HISTO_ERREUR", "RazHistoErreurPage"},    {"SHUNT_TEMPO", "ShuntTempoPage"},
        {"VARIABLES_SYSTEME", "VariablesSystemePage"}, {"SYNOPTIQUE", "SynoptiquePage"},
        {"MODIF_ACCES_CODE", "ModifCodeMaintPage"},    {"TEST_PAC", "TestPacPage"},
        {"REDEMARRAGE_PAC", "RedemarragePACPage"}};
    for (const auto& [tile, page] : tiles) {
        app.tap(tile);
        EXPECT_EQ(app.page(), page);
        app.back();
    }
    // The request of the menu was taken out above, so this shows that coming back nine times does
    // not ask again.
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_FALSE(app.has("REDEMARRAGE_IHM"));
    app.tap("TEST_COMPOSANTS");
    EXPECT_EQ(app.page(), "TestComposantPage");
}

TEST(MaintenanceMenu, AdvancedFunctionsDependOnTheModel) {
    const std::pair<int, QString> cases[] = {{16, ""},
                                             {17, "ModeCommandePage"},
                                             {18, "ModeCommandePage"},
                                             {19, ""},
                                             {21, "ModeCommandeSolvaraPage"}};
    for (const auto& [model, commandPage] : cases) {
        App app = connected({.model = model});
        app.open<FonctionAvanceePage>().tap("FREQUENCE_HISTO");
        EXPECT_EQ(app.page(), "FrequenceHistoPage");
        EXPECT_EQ(app.back().has("PUMP_DOWN"), model == 16);
        ASSERT_EQ(app.has("MODE_COMMANDE"), !commandPage.isEmpty()) << model;
        if (commandPage.isEmpty()) continue;
        app.tap("MODE_COMMANDE");
        EXPECT_EQ(app.page(), commandPage);
    }
}

// The badges and the rows of the list, without the bars.
QStringList rows(App& app) {
    // Takes what follows the page title. If the title is missing, indexOf gives -1 and the whole
    // list comes back.
    const QStringList texts = app.texts();
    return texts.mid(texts.indexOf(app.words("HISTORIQUE_ALARME_DEFAUT")) + 1);
}

TEST(FaultHistoryPage, ShowsTheFreshAnswerAsEachMenuAsks) {
    App app = connected();
    app.open<MaintenancePage>().sent();
    // 0x1405 is number 5 with 0x1400 added: it is listed as fault 5 with a red badge when factory
    // faults are shown, and left out when the menu tile opens the list. Years count from 2000, so
    // 9 gives 2009, and a time left out reads 0:00.
    app.controller().sHistoErreur_III = {
        .au16Erreurs = {23, 0x1405, 931},
        .sDates = {S_DATE{.Year = 24, .Month = 7, .Date = 3, .Hours = 9, .Minutes = 5},
                   S_DATE{.Year = 25, .Month = 1, .Date = 2, .Hours = 14, .Minutes = 30},
                   S_DATE{.Year = 9, .Month = 11, .Date = 30}}};

    openFaultHistory(app.top(), FactoryFaults::Shown);
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 0)));
    EXPECT_THAT(rows(app.update()), IsSupersetOf({"5", "Défaut n° 5", "14:30", "02/01/2025"}));
    EXPECT_THAT(app.pictures().filter("L40xh29_Rouge"), testing::SizeIs(1));

    app.back().tap("HISTORIQUE_DEFAUT");
    EXPECT_THAT(rows(app), ElementsAre("23", "Défaut n° 23", "9:05", "03/07/2024", "931",
                                       app.words("ERR_931"), "0:00", "30/11/2009"));
    EXPECT_THAT(app.pictures().filter("L40xh29_Rouge"), IsEmpty());
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 0)));
}

TEST(FaultHistoryPage, AFullHistoryScrollsAndAnUpdateLeavesItInPlace) {
    App app = connected();
    auto& list = app.open<HistoriqueDefautsPage>().find<ScrollArea>();
    S_HISTO_ERR& history = app.store().sHistoErreur_III = {};
    history.au16Erreurs.fill(12);
    history.au16Erreurs.back() = 77;
    EXPECT_FALSE(app.update().shows("Défaut n° 77"));

    for (int turn = 0; turn < 50; ++turn) app.wheel(list, 1);
    // The wheel has brought the list to its end. An update with unchanged values must neither
    // repaint it nor move it, so fault 77 stays in view.
    EXPECT_EQ(app.repaintsDuring([&] { app.update(); }), 0);
    EXPECT_TRUE(app.shows("Défaut n° 77"));
}

TEST(HistoryReset, ClearsAtOnceButOnlyOnYes) {
    App app = connected();
    app.store().sHistoErreur_III.au16Erreurs[0] = 12;
    // Validating without a choice and choosing YES without validating must both leave the history
    // alone.
    app.open<RazHistoErreurPage>().validate();
    app.open<RazHistoErreurPage>().tap("YES").back();
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_EQ(app.store().sHistoErreur_III.au16Erreurs[0], 12);

    // Without answers, an empty list can come just from the app clearing its own copy.
    app.heatPump.answers = false;
    app.open<RazHistoErreurPage>().tap("YES").validate();
    EXPECT_THAT(rows(app.open<HistoriqueDefautsPage>()), IsEmpty());
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(19, 16)));
}

TEST(HistoryReset, TheMenusReadAnsweredAfterItBringsNoFaultBack) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late);
        App app = connected();
        // The controller keeps fault 12, so the delayed answer to the menu's read still carries it
        // after the reset.
        app.controller().sHistoErreur_III.au16Erreurs[0] = 12;
        late ? app.heatPump.spoilAnswer(Fault::Late) : void(app.heatPump.answerDelay = 1500ms);
        app.open<MaintenancePage>().tap("RAZ_HISTO_ERREUR").tap("YES").validate().wait(10s);
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 0), IsFrame(19, 16)));
        EXPECT_THAT(rows(app.open<HistoriqueDefautsPage>()), IsEmpty());
    }
}

TEST(TimeDelayBypass, SendsYesAndOnlyRemembersNo) {
    App app = connected();
    app.open<ShuntTempoPage>().tap("YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 4, Bytes{1, 0, 0, 0})));
    // The page now opens on YES, so validating it untouched sends the same frame again.
    app.open<ShuntTempoPage>().validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 4, Bytes{1, 0, 0, 0})));

    app.open<ShuntTempoPage>().tap("NO").validate();
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_EQ(app.store().sParam_SAV_III.bShuntTempo, 0);
}

TEST(PressureOverride, OpensOnTheReportedStateAndSendsEitherAnswer) {
    App app = connected();
    // Validated untouched, the page sends the state it opened on, in the third data byte.
    app.open<DerogationPressionPage>().validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 2, Bytes{0, 0, 0, 0, 0, 0})));

    app.controller().cyclRegT1.sStatutPac.bDerogationPression = 1;
    app.update().open<DerogationPressionPage>().validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 2, Bytes{0, 0, 1, 0, 0, 0})));
}

TEST(RecordingPeriod, OpensOnTheLastPeriodSentOrElseOnTenSeconds) {
    // The value counts only when the parameter number is 1 and it lies from 5 to 300: 4 and 301
    // fall back to 10sec, and so does 60 under number 0.
    const std::tuple<int, int, const char*> cases[] = {{0, 0, "10sec"},  {0, 1, "10sec"}, {0, 60, "10sec"},
                                                       {1, 4, "10sec"},  {1, 5, "5sec"},  {1, 300, "300sec"},
                                                       {1, 301, "10sec"}};
    App app = connected();
    for (const auto& [parameter, value, shown] : cases) {
        app.store().savParamNumero = parameter;
        app.store().savParamValeur = value;
        EXPECT_EQ(app.open<FrequenceHistoPage>().valueOf("FREQUENCE_ENREGISTREMENT_HISTO_SELECT"), shown)
            << value;
    }

    // The 60 steps end on 300. The value goes low byte first: 0x2C is 44, plus 1 times 256 makes
    // 300.
    app.next("FREQUENCE_ENREGISTREMENT_HISTO_SELECT", 60).validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(22, 2, Bytes{1, 0, 0x2C, 1, 0, 0})));
}

TEST(CommandMode, SendsTheTestCodeAndShowsTheAnswer) {
    App app = connected({.model = Model::Telnor});
    auto& unit = app.controller().cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sInfoTrame;
    unit = {};
    app.update().open<ModeCommandePage>().next("TEST_CODE", 3).tap("NO");
    EXPECT_TRUE(app.shows("MODE_COMMANDE_TEXT"));
    EXPECT_THAT(app.sent(), IsEmpty());

    unit.bAcces_Com_SAV = 1;
    app.tap("YES");
    EXPECT_THAT(app.sent(), ElementsAre(To(16, IsFrame(22, 12, Bytes{3}))));
    EXPECT_TRUE(app.update().shows("MODE_COMMANDE_TEXT_2"));
    EXPECT_EQ(app.valueOf("MODE_COMMANDE_PROCEDURE"), app.words("YES"));

    unit.bTrame_SAV_IHM_Valide = 1;
    unit.i16Resultat_Trame_Ihm_Sav = -42;
    EXPECT_TRUE(app.update().shows("Valeur : -42"));
    EXPECT_EQ(app.valueOf("MODE_COMMANDE_PROCEDURE"), app.words("NO"));

    EXPECT_FALSE(app.tap("YES").shows("Valeur : -42"));

    // An answer that comes while the alarm list covers the page.
    app.sent();
    app.tap("ALARMES");
    unit.i16Resultat_Trame_Ihm_Sav = 7;
    app.update().back();
    EXPECT_TRUE(app.shows("Valeur : 7"));
    EXPECT_EQ(app.valueOf("MODE_COMMANDE_PROCEDURE"), app.words("NO"));
}

// Until the request has gone out, the heat pump can only be telling of the earlier test.
TEST(CommandMode, TakesTheAnswerFlagOnlyOnceTheRequestHasGoneOut) {
    App app = connected({.model = Model::Telnor});
    auto& unit = app.controller().cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sInfoTrame;
    unit.bTrame_SAV_IHM_Valide = 1;
    unit.i16Resultat_Trame_Ihm_Sav = 7;
    app.update().open<ModeCommandePage>().next("TEST_CODE", 3);
    EXPECT_TRUE(app.shows("Valeur : 7"));
    // Used as a hook: it puts the new result in place when the request arrives, and returning
    // false lets the answer go out as usual.
    app.heatPump.intercept = [&unit](const Frame& request) {
        if (request.com == 22 && request.scom == 12) unit.i16Resultat_Trame_Ihm_Sav = -42;
        return false;
    };

    const auto waitsForTheAnswer = [&app] {
        return app.shows("MODE_COMMANDE_TEXT") && app.valueOf("MODE_COMMANDE_PROCEDURE") == app.words("YES");
    };
    app.tap("YES");
    EXPECT_TRUE(waitsForTheAnswer());
    // This frame still has the flag set and the result 7, and must not be taken for the new
    // answer.
    app.update();
    EXPECT_TRUE(waitsForTheAnswer()) << "a frame from before the request";
    // Cyclic frames are stopped so that the request can leave with no newer frame behind it, which
    // separates sending from answering.
    app.heatPump.sendsCyclicFrames = false;
    app.wait(1s);
    EXPECT_TRUE(waitsForTheAnswer()) << "the request has gone out, and no frame has come since";

    app.heatPump.sendsCyclicFrames = true;
    EXPECT_TRUE(app.update().shows("Valeur : -42"));
    EXPECT_EQ(app.valueOf("MODE_COMMANDE_PROCEDURE"), app.words("NO"));
    EXPECT_THAT(app.sent(), ElementsAre(To(16, IsFrame(22, 12, Bytes{3}))));
}

TEST(CommandMode, ReadsARegisterOfTheChosenUnitIfItFitsTheFrame) {
    App app = connected({.model = Model::Solvara});
    // Plays the digits on the page's keys, with < for the key that erases the last one, then
    // validates and returns the frames this caused.
    const auto keys = [&](const QString& digits) {
        for (const QChar digit : digits) app.tap(digit == '<' ? "ANNULER_SAISIE" : QString(digit));
        app.validate();
        return app.sent();
    };
    app.open<ModeCommandeSolvaraPage>();
    EXPECT_THAT(keys("<"), IsEmpty());
    EXPECT_THAT(keys("0<258"), ElementsAre(To(16, IsFrame(22, 0, Bytes{2, 1}))));
    // Three erasures remove 258. The field takes five digits, so the 9 is dropped and 65536
    // remains, one more than two bytes can hold, and nothing is sent.
    EXPECT_THAT(keys("<<<655369"), IsEmpty());
    EXPECT_EQ(app.find<TextField>().text(), "65536");

    app.choose("ADRESSE_UE", "8");
    // Unit 8 is at destination 23, seven after the 16 used so far. Erasing the 6 and typing 5
    // turns 65536 into 65535, the largest value that fits.
    EXPECT_THAT(keys("<5"), ElementsAre(To(23, IsFrame(22, 0, Bytes{0xFF, 0xFF}))));

    // Both values are above 32767, so the page has to read them as unsigned; 40000 as a signed
    // 16-bit number would show as -25536.
    app.controller().cyclFrigo.sCyclRegFriPac.sRegFriPacSolvara.sInfoTrame = {
        .u16Resultat_Trame_Ihm_Sav = 40000, .u16RequestedRegister = 65535};
    EXPECT_THAT(app.update().texts(), IsSupersetOf({"REGISTRE : 65535", "RESULTAT : 40000"}));
}

TEST(SynopticPage, TurnsItsSheetsAndFollowsTheHeatPump) {
    App app = connected();
    auto& circuit = app.controller().cyclFrigo.sCyclRegFriPac.sRegFriPacTorix;
    circuit = {};
    app.update().open<SynoptiquePage>();
    // PRECEDENT on the first sheet and a second SUIVANT on the last one change nothing.
    EXPECT_THAT(app.tap("PRECEDENT").pictures(), Contains("Syn_TRX_SimEt_Ch_P1"));
    EXPECT_THAT(app.tap("SUIVANT").tap("SUIVANT").pictures(), Contains("Syn_TRX_SimEt_Ch_P2"));

    // The valve changes the diagram while the page stays on sheet 2, and 803 tenths are shown as
    // 80.3.
    circuit.sOutTor.V4V_R410 = 1;
    circuit.sInTemp.i16Temp_Frigo_TSH134 = 803;
    EXPECT_THAT(app.update().pictures(), Contains("Syn_TRX_Fr_P2"));
    EXPECT_TRUE(app.shows("80.3°C\n(0.0°C)"));
    EXPECT_THAT(app.tap("PRECEDENT").pictures(), Contains("Syn_TRX_Fr_P1"));

    app.controller().sModele_PAC_III.u8ModelePAC = app.store().sModele_PAC_III.u8ModelePAC =
        Model::GroundSource;
    EXPECT_FALSE(app.update().has("SUIVANT"));
    EXPECT_THAT(app.sent(), IsEmpty());
}

}  // namespace
}  // namespace kelvio
