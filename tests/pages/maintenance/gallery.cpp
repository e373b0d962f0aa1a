/*
 * Takes pictures of the maintenance pages with values chosen to fill them. runHard writes the
 * readings of a working heat pump, and the tests then choose the subtype and options on top of it,
 * so it has to run first. The circuit diagrams are walked by trying combinations of settings and
 * picturing each new diagram once; the system variables are pictured tab by tab through
 * snapshotTab. Values go either into the simulated controller, from where update() brings them
 * over, or straight into the app's store.
 */
#include <set>

#include "pages/maintenance/command_mode_pages.h"
#include "pages/maintenance/menus.h"
#include "pages/maintenance/pump_down_page.h"
#include "pages/maintenance/service_pages.h"
#include "pages/maintenance/synoptic_page.h"
#include "pages/maintenance/variables_systeme_page.h"
#include "rules/model_names.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

TEST(Gallery, Maintenance) {
    App app = connected();
    app.open<MaintenancePage>().snapshot().sent();
    app.tap("HISTORIQUE_DEFAUT");
    app.update().snapshot();
    app.open<ShuntTempoPage>().snapshot();
    app.open<DerogationPressionPage>().snapshot();
    app.open<RazHistoErreurPage>().snapshot();
    app.open<FonctionAvanceePage>().snapshot();
    app.open<FrequenceHistoPage>().snapshot();
    // Each step from 0 to 4 is opened directly with a callback that does nothing, so no picture
    // depends on passing the earlier steps.
    for (int step = 0; step <= 4; ++step)
        app.open<PumpDownPage>(PumpDownStep(step), [](PumpDownStep) {})
            .snapshot("step" + QString::number(step));
}

TEST(Gallery, MaintenanceOnTheEmbeddedScreen) {
    App app = connected({.model = Model::Solvara, .embedded = true});
    app.open<MaintenancePage>().snapshot("embedded");
    app.open<FonctionAvanceePage>().snapshot("solvara");
    app.open<ModeCommandeSolvaraPage>().tap("2").tap("0").tap("4");
    app.snapshot();
}

TEST(Gallery, CommandMode) {
    App app = connected({.model = Model::Telnor});
    app.open<ModeCommandePage>().snapshot();
    // The flag is set in the simulated controller, so update() has to bring it over before the
    // picture.
    app.controller().cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sInfoTrame.bAcces_Com_SAV = 1;
    app.update().snapshot("waiting");
}

// A heat pump of any family at work on a winter's day.
void runHard(PacValues& values) {
    // Model, subtype and options are left alone, and so are the Torix and Solvara parts, so the
    // caller chooses what is shown.
    auto& parts = values.cyclFrigo.sCyclRegFriPac;
    // Whole structs are assigned, here and below: members that are not named go to their defaults
    // instead of keeping earlier values.
    values.cyclRegT1.sStatutPrimaire = {
        .i16TeauDepart = 452, .i16TeauRetour = 398, .u16DebitPrimaire = 1850, .u8ConsigneCirculateur = 100};
    values.cyclFrigo.sCycFriCommun.i16Text = -105;
    parts.sRegFriPacKiro = {.sStatutMitsu = {.Statut = 0x20,
                                             .Temps_Compresseur = 87,
                                             .Nb_Cycle_Compresseur = 19,
                                             .T_Refoulement = 88,
                                             .T_TH6 = -16,
                                             .T_Aspiration = -12,
                                             .Text = -105,
                                             .Freq_Compresseur = 78,
                                             .Freq_Cible = 80,
                                             .Vitesse_Ventilateur1 = 650,
                                             .Vitesse_Ventilateur2 = 670,
                                             .Intensite_Primaire = 11,
                                             .Tension_DC = 325,
                                             .Capacite = 20,
                                             .Autre = 452,
                                             .T63HS = 47,
                                             .LEVA = 185,
                                             .LEVB = 240,
                                             .LEVC = 110,
                                             .T_Liquide2 = 39},
                            .sStatutFrigo = {.i4Operating_Ability_Midro = 8, .u8ConsigneEau_TelnorPP = 46},
                            .sInAna = {.i16Temp_S1 = 412}};
    // Gives the same primary flow and return, 452 and 398, and the same rate, 1850, as
    // sStatutPrimaire above, so pages reading either agree.
    parts.sRegFriPacGeo = {.sTemp = {.i16TempBP1 = 21,
                                     .i16TempBP2 = 24,
                                     .i16TempAllPRI = 452,
                                     .i16TempRetPRI = 398,
                                     .i16TempAllCAP = -12,
                                     .i16TempRetCAP = 26,
                                     .i16TempHP1 = 784,
                                     .i16TempHP2 = 791,
                                     .i16TempCOND = 421},
                           .sInPress = {.i16Pression_GazHP = 196, .i16Pression_GazBP = 31},
                           .sInAna = {.u16DebitPRI = 1850, .u16DebitCAP = 2900},
                           .sOutTor = {.REL_Compresseur1 = 1},
                           .sStatutEevCible = {.i16TempHPCible = 80, .u16PositionPulseEV = 214},
                           .sInfoConso = {.u32PWInstCaptage = 8700},
                           .u8ConsigneCirculateurPrimaire = 100,
                           .u8ConsigneCirculateurCaptage = 90};
}

