/*
 * Follows the hydraulic wizard from its choice of regulation type to the frames that install it.
 * While it is open, changes live in a working copy, read here through working(), and must not
 * reach the store's records if the wizard is abandoned. Detail pages send their own entry when
 * validated, whereas the type waits for the wizard's own validation, which ends with frames 14 and
 * 13. The later tests let downloads, late answers and a lost link cut across that sequence. Their
 * rule is that the installer's own changes win and everything else follows the heat pump.
 */
#include "pages/hydraulique/installer.h"
#include "pages/installation/installer_menu.h"
#include "support/fake_answers.h"

namespace kelvio {
namespace {

using Wizard = Installer;

TEST_F(Wizard, EachTypeOffersItsOwnControls) {
    // The expected strings follow this order, since shown is collected by walking through the
    // list.
    const QStringList optional{"NOMBRE_PAC",
                               "NUMERO_PAC",
                               "RESISTANCE_TERMINAISON",
                               "ZONE_CHOICE",
                               "REPARTITION_PUISSANCE_ZONES",
                               "BIZONE_REGIME_EAU",
                               "CIRCULATEURS_PILOTES",
                               "HYSTERESIS_SONDE_PRIMAIRE",
                               "HYSTERESIS_SONDE_BALLON",
                               "PARAMETRAGE_ZONES_INDEPENDANTES",
                               "COURBE_LOI_DEAU",
                               "PARAMETRES_COMPLEMENTAIRES"};
    // The mask and the number of other heat pumps matter as well as the type: with zone mask 1 a
    // direct installation loses both two-zone controls, and the type 2 row, with no other heat
    // pump, has no termination.
    const struct {
        int type, mask, otherHeatPumps;
        const char* shown;
    } cases[] = {
        {0, 3, 1, "ZONE_CHOICE REPARTITION_PUISSANCE_ZONES BIZONE_REGIME_EAU HYSTERESIS_SONDE_PRIMAIRE"},
        {0, 1, 0, "ZONE_CHOICE HYSTERESIS_SONDE_PRIMAIRE"},
        {1, 3, 1, "ZONE_CHOICE HYSTERESIS_SONDE_BALLON"},
        {2, 3, 0, "NOMBRE_PAC ZONE_CHOICE CIRCULATEURS_PILOTES HYSTERESIS_SONDE_BALLON"},
        {3, 3, 1,
         "NOMBRE_PAC RESISTANCE_TERMINAISON HYSTERESIS_SONDE_BALLON PARAMETRAGE_ZONES_INDEPENDANTES"},
        {4, 3, 0, "NOMBRE_PAC HYSTERESIS_SONDE_BALLON COURBE_LOI_DEAU PARAMETRES_COMPLEMENTAIRES"},
        {5, 3, 0, "NUMERO_PAC RESISTANCE_TERMINAISON HYSTERESIS_SONDE_BALLON PARAMETRES_COMPLEMENTAIRES"},
    };
    for (const auto& expected : cases) {
        store.sParam_PAC_III.numEsclave = expected.otherHeatPumps;
        openWizard(expected.type, expected.mask);
        QStringList shown;
        for (const QString& key : optional) {
            if (app.has(key)) shown << key;
        }
        EXPECT_EQ(shown.join(' '), expected.shown) << expected.type;
        app.back();
    }
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST_F(Wizard, CommissionsTwoDirectFloors) {
    // Leftovers of another installation, all of which a direct one must clear by the time it is
    // validated.
    arrange([](PacValues& values) {
        values.sOption_PAC_III.TypeAppoint = BackupType::BoilerTakeover;
        values.sParam_PAC_III.bGestionCascade = values.sParam_PAC_III.bGestionProductionParallele = 1;
        values.sParam_ECS_III.bGestionSimultanee = values.sParam_Piscine_III.bGestionSimultanee = 1;
    });
    app.open<CInstallationIIIPage>().tap("CONFIG_INSTALL_HYDRO").previous("TYPE_REGULATION");
    EXPECT_EQ(app.valueOf("APPOINT_CHAUFFAGE"), "OFF");
    // The change of type has left no zone ticked, so these taps tick the two zones and give mask
    // 3.
    app.tap("ZONE_CHOICE", "Salon").tap("ZONE_CHOICE", "Chambres");

    app.tap("Chambres");
    EXPECT_FALSE(app.has("TYPE_EMETTEUR_ZONE") || app.has("COURBE_LOI_DEAU") ||
                 app.has("GESTION_CIRCULATEUR"));
    // On a direct installation the second zone has no emitter or curve of its own. Its record goes
    // out with the first zone's settings, so the 48 typed for Salon must arrive in both.
    app.validate().tap("Salon").tap("COURBE_LOI_DEAU");
    typePoint(25, "48");
    app.validate().validate();
    EXPECT_THAT(sent(), ElementsAre(1, 1, 0, 1, 0));

    // The two shares always make up the whole: 35 for the first zone leaves 65 for the second.
    app.tap("REPARTITION_PUISSANCE_ZONES").next("PART_VOLUME_ZONE2", 20);
    EXPECT_EQ(app.valueOf("PART_VOLUME_ZONE1"), "35.0%");
    // The first validation closes the shares and sends both zones; the second closes the wizard.
    app.validate().validate();
    EXPECT_THAT(sent(), ElementsAre(0, 1, 14, 13));
    EXPECT_EQ(app.page(), "CInstallationIIIPage");

    const S_PARAM_PAC& pac = heatPump.sParam_PAC_III;
    EXPECT_EQ(pac.TypeRegul, 0);
    EXPECT_EQ(heatPump.sOption_PAC_III.sZone, 3);
    EXPECT_EQ(heatPump.sOption_PAC_III.TypeAppoint, 0);
    EXPECT_FALSE(pac.bGestionCascade || pac.bGestionProductionParallele);
    EXPECT_FALSE(heatPump.sParam_ECS_III.bGestionSimultanee ||
                 heatPump.sParam_Piscine_III.bGestionSimultanee);
    for (const int zone : {0, 1}) {
        EXPECT_EQ(heatPump.sParam_Zx_III[zone].TypeEmmetteur, 0);
        EXPECT_THAT(heatPump.sParam_Zx_III[zone].u8LoiDeau, ElementsAre(29, 31, 34, 38, 42, 48));
        EXPECT_EQ(heatPump.sParam_Zx_III[zone].u7VolumePiece, zone == 0 ? 35 : 65);
    }
}

// The list of types holds nothing but the installed module. One tap on Chambres is enough to turn
// mask 0b101 into 0b10.
TEST_F(Wizard, CommissionsATwoZoneModuleWhoseTypeCannotChange) {
    openWizard(1, 0b101);
    EXPECT_THAT(itemsOf("TYPE_REGULATION"), ElementsAre(app.words("CASSE_PRESSION_BIZONE")));
    app.tap("ZONE_CHOICE", "Chambres").tap("Chambres").tap("GESTION_CIRCULATEUR");
    EXPECT_FALSE(app.has("TYPE_CIRCULATEUR"));
    // Closes the circulator's page, the zone's page and the wizard, in that order.
    app.choose("VALUE", "V_60").validate().validate().validate();

    EXPECT_THAT(sent(), ElementsAre(1, 14, 13));
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 1);
    EXPECT_EQ(heatPump.sOption_PAC_III.sZone, 0b10);
    EXPECT_EQ(heatPump.sParam_Zx_III[1].GestionCirculateur, 3);
}

TEST_F(Wizard, CommissionsACascadeOnATankWithABoiler) {
    // The new type clears the ticks, so this tap selects Salon: mask 0b11 ends as 1. Without the
    // change of type it would have removed Salon.
    openWizard(0).next("TYPE_REGULATION").next("NOMBRE_PAC", 2).tap("ZONE_CHOICE", "Salon");
    app.tap("RESISTANCE_TERMINAISON").tap("YES").validate();
    EXPECT_EQ(app.valueOf("RESISTANCE_TERMINAISON"), "ON");
    // The boiler alone would be stored as 2; the step on GESTION_CHAUDIERE makes it 3.
    app.tap("APPOINT_CHAUFFAGE").choose("APPOINT_CHAUFFAGE_QUESTION", "CHAUDIERE").next("GESTION_CHAUDIERE");
    app.validate().tap("Salon").choose("TYPE_EMETTEUR_ZONE", "VENTILO_CONVECT").validate();
    // The termination sends 14, the backup 14 and 11, and the zone 0. Although 14 goes out twice,
    // it must still carry the old type.
    EXPECT_THAT(sent(), ElementsAre(14, 14, 11, 0));
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 0) << "the type waits for the wizard";

