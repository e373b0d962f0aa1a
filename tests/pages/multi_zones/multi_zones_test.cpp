/*
 * Walks the multi-zone pages of the wizard, from the grouping question through the table of groups
 * to the table of zones, and compares what is shown with the records kept and sent. Records 0 to 2
 * belong to Salon, Chambres and Cuisine, records 8 and 9 to Circuit A and Circuit B; an attachment
 * of 0 means autonomous, 1 the first group and 2 the second. Cards and outputs are stored as
 * numbers from zero: MZ1 is 0, MZ2 is 1, REG is 3, and output 1 is 0. Orders 14 and 13 leave when
 * the first wizard step is validated.
 */
#include "pages/hydraulique/installer.h"

namespace kelvio {
namespace {

using namespace EmitterType;

struct MultiZone : Installer {
    // A table cell's name has a space before the entry; the activation questions have none, which
    // is why activate calls named directly.
    QString cell(const QString& column, const QString& entry) { return named(column, " " + entry); }

    // The card must be in the entry's list, or the loop never ends: a zone behind a group is
    // offered only MZ1 and MZ2, so REG must not be asked for there. Landing on REG can raise a
    // warning, which has to be closed before the next step.
    void wire(const QString& entry, const QString& card, const QString& channel) {
        const QString cards = cell("CARTE_MULTI_ZONE", entry);
        while (app.valueOf(cards) != card) {
            if (app.next(cards); app.page() == "WarningDialog") app.tap("OK");
        }
        app.choose(cell("SORTIE_VOIE", entry), channel);
    }

    User& activate(const QString& question, const QString& entry) {
        return app.tap(named(question, entry), "YES");
    }