TEST(Gallery, EveryCircuitDiagram) {
    App app = connected();
    PacValues& store = app.store();
    runHard(store);
    auto& model = store.sModele_PAC_III;
    auto& parts = store.cyclFrigo.sCyclRegFriPac;

    std::set<QString> seen;
    // synopticOf names the picture before a page is opened. insert() reports false in second for a
    // name already seen, so a diagram shared by several settings is pictured once.
    const auto snapshotNewSheets = [&] {
        for (const SynopticSheet sheet : {SynopticSheet::First, SynopticSheet::Second}) {
            const QString picture = synopticOf(store, sheet).picture;
            if (!seen.insert(picture).second) continue;
            app.open<SynoptiquePage>();
            if (sheet == SynopticSheet::Second) app.tap("SUIVANT");
            app.snapshot(picture).back();
        }
    };
    for (const int code : {Model::Torix, Model::Telnor, Model::Vesko, Model::GroundSource}) {
        model.u8ModelePAC = code;
        // The four bits of choices drive the settings, and several share a bit to keep the count
        // at 16. For 13, binary 1101, subtype and compressor count are 1, the gas is R410A,
        // bReversible is 0, TypeAppoint is 1, both valves are 1 and u8ModeComp, which reads the
        // low two bits, is 1.
        for (int choices = 0; choices < 16; ++choices) {
            model.SousTypePAC = model.nbCompresseur = choices & 1;
            model.Gaz_C1 = choices & 2 ? Refrigerant::R32 : Refrigerant::R410A;
            model.bReversible = choices >> 1 & 1;
            store.sOption_PAC_III.TypeAppoint = choices >> 2 & 1;
            parts.sRegFriPacGeo.sOutTor.REL_V4V = parts.sRegFriPacTorix.sOutTor.V4V_R410 = choices >> 3;
            parts.sRegFriPacTorix.sStatutFrigo.u8ModeComp = choices & 3;
            snapshotNewSheets();
        }
    }
    // 4 models, 16 choices and 2 sheets make 128 look-ups that share 26 pictures. A diagram added
    // or dropped changes this number.
    EXPECT_EQ(seen.size(), 26u);
}

// These share their pictures with other units, but not their values; and the embedded screen has margins.
TEST(Gallery, CircuitDiagramsWithOtherValues) {
    const auto suz = [](PacValues& values) {
        runHard(values);
        values.sModele_PAC_III.SousTypePAC = OutdoorSeries::Suz;
    };
    // The App returned by connected() is a temporary that lives to the end of the statement, so
    // the chain cannot be split without a named variable.
    connected({Model::Telnor, suz}).open<SynoptiquePage>().snapshot("suz");
    connected({.model = Model::Vesko, .arrange = runHard, .embedded = true})
        .open<SynoptiquePage>()
        .snapshot("vesko-embedded");
}

void snapshotTab(App& app, const char* tab, const char* variant) {
    app.tap(tab);
    app.snapshot(variant);
}

TEST(Gallery, SystemVariables) {
    App app = connected([](PacValues& values) {
        // Makes a group active and lends it the status of zone 0, so that the groups tab has
        // something to show.
        values.sParam_Zx_III[GroupEntry::A].bGroupeActif = 1;
        values.zoneStatus(GroupEntry::A) = values.zoneStatus(0);
    });
    app.open<VariablesSystemePage>();
    snapshotTab(app, "VS_PRIMAIRE", "primary");
    snapshotTab(app, "VS_ZONE", "zones");
    snapshotTab(app, "VS_GROUPE", "groups");
    snapshotTab(app, "VS_OPTION", "options");
    snapshotTab(app, "VS_FRIGO", "torix");
    snapshotTab(app, "VS_CONFIG_IN_OUT", "configuration");
}

TEST(Gallery, SystemVariablesOfEachFamily) {
    const struct {
        const char* variant;
        int model, series;
    } families[] = {{"telnor", Model::Telnor, 1},
                    {"suz", Model::Telnor, 3},
                    {"vesko", Model::Vesko, 0},
                    {"ground-source", Model::GroundSource, 0},
                    {"solvara", Model::Solvara, 0}};
    for (const auto& family : families) {
        // Captures family by reference, which holds because connected() uses it within the same
        // turn of the loop.
        const auto arrange = [&](PacValues& values) {
            runHard(values);
            values.sModele_PAC_III.SousTypePAC = family.series;
            values.sParam_PAC_III.bGestionCascade = 1;
            values.sParam_PAC_III.numEsclave = 3;
            values.sConfigSolvara[0] = {
                {}, {{}, str2Uint8<12>("260300000317"), 0, 12, 1}, 112, 3, 20, 7, 1, str2Uint8<12>("MK-12T")};
        };
        // open() gives back the App it was called on, a temporary that lasts until snapshotTab
        // returns.
        snapshotTab(connected({family.model, arrange}).open<VariablesSystemePage>(), "VS_FRIGO",
                    family.variant);
    }
}

}  // namespace
}  // namespace kelvio