    app.validate();
    EXPECT_THAT(sent(), ElementsAre(14, 13));
    const S_PARAM_PAC& pac = heatPump.sParam_PAC_III;
    EXPECT_THAT((std::array{pac.TypeRegul, pac.numEsclave, pac.bGestionCascade, pac.bConfigCascade120R}),
                ElementsAre(2, 2, 1, 1));
    EXPECT_EQ(heatPump.sOption_PAC_III.sZone, 1);
    EXPECT_EQ(heatPump.sOption_PAC_III.TypeAppoint, 3);
    // Choosing another emitter replaces the curve by that emitter's default.
    EXPECT_EQ(heatPump.sParam_Zx_III[0].u8LoiDeau, fanCoilLaw);
}

TEST_F(Wizard, ARefusedCascadeTerminationIsShownAndSentOff) {
    // The termination is offered on a two-zone tank once there are other heat pumps.
    openWizard(2).next("NOMBRE_PAC", 2);
    app.heatPump.spoilAnswer(Fault::Kept);
    app.tap("RESISTANCE_TERMINAISON").tap("YES").validate();
    EXPECT_THAT(sent(), ElementsAre(14));
    EXPECT_EQ(app.update().valueOf("RESISTANCE_TERMINAISON"), "OFF");
    // The wizard sends the termination again with its own settings, so a refused YES must not be
    // left in its working copy.
    app.validate();
    EXPECT_EQ(heatPump.sParam_PAC_III.bConfigCascade120R, 0);
}

TEST_F(Wizard, CommissionsAnExternalTank) {
    openWizard(2).choose("TYPE_REGULATION", "EXTERNE_BALLON").tap("COURBE_LOI_DEAU");
    // The curve stops at 65, so the 70 typed is brought down. The other five points keep the
    // radiator defaults.
    typePoint(25, "70");
    app.validate().tap("PARAMETRES_COMPLEMENTAIRES").tap("MODE_RAFRAICHISSEMENT_ZONE", "YES");
    app.next("TEMPERATURE_EAU", 9).validate().validate();

    // The curve and the further settings are two pages on the same record, so each sends 10.
    EXPECT_THAT(sent(), ElementsAre(10, 10, 14, 13));
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 4);
    // The external tank has no zones, and the mask of the earlier type is emptied.
    EXPECT_EQ(heatPump.sOption_PAC_III.sZone, 0);
    const S_PARAM_REG_EXT& tank = heatPump.sParamRegulExt_III;
    EXPECT_THAT(tank.u8LoiDeau, ElementsAre(45, 47, 48, 53, 55, 65));
    EXPECT_THAT((std::array{tank.bModeChaud, tank.bModeFroid, tank.u8ConsigneEauFroid}),
                ElementsAre(1, 1, 10));
}