    // Validates the table of groups unchanged to reach the table of zones, so the active groups
    // must not share an output.
    User& openZonesOfGroups() { return openWizard(3).tap("PARAMETRAGE_EAU_ZONES").validate(); }
};

TEST_F(MultiZone, CommissionsBothWaterGroupsAndAnIndependentZone) {
    openWizard(2).next("TYPE_REGULATION").tap("BALLON_MULTI_ZONES_REGROUPEMENT", "YES").validate();

    app.tap("Circuit A").choose("TYPE_EMETEUR_GROUPE", "GAINABLE").tap("FROID").tap("YES").validate();
    app.tap("PARAMETRES_COMPLEMENTAIRES").next("PLAFONNEMENT_VITESSE_MAX", 2).tap("YES").validate();
    activate("ACTIVER_GROUPE", "Circuit A").validate();
    app.tap("Circuit B").choose("TYPE_EMETEUR_GROUPE", "SOUS_STATION");
    app.tap("GESTION_CIRCULATEUR").next("TYPE_CIRCULATEUR").validate();
    activate("ACTIVER_GROUPE", "Circuit B").validate();
    app.validate();

    // Salon is ducted because Circuit A is, and it can be cooled because that group has cooling
    // on.
    app.choose(cell("RATTACHEMENT", "Salon"), "Circuit A").tap("Salon").tap("FROID");
    app.next("VOLUME_ZONE", 8).previous("PERTE_CHARGE", 4);
    app.tap("GESTION_REGISTRE").tap("YES").next("VALUE", 3).validate();
    EXPECT_EQ(app.tap("CORRECTION_DEBIT_AIR").tap("YES").validate().valueOf("CORRECTION_DEBIT_AIR"), "5");
    activate("ACTIVER_ZONE", "Salon").validate();
    // Circuit B is a sub-station, which leaves the zone its own emitter: one step on from PLANCHER
    // is VENTILO_CONVECT.
    app.choose(cell("RATTACHEMENT", "Cuisine"), "Circuit B").tap("Cuisine").next("TYPE_EMETTEUR_ZONE");
    activate("ACTIVER_ZONE", "Cuisine").validate();
    app.tap("Chambres").choose("TYPE_SONDE_INTERIEURE", "MODBUS");
    activate("ACTIVER_ZONE", "Chambres").validate();
    wire("Chambres", "REG", "1");
    app.validate();
    EXPECT_EQ(app.page(), "ConfigHydrauliqueStep1Page");
    EXPECT_THAT(app.sent(), IsEmpty());

    app.validate();
    EXPECT_THAT(sent(), ElementsAre(14, 13));
    EXPECT_EQ(heatPump.sParam_PAC_III.TypeRegul, 3);
    // One bit for each active zone: bits 0, 1 and 2 for Salon, Chambres and Cuisine.
    EXPECT_EQ(heatPump.sOption_PAC_III.sZone, 0b111);
    const auto& entries = heatPump.sParam_Zx_III;
    const auto summary = [&](int index) {
        const S_PARAM_ZX& entry = entries[index];
        return std::array{entry.TypeEmmetteur, entry.RattachementCassette, entry.NumCarteMZ,
                          entry.NumVoieMZ,     entry.bModeChaud,           entry.bModeFroid};
    };
    EXPECT_THAT(summary(0), ElementsAre(Ducted, 1, 0, 0, 1, 1));
    // REG and output 1, as wired above, become card 3 and channel 0.
    EXPECT_THAT(summary(1), ElementsAre(Radiator, 0, 3, 0, 1, 0));
    EXPECT_THAT(summary(2), ElementsAre(FanCoil, 2, 0, 2, 1, 0));
    EXPECT_THAT(summary(8), ElementsAre(Ducted, 0, 1, 3, 1, 1));
    EXPECT_THAT(summary(9), ElementsAre(SubStation, 0, 1, 4, 1, 0));
    const S_PARAM_ZX& ducted = entries[0];
    EXPECT_THAT((std::array{ducted.u7VolumePiece, ducted.i8PertesDeCharges, ducted.u4GestionRegistre,
                            ducted.bRegistreForce, ducted.CorrectionDebitAir, ducted.bReglageDebitAir}),
                ElementsAre(8, -4, 3, 1, 5, 1));
    EXPECT_EQ(entries[1].TypeThermostat, 1);
    EXPECT_EQ(entries[2].u8LoiDeau, fanCoilLaw);
    EXPECT_THAT(entries[8].u8LoiDeau, ElementsAre(40, 44, 47, 51, 53, 55));
    EXPECT_THAT((std::array{entries[8].bGroupeActif, entries[8].u7VitesseMaxFan, entries[8].bFanForce,
                            entries[9].bGroupeActif, entries[9].u2TypeCirculateur}),
                ElementsAre(1, 2, 1, 1, 2));
}

TEST_F(MultiZone, TheGroupingIsResetUnlessAnActiveGroupIsWanted) {
    zones[8].bGroupeActif = zones[0].RattachementCassette = 1;
    zones[0].TypeEmmetteur = zones[8].TypeEmmetteur = Ducted;
    const auto before = zones;
    openWizard(3).tap("BALLON_MULTI_ZONES_REGROUPEMENT", "YES").validate().back().back();
    // Leaving by back() drops the answer, be it the YES validated on the way or this NO; the
    // records change only once NO is validated.
    app.tap("BALLON_MULTI_ZONES_REGROUPEMENT", "NO").back();
    EXPECT_TRUE(zones == before);

    // A validated NO switches off the groups, the attachments and the cooling checked below. Zone
    // 0 shared the ducted emitter of its group and falls back to a fan coil, while record 8 keeps
    // its own.
    app.tap("BALLON_MULTI_ZONES_REGROUPEMENT", "NO").validate();
    EXPECT_EQ(app.valueOf("Salon"), "OFF");
    EXPECT_FALSE(working(8).bGroupeActif || working(0).RattachementCassette || working(9).bModeFroid ||
                 workingExternal(store).bModeFroid);
    EXPECT_EQ(working(0).TypeEmmetteur, FanCoil);
    EXPECT_EQ(working(8).TypeEmmetteur, Ducted);
}

TEST_F(MultiZone, TwoActiveGroupsCannotShareAnOutput) {
    zones[8].bGroupeActif = zones[9].bGroupeActif = 1;
    openWizard(3).tap("PARAMETRAGE_EAU_ZONES").next(cell("CARTE_MULTI_ZONE", "Circuit A"));
    EXPECT_EQ(app.page(), "WarningDialog");
    app.tap("OK").next(cell("CARTE_MULTI_ZONE", "Circuit B"));
    EXPECT_EQ(app.valueOf(cell("SORTIE_VOIE", "Circuit B")), "2") << "and no second warning";
    EXPECT_TRUE(app.shows("CONFIGURATION_CARTE_REG_2"));

    // The refused validation writes nothing, so record 8 still has card 1. An inactive group is
    // not compared, so switching Circuit B off lets the table through.
    EXPECT_TRUE(app.validate().shows("CARTE_SORTIE_DIFFERENTE"));
    EXPECT_EQ(zones[8].NumCarteMZ, 1);
    app.tap("Circuit B").tap("NO").validate().validate();
    EXPECT_EQ(app.page(), "MultiZonesSoloPage");
    EXPECT_EQ(working(8).NumCarteMZ, 3);
}

// In English, where the key and the zone table's own word differ.
TEST_F(MultiZone, EachTableTitlesItsRegulationBoardWarningInItsOwnWords) {
    zones[8].bGroupeActif = 1;
    app.translations().setLocale("en");
    // Gives whether the dialog contained "Warning" and "Attention", in that order. Three steps are
    // enough to reach REG from either MZ card, and the dialog is closed so that the table can be
    // used again.
    const auto titles = [this](const QString& entry) {
        for (int step = 0; step < 3 && app.page() != "WarningDialog"; ++step) {
            app.next(cell("CARTE_MULTI_ZONE", entry));
        }
        const QStringList texts = app.texts();
        app.tap("OK");
        return std::pair(texts.contains("Warning"), texts.contains("Attention"));
    };
    openWizard(3).tap("PARAMETRAGE_EAU_ZONES");
    EXPECT_THAT(titles("Circuit A"), testing::Pair(true, false));
    app.validate();
    EXPECT_EQ(app.page(), "MultiZonesSoloPage");
    EXPECT_THAT(titles("Salon"), testing::Pair(false, true));
}

TEST_F(MultiZone, TheTableRefusesASharedOutputThenALawAboveTheHottestOutputs) {
    openWizard(3).tap("PARAMETRAGE_ZONES_INDEPENDANTES");
    wire("Salon", "REG", "1");
    wire("Chambres", "REG", "1");
    // The same board and output twice is refused first; the check of the water laws is reached
    // only once the outputs differ.
    EXPECT_TRUE(app.validate().shows("CARTE_SORTIE_DIFFERENTE"));
    wire("Chambres", "REG", "2");
    EXPECT_TRUE(app.validate().shows("ERREUR_CONFIGURATION_LOI_EAU"));
    EXPECT_EQ(zones[0].NumCarteMZ, 0);

    // Both checks concern active zones, so switching Chambres off lets the table through;
    // tempSZone is then left with bit 0 alone, for Salon.
    app.tap("Chambres").tap(named("ACTIVER_ZONE", "Chambres"), "NO").validate().validate();
    EXPECT_EQ(app.page(), "ConfigHydrauliqueStep1Page");
    EXPECT_EQ(working(1).NumCarteMZ, 3) << "an inactive zone is written too";
    EXPECT_EQ(store.tempSZone, 1);
}

TEST_F(MultiZone, AnAttachmentReachesTheRecordAtOnceAndAnOutputDoesNot) {
    zones[9].bGroupeActif = 1;
    openZonesOfGroups();
    wire("Chambres", "REG", "2");
    app.next(cell("RATTACHEMENT", "Chambres"));
    // Attaching the zone takes it off the regulation board, since a zone behind a group is offered
    // the MZ cards alone, and the output shown goes back to 1.
    EXPECT_EQ(app.valueOf(cell("SORTIE_VOIE", "Chambres")), "1");
    EXPECT_THAT(itemsOf(cell("CARTE_MULTI_ZONE", "Chambres")), ElementsAre("MZ1", "MZ2"));
    app.back();
    // The output shown as 1 would be stored as 0. The 1 found here is the channel the record
    // already had, because back() leaves the outputs unwritten, while the attachment is already
    // in.
    EXPECT_THAT((std::array{working(1).RattachementCassette, working(1).TypeEmmetteur, working(1).NumVoieMZ}),
                ElementsAre(2, FanCoil, 1));
    EXPECT_EQ(working(1).u8LoiDeau, radiatorLaw);

    // Only Circuit B is active, so the list holds two choices and one more step returns to
    // autonomous. The zone then becomes a floor without cooling, and the floor's water law
    // replaces the radiator's.
    app.validate().next(cell("RATTACHEMENT", "Chambres"));
    EXPECT_THAT(
        (std::array{working(1).RattachementCassette, working(1).TypeEmmetteur, working(1).bModeFroid}),
        ElementsAre(0, Floor, 0));
    EXPECT_EQ(working(1).u8LoiDeau, floorLaw);
}

TEST_F(MultiZone, AZoneBehindAGroupIsTakenOffTheRegulationBoardAsTheTableOpens) {
    zones[8].bGroupeActif = zones[0].RattachementCassette = 1;
    // REG is not open to an attached zone, so the table shows MZ1 and output 1 as soon as it
    // opens; after validation they are found in the record as 0 and 0.
    zones[0].NumCarteMZ = OutputCard::RegulationBoard;
    zones[0].NumVoieMZ = 1;
    openZonesOfGroups();
    EXPECT_EQ(app.valueOf(cell("CARTE_MULTI_ZONE", "Salon")), "MZ1");
    EXPECT_EQ(app.valueOf(cell("SORTIE_VOIE", "Salon")), "1");
    app.validate();
    EXPECT_EQ(app.page(), "ConfigHydrauliqueStep1Page");
    EXPECT_THAT((std::array{working(0).RattachementCassette, working(0).NumCarteMZ, working(0).NumVoieMZ}),
                ElementsAre(1, 0, 0));
}

TEST_F(MultiZone, AZoneHasOnlyTheEmitterAndTheModesOfItsGroup) {
    zones[8].bGroupeActif = zones[0].RattachementCassette = 1;
    zones[8].bModeChaud = zones[8].bModeFroid = 0;
    openZonesOfGroups().tap("Salon");
    EXPECT_THAT(itemsOf(named("TYPE_EMETTEUR_ZONE", app.words("RATTACHEMENT_GROUPE"))),
                ElementsAre(app.words("VENTILO_CONVECT")));
    EXPECT_FALSE(app.has("COURBE_LOI_DEAU"));
    EXPECT_TRUE(app.tap("CHAUD").shows("CHAUD_NON_ACTIF"));
    EXPECT_TRUE(app.wait(5s).tap("FROID").shows("FROID_NON_ACTIF"));
    app.wait(5s).validate();
    EXPECT_THAT((std::array{working(0).TypeEmmetteur, working(0).bModeChaud, working(0).bModeFroid}),
                ElementsAre(FanCoil, 0, 0));
    // The zone takes the emitter and modes of its group but keeps its own water law in the record.
    EXPECT_EQ(working(0).u8LoiDeau, floorLaw);
}

TEST_F(MultiZone, TheTableOffersTheGroupsThatADownloadSwitchesOn) {
    openWizard(3).tap("PARAMETRAGE_ZONES_INDEPENDANTES");
    const QString attachment = cell("RATTACHEMENT", "Salon");
    EXPECT_THAT(itemsOf(attachment), ElementsAre(app.words("AUTONOME")));
    // The table is already open: a download must reach the list of choices without the page being
    // reopened, both to add a group and to take it away.
    download([](PacValues& values) {
        values.sParam_Zx_III[9].bGroupeActif = 1;
        storeText(values.sParam_Zx_III[9].u8NomZone, "Nord");
    });
    EXPECT_THAT(itemsOf(attachment), ElementsAre(app.words("AUTONOME"), "Nord"));
    download([](PacValues& values) { values.sParam_Zx_III[9].bGroupeActif = 0; });
    EXPECT_THAT(itemsOf(attachment), ElementsAre(app.words("AUTONOME")));
}

TEST_F(MultiZone, AZoneWhoseGroupADownloadSwitchesOffIsSentAutonomous) {
    arrange([](PacValues& values) {
        values.sParam_Zx_III[8].bGroupeActif = values.sParam_Zx_III[0].RattachementCassette = 1;
        values.sParam_Zx_III[8].TypeEmmetteur = values.sParam_Zx_III[0].TypeEmmetteur = Ducted;
    });
    openZonesOfGroups();
    download([](PacValues& values) { values.sParam_Zx_III[8].bGroupeActif = 0; });
    // The open table shows the loss of the group at once. The ducted emitter goes with the group,
    // so the zone is sent as a floor with the floor's law.
    EXPECT_EQ(app.valueOf(cell("RATTACHEMENT", "Salon")), app.words("AUTONOME"));

    app.validate().validate();
    EXPECT_THAT(sent(), ElementsAre(14, 13));
    const S_PARAM_ZX& salon = heatPump.sParam_Zx_III[0];
    EXPECT_THAT((std::array{salon.RattachementCassette, salon.TypeEmmetteur}), ElementsAre(0, Floor));
    EXPECT_EQ(salon.u8LoiDeau, floorLaw);
}

TEST_F(MultiZone, AZoneBehindAGroupThatADownloadTurnsIntoASubStationChoosesItsOwnEmitter) {
    arrange([](PacValues& values) {
        values.sParam_Zx_III[8].bGroupeActif = values.sParam_Zx_III[0].RattachementCassette = 1;
        values.sParam_Zx_III[8].TypeEmmetteur = Ducted;
    });
    openZonesOfGroups().tap("Salon");
    EXPECT_THAT(itemsOf(named("TYPE_EMETTEUR_ZONE", app.words("RATTACHEMENT_GROUPE"))),
                ElementsAre(app.words("GAINABLE")));
    EXPECT_TRUE(app.has("GESTION_REGISTRE") && !app.has("COURBE_LOI_DEAU"));

    // A sub-station leaves the choice to the zone, so the ducted fields give way to those of a
    // floor while the page stays open.
    download([](PacValues& values) { values.sParam_Zx_III[8].TypeEmmetteur = SubStation; });
    EXPECT_EQ(app.valueOf("TYPE_EMETTEUR_ZONE"), app.words("PLANCHER"));
    EXPECT_TRUE(app.has("COURBE_LOI_DEAU") && app.has("GESTION_CIRCULATEUR"));
    EXPECT_FALSE(app.has("GESTION_REGISTRE") || app.has("PERTE_CHARGE"));
    app.validate();
    EXPECT_EQ(zones[0].TypeEmmetteur, Floor) << "what is shown is what is kept";
    app.tap("Salon");
    EXPECT_THAT(itemsOf("TYPE_EMETTEUR_ZONE"),
                ElementsAre(app.words("PLANCHER"), app.words("VENTILO_CONVECT"), app.words("RADIATEUR")));
}

TEST_F(MultiZone, AZoneWhoseGroupIsASubStationOnlyForAWhileGetsTheGroupsEmitterBack) {
    arrange([](PacValues& values) {
        values.sParam_Zx_III[8].bGroupeActif = values.sParam_Zx_III[0].RattachementCassette = 1;
        values.sParam_Zx_III[8].TypeEmmetteur = values.sParam_Zx_III[0].TypeEmmetteur = Ducted;
    });
    openZonesOfGroups().tap("Salon");
    const QString groupEmitter = named("TYPE_EMETTEUR_ZONE", app.words("RATTACHEMENT_GROUPE"));
    // The order matters: the sub-station comes first and nothing is validated in between, so the
    // floor shown meanwhile must not replace the ducted emitter for good.
    for (const auto& [group, shown] : {std::pair{SubStation, "PLANCHER"}, {Ducted, "GAINABLE"}}) {
        download([emitter = group](PacValues& values) { values.sParam_Zx_III[8].TypeEmmetteur = emitter; });
        EXPECT_EQ(app.valueOf(group == Ducted ? groupEmitter : "TYPE_EMETTEUR_ZONE"), app.words(shown))
            << group;
        EXPECT_EQ(app.has("GESTION_REGISTRE"), group == Ducted) << group;
    }
    app.validate();
    EXPECT_EQ(zones[0].TypeEmmetteur, Ducted);
}

TEST_F(MultiZone, AFloorIsNotCooledBelowSeventeenDegrees) {
    zones[0].u4ConsigneTeauFroid = 2;
    openWizard(3).tap("PARAMETRAGE_ZONES_INDEPENDANTES").tap("Salon").tap("FROID");
    // Seventeen degrees is stored as 10, so the 2 set above lies below the limit, and a step down
    // shows the limit itself.
    EXPECT_EQ(app.previous("TEMPERATURE_EAU").valueOf("TEMPERATURE_EAU"), "17°c");
    // The answer NO leaves cooling off, yet validating still replaces the stored 2 with 10.
    app.tap("NO").validate();
    EXPECT_EQ(app.valueOf("FROID"), "OFF");
    EXPECT_EQ(working(0).u4ConsigneTeauFroid, 10);
    EXPECT_TRUE(app.choose("TYPE_EMETTEUR_ZONE", "RADIATEUR").tap("FROID").shows("INACESSIBLE_RADIATEUR"));
}

TEST_F(MultiZone, ADownloadKeepsTheGroupAndTheWiringThatWaitForTheWizard) {
    arrange([](PacValues& values) { values.sParam_Zx_III[GroupEntry::A].bGroupeActif = 1; });
    openWizard(3).tap("PARAMETRAGE_EAU_ZONES").tap("Circuit A").choose("TYPE_EMETEUR_GROUPE", "RADIATEUR");
    app.validate().validate();
    wire("Salon", "MZ2", "3");
    app.validate();
    ASSERT_EQ(app.page(), "ConfigHydrauliqueStep1Page");
    // The group's emitter and Salon's output were set in the wizard and wait to be sent, so the
    // values downloaded here must not replace them. The name of record 2 was not edited there and
    // is taken from the download.
    download([](PacValues& values) {
        values.sParam_Zx_III[GroupEntry::A].TypeEmmetteur = Floor;
        values.sParam_Zx_III[0].NumVoieMZ = 4;
        storeText(values.sParam_Zx_III[2].u8NomZone, "Atelier");
    });

    app.validate();
    EXPECT_THAT(sent(), ElementsAre(14, 13));
    const auto& received = heatPump.sParam_Zx_III;
    EXPECT_EQ(received[GroupEntry::A].TypeEmmetteur, Radiator);
    EXPECT_THAT((std::array{received[0].NumCarteMZ, received[0].NumVoieMZ}), ElementsAre(1, 2));
    EXPECT_EQ(shownText(received[2].u8NomZone), "Atelier");
}

}  // namespace
}  // namespace kelvio
