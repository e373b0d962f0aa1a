#include <QLineEdit>

#include "pages/usine/configuration_flow.h"
#include "pages/usine/outdoor_unit.h"
#include "support/console_capture.h"
#include "support/hex.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Frame 21/1: the model record, then the configuration record.
testing::Matcher<Frame> IsModel(const char* model, const char* config = "00 00 00 00 00 00 00 00") {
    return IsFrame(21, 1, joined({hex(model), hex("00 00 00"), hex(config)}));
}

// The first tap only scrolls the switch into view: it is the state at its right that acts.
User& flip(User& user, const char* label) {
    QWidget& row = user.find(label);
    return user.tap(row).tap(row, QPoint(row.width() - 10, row.height() / 2));
}

QString serialOf(App& app) {
    return shownText(app.controller().sInstall_PAC_III.auc8Serial_Number_PAC);
}

// A heat pump at the end of production, with nothing set yet.
class FactoryFlow : public testing::Test {
protected:
    void start(const char* range, const char* model) {
        app.openRoute(route::factory).sent();
        menu = &app.top();
        app.tap("CONFIGURATION_USINE").choose("PAC", range).validate();
        EXPECT_THAT(app.sent(), ElementsAre(IsModel(model)));
        app.type("AB2601é004217").validate();
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(21, 3)));
        EXPECT_EQ(serialOf(app), "AB2601é00421");
    }

    void TearDown() override {
        EXPECT_THAT(app.sent(), IsEmpty());
        EXPECT_EQ(&app.top(), menu);
    }

    App app = connected([](PacValues& values) {
        values.sModele_PAC_III = {};
        values.sConfig_PAC_III = {};
        values.sInstall_PAC_III.auc8Serial_Number_PAC = {};
        values.sParam_PAC_III.TypeRegul = 0;
    });
    Screen* menu = nullptr;
};

TEST_F(FactoryFlow, Torix) {
    start("woxSOMIR III", "10 00 00 00 00");
    app.choose("MODELE_TORIX", "TRI_20KW").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsModel("10 14 00 C0 00")));
    app.choose("FLUIDE_C1", "R410A").choose("FLUIDE_C2", "R134a").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsModel("10 14 00 C0 21")));
    app.choose("MODULE_BIZONE_INTEGRE", "YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(19, 14)));
    EXPECT_EQ(app.controller().sParam_PAC_III.TypeRegul, 1);
}

TEST_F(FactoryFlow, Telnor) {
    start("woxPRYN woxDOX IV", "11 00 00 00 00");
    EXPECT_FALSE(app.has("CARTE_MITSU") || app.has("FLUIDE_C2"));
    flip(app.choose("FLUIDE_C1", "R32"), "CARTE_MITSU").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsModel("11 00 00 23 04")));
    app.validate();
}

TEST_F(FactoryFlow, Vesko) {
    start("woxKOST III", "12 00 00 00 00");
    EXPECT_FALSE(app.choose("FLUIDE_C1", "R32").has("CARTE_MITSU"));
    app.validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsModel("12 00 00 20 04")));
    app.validate();
}

TEST_F(FactoryFlow, GroundSource) {
    start("woxRUN IV", "13 00 00 00 00");
    app.next("PUISSANCE_PAC", 8).next("NOMBRE_COMPRESSEURS").next("ALIM_MONOTRI").next("QUORVIS_REVERSIBLE");
    app.choose("TYPE_DEBIMETRE_CAPTAGE", "SIKA 40").next("TYPE_CIRCULATEUR_CAPTAGE", 2);
    app.choose("TYPE_DEBIMETRE_CHAUFFAGE", "HUBA 20");
    flip(app, "DEMARREUR_PROGRESSIF");
    flip(app, "NAPPE_DIRECTE").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsModel("13 0C 00 E8 00", "00 00 00 00 00 01 02 26")));
    app.choose("FLUIDE_C1", "R290").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsModel("13 0C 00 E8 55", "00 00 00 00 00 01 02 26")));
    app.validate();
}

TEST_F(FactoryFlow, Solvara) {
    start("SOLVARA", "15 00 00 00 00");
}

TEST_F(FactoryFlow, OnASlowLinkTheFirstModelFramesAnswerLeavesTheLaterChoices) {
    app.openRoute(route::factory).sent();
    menu = &app.top();
    app.heatPump.answerDelay = 1500ms;
    app.tap("CONFIGURATION_USINE").choose("PAC", "woxRUN IV").validate();
    app.type("AB2601é004217").validate();
    app.next("PUISSANCE_PAC", 8).next("NOMBRE_COMPRESSEURS").validate();
    // The first model frame's answer, with one compressor, has come by now.
    app.wait(2s).choose("FLUIDE_C1", "R290").validate().wait(10s);
    app.validate().wait(2s);
    app.sent();

    EXPECT_EQ(app.store().sModele_PAC_III.nbCompresseur, Compressors::Two);
    EXPECT_EQ(app.store().sModele_PAC_III, app.controller().sModele_PAC_III);
    EXPECT_EQ(app.controller().sModele_PAC_III.Gaz_C2, app.controller().sModele_PAC_III.Gaz_C1);
}