TEST_F(Wizard, CommissionsASlave) {
    openWizard(5);
    EXPECT_EQ(app.valueOf("NUMERO_PAC"), "2");
    // The number shown is ahead of the stored one: it reads 2 at first, and three steps later
    // numEsclave is 3.
    app.next("NUMERO_PAC", 3).validate();
    EXPECT_THAT(sent(), ElementsAre(14, 13));
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 5);
    EXPECT_EQ(heatPump.sParam_PAC_III.numEsclave, 3);
}

TEST_F(Wizard, ALoneHeatPumpKeepsItsCascadeFlagOnlyOnAMultiZoneOrExternalTank) {
    for (int type = 0; type <= 5; ++type) {
        store.sParam_PAC_III.bGestionCascade = 1;
        openWizard(type).validate();
        app.sent();
        EXPECT_EQ(heatPump.sParam_PAC_III.bGestionCascade, type == 3 || type == 4) << type;
    }
}

TEST_F(Wizard, HeatingAndCoolingAtOnceNeedsATank) {
    store.sParam_PAC_III.bChaudFroidSimultane = 1;
    // Type 5 is not possible with this flag, so the wizard falls back to the multi-zone tank, type
    // 3.
    openWizard(5).validate();
    app.sent();
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 3);
    openWizard(0);
    // itemsOf() starts from the type on display and goes round, which puts types 3 and 4 before 2.
    EXPECT_THAT(itemsOf("TYPE_REGULATION"),
                ElementsAre(app.words("BALLON_TAMPON_MULTIZONE"), app.words("EXTERNE_BALLON"),
                            app.words("BALLON_TAMPON_BIZONE")));
}

