/*
 * Checks the installer's detail pages, mostly opened on their own and not through the wizard. The
 * fixture keeps two sides apart: store and zones are what the program holds, heatPump is what the
 * simulated controller has received or reports. A test prepares one side or both, validates a
 * page, then compares the frames sent with the values at each end. Validating does not always
 * send: some pages only write into the program's records and leave the sending to the page that
 * opened them.
 */
#include "pages/hydraulique/backup.h"
#include "pages/hydraulique/bus_termination.h"
#include "pages/hydraulique/equipment.h"
#include "pages/hydraulique/installer.h"
#include "pages/hydraulique/probes.h"
#include "pages/hydraulique/regulation_board.h"
#include "pages/hydraulique/rename.h"
#include "pages/installation/installer_menu.h"
#include "rules/zones.h"

namespace kelvio {
namespace {

using Settings = Installer;

TEST_F(Settings, ARadioProbeIsPairedAndItsReceptionFollowed) {
    // Refers to the heat pump's side, so each later change is a new report that the page sees at
    // the next update().
    S_STATUT_RF_III& radio = heatPump.sStatut_RF_III[1];
    radio = {};
    app.update();
    openWizard(2).tap("Chambres").tap("SONDE_RF");
    EXPECT_TRUE(app.shows("AUCUNE_SONDE_ASSOCIE"));

    app.tap("DISSOCIER").tap("ASSOCIER").tap("ASSOCIER");
    // Read from app, because the fixture's sent() expects command 19 on each frame and these carry
    // 20. A second tap on ASSOCIER repeats the request.
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(20, 11), IsFrame(20, 1), IsFrame(20, 1)));
    EXPECT_TRUE(app.update().shows("QUALITE_SIGNAL"));
    radio = {.bAssociationEnCours = 1};
    EXPECT_TRUE(app.update().shows("ASSOCIATION_EN_COURS"));
    EXPECT_FALSE(app.shows("QUALITE_SIGNAL"));

    // bAssociationEnCours is left at 1: once a probe is associated, its signal is shown in
    // preference to the pairing message.
    radio.bSondeAssociee = 1;
    // Takes both sides of each limit: -70, -80, -90 and -95 each belong to the weaker quality.
    for (const auto& [rssi, quality] : {std::pair{-69, "Excellente"},
                                        {-70, "Bonne"},
                                        {-79, "Bonne"},
                                        {-80, "Moyenne"},
                                        {-89, "Moyenne"},
                                        {-90, "Faible"},
                                        {-94, "Faible"},
                                        {-95, "Mauvaise"}}) {
        radio.i8Rssi = rssi;
        EXPECT_TRUE(app.update().pictures().contains(QString("Picto_Etat_L227xh67_Reception_RF_") + quality))
            << rssi;
    }
    EXPECT_FALSE(app.shows("ASSOCIATION_EN_COURS"));

    // The stored number counts from 0 and the choices go round, so one step back from the first
    // probe stores 7.
    app.tap(named("NUMERO_SONDE", "1")).previous("NUMERO_DE_SONDE").validate();
    app.tap("RESISTANCE_TERMINAISON").tap("YES").validate();
    EXPECT_THAT(sent(), ElementsAre(1, 14));
    EXPECT_EQ(app.valueOf("RESISTANCE_TERMINAISON"), "8");
    EXPECT_EQ(heatPump.sParam_Zx_III[1].NumSonde, 7);
    EXPECT_EQ(heatPump.sParam_PAC_III.bConfigThermostats120R, 1);