TEST(ModelChoice, BorelixStartsAgainWithItsModelAndOtherCodesAreKept) {
    App app = connected({.model = Model::GroundSource});
    S_MODELE_PAC& model = app.store().sModele_PAC_III;
    model.SousTypePAC = 5;
    EXPECT_EQ(app.open<ConfigUsineChoixModelePage>().valueOf("BORELIX"), "OFF");
    app.validate();
    EXPECT_EQ(model.SousTypePAC, 5);
    flip(app.back(), "BORELIX").validate();
    EXPECT_EQ(model.SousTypePAC, 1);

    EXPECT_FALSE(app.back().previous("PAC").has("BORELIX"));
    app.validate();
    EXPECT_EQ(std::pair(model.u8ModelePAC, model.SousTypePAC), std::pair(18, 1));
    EXPECT_EQ(app.back().next("PAC").valueOf("BORELIX"), "OFF");
    app.validate();
    EXPECT_EQ(std::pair(model.u8ModelePAC, model.SousTypePAC), std::pair(19, 0));

    app.sent();
    model.u8ModelePAC = 20;
    app.open<ConfigUsineChoixModelePage>().validate().validate();
    EXPECT_EQ(model.u8ModelePAC, 20);
    EXPECT_EQ(app.page(), "ConfigUsineChoixFluidePage");
}

TEST(SerialNumber, OneThatWouldNotReadBackIsNeitherStoredNorSent) {
    App app = connected();
    app.store().sInstall_PAC_III.auc8Serial_Number_PAC = {};
    const S_INSTALL_PAC before = app.store().sInstall_PAC_III;
    for (const char* typed : {"", "12345678901", " 12345678901", "12345678901 ", "12345678901€"}) {
        app.open<ConfigUsineChoixSerialPage>().type(typed).key(Qt::Key_Return);
        EXPECT_EQ(app.page(), "ConfigUsineChoixSerialPage") << typed;

        app.open<ConfigSolvaraPage>().tap("NUMERO_SERIE_UE").type(typed).validate();
        EXPECT_EQ(app.page(), "ConfigSolvaraPage") << typed;
        EXPECT_EQ(app.valueOf("NUMERO_SERIE_UE"), "") << typed;
    }
    EXPECT_THAT(app.sent(), IsEmpty());
    EXPECT_EQ(app.store().sInstall_PAC_III, before);
}

TEST(SerialNumber, TheOneFromTheHeatPumpIsPrintedOnItsOwnLine) {
    App app = connected();
    app.store().sInstall_PAC_III.auc8Serial_Number_PAC = str2Uint8<12>("1234\n\x1B[2J567");
    const ConsoleCapture console;
    app.open<ConfigUsineChoixSerialPage>().key(Qt::Key_Return);
    EXPECT_THAT(console.lines.mid(0, 2), ElementsAre("1234\\n\\x1b[2J567", "12"));
}

TEST(SerialNumber, IsTypedOnTheKeypadOfTheEmbeddedScreen) {
    App app = connected({.embedded = true});
    app.open<ConfigUsineChoixSerialPage>().tap("EFFACER").validate();
    EXPECT_THAT(app.sent(), IsEmpty());
    app.tap("7").tap("8").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(21, 3)));
    EXPECT_EQ(serialOf(app), "DEMO26010047");

    app.open<ConfigSolvaraPage>().tap("NUMERO_SERIE_UE");
    for (int digit = 0; digit < 11; ++digit) app.tap("5");
    app.validate();
    EXPECT_EQ(app.page(), "ConfigSolvaraNumeroSeriePage");
    EXPECT_EQ(app.tap("6").validate().valueOf("NUMERO_SERIE_UE"), "555555555556");
}

TEST(SerialNumber, IsWhollyInViewInAWindowOfAnySize) {
    for (const bool embedded : {false, true}) {
        App app = connected({.embedded = embedded});
        app.open<ConfigUsineChoixSerialPage>();
        for (const QSize window : {QSize(768, 432), QSize(1200, 675), QSize(1920, 1080)}) {
            const auto& field = app.resize(window).find<QLineEdit>();
            EXPECT_GT(field.width(), field.fontMetrics().horizontalAdvance("WM2601WM0042")) << window.width();
        }
    }
}

TEST(TorixConfiguration, OpensOnTheStoredVariantOrOnTheFirst) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"10 10 41 E0 21", "TRI_16KW", "10 10 41 E0 21"},
        {"10 18 41 C0 21", "TRI_24KW", "10 18 41 C0 21"},
        {"10 14 41 E0 21", "MONO_16KW", "10 10 41 A0 21"},
        {"10 10 41 60 21", "MONO_16KW", "10 10 41 A0 21"},
    };
    App app = connected();
    for (const auto& [stored, shown, written] : cases) {
        app.store().sModele_PAC_III.putVal(joined({hex(stored), hex("00 00 00")}));
        EXPECT_EQ(app.open<ConfigTorixPage>().valueOf("MODELE_TORIX"), app.words(shown));
        app.validate();
        EXPECT_THAT(app.sent(), ElementsAre(IsModel(written))) << stored;
    }
}