TEST_F(Wizard, AChangeOfTypeStartsEveryEntryAfreshExceptGroupB) {
    // Values that differ from the defaults, so that a reset can be told from an entry left alone.
    for (S_PARAM_ZX& entry : zones) {
        entry.u8LoiDeau.fill(41);
        entry.RattachementCassette = entry.bGroupeActif = 1;
    }
    zones[2].TypeEmmetteur = EmitterType::Ducted;
    // Going there and back ends on the same type, yet the entries stay reset: the change itself
    // resets them, not the final type.
    openWizard(3).next("TYPE_REGULATION").previous("TYPE_REGULATION");

    EXPECT_EQ(working(1).u8LoiDeau, radiatorLaw);
    EXPECT_EQ(working(2).TypeEmmetteur, EmitterType::Floor);
    EXPECT_EQ(working(2).u8LoiDeau, floorLaw);
    EXPECT_EQ(working(8).u8LoiDeau, fanCoilLaw);
    EXPECT_FALSE(working(1).RattachementCassette || working(1).bModeFroid || working(9).bGroupeActif);
    // Group B keeps its curve and its cooling; only its activity flag is cleared, as checked
    // above.
    EXPECT_TRUE(working(9).u8LoiDeau[0] == 41 && working(9).bModeFroid);
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST_F(Wizard, TheGroupingAnswerOutlivesAChangeOfType) {
    arrange([](PacValues& values) { values.sParam_Zx_III[GroupEntry::A].bGroupeActif = 1; });
    // The answer on the page is kept apart from the group's bGroupeActif, which the change of type
    // clears.
    openWizard(3).next("TYPE_REGULATION").previous("TYPE_REGULATION");

    EXPECT_EQ(app.valueOf("BALLON_MULTI_ZONES_REGROUPEMENT"), app.words("YES"));
    EXPECT_TRUE(app.has("PARAMETRAGE_EAU_ZONES"));
    EXPECT_FALSE(app.has("PARAMETRAGE_ZONES_INDEPENDANTES"));
    EXPECT_EQ(working(GroupEntry::A).bGroupeActif, 0) << "the group itself is switched off";
    EXPECT_THAT(app.sent(), IsEmpty());
}

TEST_F(Wizard, WhatIsAbandonedNeverReachesTheRecords) {
    // Leaves from the wizard itself, from a page above it, and after a confirmed answer to the
    // grouping question. That validate() does not end the wizard, as Salon can still be tapped.
    const Action ways[] = {
        [&] { app.next("TYPE_REGULATION").back(); },
        [&] { app.next("TYPE_REGULATION").tap("COURBE_LOI_DEAU").home(); },
        [&] { app.tap("BALLON_MULTI_ZONES_REGROUPEMENT", "NO").validate().tap("Salon").home(); },
    };
    arrange([](PacValues& values) { values.sParam_Zx_III[0].u8LoiDeau.fill(33); });
    // auto makes a copy here although zones is a reference; a reference would compare the records
    // with themselves.
    const auto installed = zones;
    const S_PARAM_REG_EXT external = store.sParamRegulExt_III;
    for (const Action& abandon : ways) {
        openWizard(3);
        abandon();
        EXPECT_THAT(app.sent(), IsEmpty());
        EXPECT_TRUE(zones == installed);
        EXPECT_TRUE(store.sParamRegulExt_III == external);
    }
}

// Abandoning wipes working entries, and the wizard is opened and validated again with no wait or
// update() between. The frames sent must hold the installed zones, not the wiped ones.
TEST_F(Wizard, AValidationThatOvertakesTheDownloadDoesNotSendWipedZones) {
    const Action ways[] = {
        [&] { app.next("TYPE_REGULATION", 2).back(); },
        [&] { app.tap("BALLON_MULTI_ZONES_REGROUPEMENT", "NO").validate().home(); },
    };
    const auto installed = heatPump.sParam_Zx_III;
    for (const Action& abandon : ways) {
        openWizard(3);
        abandon();
        openWizard(3).validate();
        EXPECT_THAT(app.sent(), testing::Contains(IsFrame(19, 13)));
        EXPECT_TRUE(heatPump.sParam_Zx_III == installed);
        EXPECT_EQ(heatPump.sParamRegulExt_III.bModeFroid, 1);
    }
}

TEST_F(Wizard, ADownloadMovesOnlyWhatTheInstallerHasNotChanged) {
    arrange([](PacValues& values) { values.sParam_Zx_III[0].u8LoiDeau.fill(33); });
    // Three things now belong to the installer: the type, the curve that it reset, and the name.
    // The download below touches the last two as well as fields left alone.
    openWizard(0, 0b01).next("TYPE_REGULATION").tap("ZONE_CHOICE", "Salon").tap("Salon");
    rename("Sejour");
    app.back();
    // The merge goes field by field within one entry. For zone 0 the name Living and the curve of
    // 35 lose, but the volume 44 is taken over. Zone 2, group B and the external tank take what
    // the heat pump says.
    download([](PacValues& values) {
        storeText(values.sParam_Zx_III[0].u8NomZone, "Living");
        values.sParam_Zx_III[0].u8LoiDeau.fill(35);
        values.sParam_Zx_III[0].u7VolumePiece = 44;
        storeText(values.sParam_Zx_III[2].u8NomZone, "Atelier");
        values.sParam_Zx_III[GroupEntry::B].u8LoiDeau.fill(36);
        values.sParamRegulExt_III.u8ConsigneEauFroid = 9;
    });
    EXPECT_TRUE(app.has("Sejour"));
    EXPECT_EQ(app.valueOf("TYPE_REGULATION"), app.words("BALLON_TAMPON_BIZONE"));

    app.validate();
    EXPECT_THAT(sent(), ElementsAre(14, 13));
    const auto& received = heatPump.sParam_Zx_III;
    EXPECT_EQ(shownText(received[0].u8NomZone), "Sejour");
    EXPECT_EQ(received[0].u8LoiDeau, floorLaw) << "reset by the change of type";
    EXPECT_EQ(received[0].u7VolumePiece, 44);
    EXPECT_EQ(shownText(received[2].u8NomZone), "Atelier");
    EXPECT_THAT(received[GroupEntry::B].u8LoiDeau, testing::Each(36));
    EXPECT_EQ(heatPump.sParamRegulExt_III.u8ConsigneEauFroid, 9);
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 2);
}