    // The lock is kept in the wizard's working copy; it is not sent when the probe's page closes.
    toggle("VERROUILLAGE_CONSIGNE");
    EXPECT_EQ(app.validate().valueOf("SONDE_RF"), "ON");
    EXPECT_EQ(working(1).bVerrouillageConsigne, 1);
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST_F(Settings, ARefusedTerminationIsShownOff) {
    arrange([](PacValues& values) { values.sParam_PAC_III.bConfigThermostats120R = 0; });
    app.open<SondeRFPage>(1, [](bool) {});
    // Has to be armed before the validation whose answer it spoils.
    app.heatPump.spoilAnswer(Fault::Kept);
    app.tap("RESISTANCE_TERMINAISON").tap("YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(19, 14)));
    // The answer did not confirm the YES, so the page must not go on showing it.
    EXPECT_EQ(app.update().valueOf("RESISTANCE_TERMINAISON"), "OFF");
}

TEST_F(Settings, AModbusProbeTellsItsAddressAndWaitsForTheZone) {
    zones[2].AdresseSonde = 2;
    // Opened without the wizard, the page writes straight into the store's record. It changes
    // NumSonde, leaves AdresseSonde alone and sends nothing.
    app.open<SondeModbusPage>(2).next("NUMERO_DE_SONDE_MODBUS", 9);
    EXPECT_TRUE(app.shows(named("ADRESS_MODBUS_PROGRAM", "28")));
    app.validate();
    EXPECT_EQ(zones[2].NumSonde, 7);
    EXPECT_EQ(zones[2].AdresseSonde, 2);
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST_F(Settings, TheModbusLinkGoesToBothBoardsAndColoursItsTile) {
    const auto tileIsGreen = [this] { return app.pictures().contains("Bouton_L85xh53_Vert"); };
    app.open<ParamAvanceePage>().tap("CONFIGURATION_MODBUS").tap("YES").back();
    EXPECT_FALSE(tileIsGreen());

    app.tap("CONFIGURATION_MODBUS");
    EXPECT_EQ(app.valueOf("CHOIX_ADRESSE_MODBUS"), "1");
    // The address moves one step from 1 to 2, and the chosen speed is stored as 1. One validation
    // sends two frames, 14 and then 22.
    app.choose("CHOIX_VITESSE_TRANSMISSION", "9600 8,1,n").next("CHOIX_ADRESSE_MODBUS").tap("YES").validate();
    EXPECT_THAT(sent(), ElementsAre(14, 22));
    EXPECT_EQ(heatPump.sParamModbus.speed, 1);
    EXPECT_EQ(heatPump.sParamModbus.adresse, 2);
    EXPECT_EQ(heatPump.sParam_PAC_III.bConfigThermostats120R, 1);
    EXPECT_TRUE(tileIsGreen());

    app.back();
    // A new page has to work out the colour from the stored values, not from a validation that it
    // has just seen.
    app.open<ParamAvanceePage>();
    EXPECT_TRUE(tileIsGreen()) << "at opening";
    app.tap("CONFIGURATION_MODBUS").tap("NO").validate();
    EXPECT_FALSE(tileIsGreen());
}

// What is sent follows what is shown, not what was stored. A direct installation has no boiler
// choice, so a stored 3 is shown as OFF and sent as 0. With type 2 both 2 and 3 are shown as the
// boiler, and each is sent back unchanged.
TEST_F(Settings, TheBackupIsWhatThePageShows) {
    const struct {
        int type, stored;
        const char* shown;
        int sent, tankBorrowsIt;
    } cases[] = {{0, 3, "OFF", 0, 0},
                 {0, 1, "ELECTRIQUE", 1, 1},
                 {2, 2, "CHAUDIERE", 2, 0},
                 {2, 3, "CHAUDIERE", 3, 0}};
    for (const auto& expected : cases) {
        store.sOption_PAC_III.TypeAppoint = expected.stored;
        // Set again in each pass, so that a 0 at the end can only come from the page. The flag
        // survives with the electric backup alone.
        store.sParam_ECS_III.bTypeAppointECS = 1;
        int reported = -1;
        app.open<AppointChauffagePage>(expected.type, [&](int backup) { reported = backup; });
        EXPECT_EQ(app.valueOf("APPOINT_CHAUFFAGE_QUESTION"), app.words(expected.shown));
        EXPECT_EQ(itemsOf("APPOINT_CHAUFFAGE_QUESTION").size(), expected.type == 0 ? 2 : 3);
        app.validate();
        EXPECT_THAT(sent(), ElementsAre(14, 11));
        EXPECT_EQ(reported, expected.sent);
        EXPECT_EQ(heatPump.sOption_PAC_III.TypeAppoint, expected.sent);
        EXPECT_EQ(heatPump.sParam_ECS_III.bTypeAppointECS, expected.tankBorrowsIt);
    }

    store.sParam_PAC_III.bModeSecoursDefautPAC = 0;
    app.open<AppointChauffagePage>(2, [](int) {});
    toggle("ENCAS_DEFAUT_PAC");
    // The page opens on the boiler that the last pass stored, so two steps lead through OFF, where
    // the toggle is hidden, to the electric backup. The toggle must come back as it was left.
    app.next("APPOINT_CHAUFFAGE_QUESTION", 2).previous("TEMP_EXT_EQUILIBRE");
    EXPECT_EQ(app.valueOf("ENCAS_DEFAUT_PAC"), "ON") << "after it was hidden";
    EXPECT_EQ(app.valueOf("TEMP_EXT_EQUILIBRE"), "-8.0°c");
    app.validate();
    app.sent();
    EXPECT_EQ(heatPump.sParam_PAC_III.bModeSecoursDefautPAC, 1);
    // Stored in whole degrees, unlike the tenths used for the holiday temperatures.
    EXPECT_EQ(heatPump.sParam_PAC_III.i8TextRefAppoint, -8);
}

// The stored speed 3 is 60 percent and 7 is full speed. Types 2 and 1 keep the 3 with circulator
// kind 0; type 1 with kind 2, and type 4, are raised to 7. The kind itself is never altered.
TEST_F(Settings, ACirculatorWhoseSpeedCannotBeChosenRunsAtFullSpeed) {
    for (const auto& [type, kind, speed] : {std::array{2, 0, 3}, {1, 0, 3}, {1, 2, 7}, {4, 0, 7}}) {
        // The page goes by the type being chosen in the wizard, not by the installed one in
        // sParam_PAC_III.
        store.tempTypeRegul = type;
        zones[0].u2TypeCirculateur = kind;
        zones[0].GestionCirculateur = 3;
        app.open<GestionCirculateurPage>("", 0).validate();
        EXPECT_EQ(zones[0].GestionCirculateur, speed) << type;
        EXPECT_EQ(zones[0].u2TypeCirculateur, kind);
    }
    store.tempTypeRegul = 3;
    EXPECT_EQ(app.open<GestionCirculateurPage>("", 1).next("TYPE_CIRCULATEUR", 2).valueOf("VALUE"),
              app.words("V_100"));
}

TEST_F(Settings, TheCirculatorFollowsTheRegulationTypeThatADownloadBrings) {
    arrange([](PacValues& values) {
        values.sParam_PAC_III.TypeRegul = RegulationType::BufferTwoZones;
        values.sParam_Zx_III[0].GestionCirculateur = 3;
    });
    EXPECT_EQ(app.open<GestionCirculateurPage>("", 0).valueOf("VALUE"), app.words("V_60"));
    // Under this type the page has no controls and the speed goes to full; the 60 percent does not
    // return with the next type.
    download([](PacValues& values) { values.sParam_PAC_III.TypeRegul = RegulationType::Direct; });
    EXPECT_FALSE(app.has("TYPE_CIRCULATEUR") || app.has("VALUE"));
    download([](PacValues& values) { values.sParam_PAC_III.TypeRegul = RegulationType::BufferMultiZone; });
    EXPECT_TRUE(app.has("TYPE_CIRCULATEUR"));
    EXPECT_EQ(app.valueOf("VALUE"), app.words("V_100")) << "the speed that it was left at";
    app.validate();
    EXPECT_EQ(zones[0].GestionCirculateur, 7);
}

TEST_F(Settings, TwoFunctionsCannotShareATerminal) {
    S_PARAM_PAC& pac = store.sParam_PAC_III;
    // Three inputs and two outputs coincide. The page names the inputs first and the outputs once
    // Th2 has moved, and VALIDER is missing in both cases. TH1 and the cascade still share 7 at
    // the end, which is allowed.
    pac.u4InxTH1 = pac.u4InxTH2 = pac.u4InxCascade = 7;
    pac.u3OutxCarter = pac.u3OutxFonction10 = 1;
    app.open<CInstallationIIIPage>().tap("CONFIGURATION_IN_OUT");
    EXPECT_TRUE(app.shows("PLUSIEURS_FONCTIONS_ENTREE") && !app.has("VALIDER"));
    app.next(named("ENTREE", " " + app.words("Th2")));
    EXPECT_TRUE(app.shows("PLUSIEURS_FONCTIONS_SORTIE") && !app.has("VALIDER"));
    app.next(named("SORTIE", " " + named("FONCTION", " 10")))
        .next(named("ENTREE", " " + app.words("ADAPT_CONSIGNE")));

    // Changed while the page is open: the validation must write its terminals into the current
    // record, not put back a copy from the opening.
    pac.u8TimeVacances = 21;
    app.validate();
    EXPECT_THAT(sent(), ElementsAre(14));
    const S_PARAM_PAC& now = heatPump.sParam_PAC_III;
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::array{now.u4InxTH1, now.u4InxTH2, now.u4InxCascade, now.u4InxFonction9,
                            now.u3OutxCarter, now.u3OutxFonction10, now.u8TimeVacances}),
                ElementsAre(7, 0, 7, 1, 1, 2, 21));
}

TEST_F(Settings, TerminalsBeyondTheChoicesAreHeld) {
    S_PARAM_PAC& pac = store.sParam_PAC_III;
    pac.u4InxEJP = pac.u4InxReducPW1 = 13;
    pac.u3OutxRelevePAC = 7;
    // A copy, so it can show that values outside the choices, displayed as Nu, go back unchanged.
    const S_PARAM_PAC stored = pac;
    EXPECT_EQ(app.open<ConfigCarteREGPage>().valueOf(named("ENTREE", " EJP")), "Nu");
    app.validate();
    EXPECT_THAT(sent(), ElementsAre(14));
    EXPECT_TRUE(pac == stored);

    pac.u4InxReducPW2 = 13;
    EXPECT_TRUE(app.open<ConfigCarteREGPage>().shows("PLUSIEURS_FONCTIONS_ENTREE"));
}

TEST_F(Settings, TheResetNeedsAYes) {
    app.open<CInstallationIIIPage>().tap("RAZ_CONFIG").validate();
    EXPECT_THAT(app.sent(), IsEmpty());
    app.tap("RAZ_CONFIG").tap("YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(19, 17, IsEmpty())));
}

TEST_F(Settings, ANameHasTenPlainCharactersAtMost) {
    // setText() skips the typing, so even names that the keyboard might not allow get in. The
    // return type is spelled out because the lambda would otherwise return a copy of the App.
    const auto enter = [this](const QString& name) -> User& {
        app.find<TextField>().setText(name);
        return app;
    };
    app.open<RenommerZonePage>(9);
    EXPECT_FALSE(enter("Séjour").key(Qt::Key_Return).shows("CARACTERE_INVALIDE"));
    for (const char* refused : {"Séjour", "#1", "  ", ""}) {
        EXPECT_TRUE(enter(refused).validate().shows("CARACTERE_INVALIDE")) << refused;
        EXPECT_EQ(zoneName(store, 9), "Circuit B");
    }
    // Eleven characters are typed and the last one, b, is dropped.
    enter("").type("Et 1_-@.+ab").key(Qt::Key_Return);
    EXPECT_EQ(zoneName(store, 9), "Et 1_-@.+a");
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST(EmbeddedRenaming, ABlankNameClosesThePageAndChangesNothing) {
    App app = connected({.embedded = true});
    app.open<RenommerZonePage>(0).tap("2").validate();
    EXPECT_EQ(zoneName(app.store(), 0), "Salon2");
    app.open<RenommerZonePage>(0);
    // One press for each of the six characters of Salon2. Unlike the page above, the embedded one
    // treats a blank name as leaving without a change.
    for (int i = 0; i < 6; ++i) app.tap("EFFACER");
    app.validate();
    EXPECT_NE(app.page(), "RenommerZonePage");
    EXPECT_EQ(zoneName(app.store(), 0), "Salon2");
}

}  // namespace
}  // namespace kelvio