TEST(TorixConfiguration, WritesTheChosenVariantToTheConsoleAtEveryUpdate) {
    App app = connected();
    app.store().sModele_PAC_III.putVal(joined({hex("10 18 41 C0 21"), hex("00 00 00")}));
    ConsoleCapture console;
    app.open<ConfigTorixPage>();
    EXPECT_EQ(console.lines.count("6"), 1) << "TRI_24KW, at the opening";
    app.wait(3s);
    EXPECT_GE(console.lines.count("6"), 4) << "and at each of the cyclic updates";
    app.next("MODELE_TORIX").wait(1s);
    EXPECT_GE(console.lines.count("1"), 2) << "MONO_16KW, once chosen and then at the update";
}

TEST(GroundSourceConfiguration, CodesThatItDoesNotOfferGoBackUntouched) {
    App app = connected({.model = Model::GroundSource});
    app.store().sModele_PAC_III = {.u8ModelePAC = 19, .nbCompresseur = 3};
    app.store().sConfig_PAC_III = {.bFreecooling = 1, .TypeCaptage = 2, .TypeDebimetreCaptage = 9};
    EXPECT_EQ(app.open<ConfigQuorvisPage>().valueOf("NAPPE_DIRECTE"), "NON");
    app.previous("PUISSANCE_PAC", 3).validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsModel("13 02 00 18 00", "00 00 00 00 08 02 00 09")));
}

TEST(RefrigerantChoice, SetsWhatTheRefrigerantImplies) {
    const std::tuple<const char*, int, const char*> cases[] = {
        // stored record, steps of the first selector, record sent
        {"11 00 00 43 04", 0, "11 00 00 23 04"},  // R32 with the board: reversible, single-phase
        {"11 00 00 61 03", 1, "11 00 00 40 04"},  // R32 without it
        {"11 00 00 43 00", 1, "11 00 00 60 01"},  // R410A
        {"11 00 00 43 04", 1, "11 00 00 43 05"},  // R290 implies nothing
        {"12 00 00 02 09", 0, "12 00 00 20 09"},  // an unknown refrigerant is kept
        {"13 00 00 00 21", 0, "13 00 00 00 21"},  // the second circuit follows a change only
        {"13 00 00 00 21", 2, "13 00 00 00 03"},
    };
    App app = connected();
    for (const auto& [stored, steps, written] : cases) {
        app.store().sModele_PAC_III.putVal(joined({hex(stored), hex("00 00 00")}));
        app.open<ConfigUsineChoixFluidePage>().next("FLUIDE_C1", steps).validate();
        EXPECT_THAT(app.sent(), ElementsAre(IsModel(written))) << stored;
    }
}

TEST(AdditionalConfiguration, AnotherRegulationTypeIsKeptUntilTheSelectorMoves) {
    for (const int steps : {0, 2}) {
        App app = connected([](PacValues& values) { values.sParam_PAC_III.TypeRegul = 3; });
        app.openRoute(route::factory).sent();
        app.open<ConfigAdditionnellePage>().next("MODULE_BIZONE_INTEGRE", steps).validate();
        EXPECT_EQ(app.sent().size(), steps == 0 ? 0 : 1);
        EXPECT_EQ(app.controller().sParam_PAC_III.TypeRegul, steps == 0 ? 3 : 0);
    }
}

TEST(OutdoorUnitConfiguration, GoesToTheChosenUnitAndRemembersOnlyTheSerialNumber) {
    App app = connected({.model = Model::Solvara});
    app.open<ConfigSolvaraPage>().validate();
    EXPECT_THAT(app.sent(), ElementsAre(To(16, IsFrame(21, 0, joined({Bytes(12), hex("00 04 00 00")})))));

    const Bytes serial = hex("55 45 30 30 30 30 30 30 30 30 31 37");
    app.open<ConfigSolvaraPage>().tap("NUMERO_SERIE_UE").type("UE0000000017").key(Qt::Key_Return);
    app.previous("ADRESSE_UE").next("PUISSANCE_UE", 97).next("ALIM_MONOTRI").validate();
    EXPECT_THAT(app.sent(), ElementsAre(To(23, IsFrame(21, 0, joined({serial, hex("00 E4 00 00")})))));

    app.open<ConfigSolvaraPage>().tap("NUMERO_SERIE_UE").validate().validate();
    EXPECT_THAT(app.sent(), ElementsAre(To(16, IsFrame(21, 0, joined({serial, hex("00 04 00 00")})))));
}

}  // namespace
}  // namespace kelvio