TEST_F(Wizard, AnAnswerToADetailPageKeepsWhatWasChangedAfterIt) {
    for (const bool late : {false, true}) {
        for (const QString detail : {"Salon", "REPARTITION_PUISSANCE_ZONES"}) {
            SCOPED_TRACE((late ? "late, " : "in time, ") + detail.toStdString());
            arrange([](PacValues& values) {
                // The previous pass renamed the zone and reset its curve, so both are put back at
                // both ends.
                values.sParam_Zx_III[0].u8LoiDeau.fill(33);
                storeText(values.sParam_Zx_III[0].u8NomZone, "Salon");
            });
            std::optional<Frame> held;
            // Holds back the first frame for entry 0 and lets the rest through. Returning true
            // keeps the controller from answering it.
            app.heatPump.intercept = [&](const Frame& frame) {
                if (held || !(frame.com == 19 && frame.scom == 0)) return false;
                held = frame;
                return true;
            };
            openWizard(0).tap(detail).validate().wait(1s);
            // The zone is renamed and the type changed while the answer is still outstanding. That
            // answer speaks of the older values and must overwrite neither change.
            app.tap("Salon");
            rename("Sejour");
            app.back().next("TYPE_REGULATION");
            // In the late passes the program has waited past the allowed time before the answer
            // comes.
            if (late) app.wait(FakeController::lateness);
            // Stops here if nothing was caught, because held is dereferenced next.
            ASSERT_TRUE(held.has_value());
            app.heatPump.send(answerTo(*held, heatPump));
            app.update();
            EXPECT_EQ(shownText(working(0).u8NomZone), "Sejour");

            app.validate();
            // The detail page's own frames are in the list too, and they differ between the two
            // pages.
            EXPECT_THAT(sent(), testing::IsSupersetOf({14, 13}));
            EXPECT_EQ(shownText(heatPump.sParam_Zx_III[0].u8NomZone), "Sejour");
            EXPECT_EQ(heatPump.sParam_Zx_III[0].u8LoiDeau, floorLaw);
            EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 2);
            // The lambda refers to held, which ends with this pass, so it is removed first.
            app.heatPump.intercept = nullptr;
        }
    }
}

TEST_F(Wizard, TheTypeFollowsTheHeatPumpAtEveryUpdate) {
    openWizard(0);
    // Nobody has touched the type in this wizard, so it may follow the heat pump, unlike a type
    // that the installer has changed.
    download([](PacValues& values) { values.sParam_PAC_III.bChaudFroidSimultane = 1; });
    EXPECT_THAT(itemsOf("TYPE_REGULATION"),
                ElementsAre(app.words("BALLON_TAMPON_MULTIZONE"), app.words("EXTERNE_BALLON"),
                            app.words("BALLON_TAMPON_BIZONE")));
    app.validate();
    EXPECT_THAT(sent(), ElementsAre(14, 13));
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 3);

    // Cleared at both ends, as the flag would otherwise go on limiting the types on offer.
    arrange([](PacValues& values) { values.sParam_PAC_III.bChaudFroidSimultane = 0; });
    openWizard(2);
    download([](PacValues& values) { values.sParam_PAC_III.TypeRegul = RegulationType::TwoZoneModule; });
    EXPECT_THAT(itemsOf("TYPE_REGULATION"), ElementsAre(app.words("CASSE_PRESSION_BIZONE")));
    app.validate();
    EXPECT_THAT(sent(), ElementsAre(14, 13));
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 1);
}

TEST_F(Wizard, TheExternalRegulationAsksAboutCoolingOnceTheHeatPumpCanCool) {
    arrange([](PacValues& values) {
        values.sModele_PAC_III.bReversible = values.sConfig_PAC_III.bFreecooling = 0;
        values.sParamRegulExt_III.bModeChaud = 1;
        values.sParamRegulExt_III.bModeFroid = 0;
    });
    // The NO is not validated yet; it has to survive the download while the page stays open.
    openWizard(4).tap("PARAMETRES_COMPLEMENTAIRES").tap("MODE_CHAUFFAGE_ZONE", "NO");
    EXPECT_FALSE(app.has("MODE_RAFRAICHISSEMENT_ZONE"));

    // Being reversible is enough for the cooling question to appear, even with bFreecooling at 0.
    download([](PacValues& values) { values.sModele_PAC_III.bReversible = 1; });
    EXPECT_EQ(app.valueOf("MODE_CHAUFFAGE_ZONE"), app.words("NO"));
    app.tap("MODE_RAFRAICHISSEMENT_ZONE", "YES").validate();
    EXPECT_THAT(sent(), ElementsAre(10));
    EXPECT_EQ(heatPump.sParamRegulExt_III.bModeChaud, 0);
    EXPECT_EQ(heatPump.sParamRegulExt_III.bModeFroid, 1);
}

TEST_F(Wizard, ALostAnswerLeavesTheInstallersChangesAndADroppedLinkEndsThem) {
    openWizard(0).tap("Salon");
    // The answer to the zone's frame never comes. Giving up on it must not undo the rename made
    // meanwhile.
    app.heatPump.spoilAnswer(Fault::Silent);
    app.validate().wait(1s).tap("Salon");
    rename("Sejour");
    app.back().wait(FakeController::lateness);
    EXPECT_TRUE(app.has("Sejour"));

    // A dropped link is different: after the return to the login page, the unsent name is gone and
    // the zone is Salon again.
    app.heatPump.closeLink();
    app.wait(20s);
    EXPECT_EQ(app.page(), "LoginPage");
    app.connect().openRoute(route::hydraulicWizard);
    EXPECT_TRUE(app.has("Salon"));
    EXPECT_THAT(app.sent(), testing::Each(testing::Field(&Frame::com, testing::Ne(19))));
}

}  // namespace
}  // namespace kelvio
