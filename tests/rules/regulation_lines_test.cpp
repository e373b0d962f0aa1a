/*
 * Checks the diagnostics rows of the primary circuit, the zones, the groups and the options. Each
 * fixture fills the store and overrides lines() to choose its list; GroupLines reuses the data of
 * ZoneLines. A first test compares rows in full, and expectChanges then shows what single fields
 * alter. Fields set before a call to expectChanges belong to its baseline, so the order of the
 * statements in a test matters.
 */
#include "rules/diagnostics/lines.h"
#include "rules/lines_fixture.h"

namespace kelvio {
namespace {

class PrimaryLines : public LinesTest {
protected:
    PrimaryLines() {
        store.cyclFrigo.sCycFriCommun.i16Text = -5;
        // Listed by position after a default first member: 452 is the water set-point, 438 and 391
        // the outgoing and return temperatures, 400 the buffer tank, 1850 the flow, 17 the
        // pressure in tenths of a bar and 64 the circulator set-point. 61 reaches no expected row.
        store.cyclRegT1.sStatutPrimaire = {{}, 452, 438, 391, 400, 1850, 17, 64, 61};
        // Power is stored in tens of watts: 987 reads 9870 W.
        status.u16PWinstantaneeProduite = 987;
        status.u16PWinstantaneeConsommee = 265;
        status.u16TpsMiseSousTension = 4321;
        // Row 17 prints presence and total in binary, so 5 reads 00000101 and 3 reads 00000011.
        // Row 18 prints its two counts in decimal.
        master = {.u8OperatingDemande = 4,
                  .u8NbPacCascadeTotale = 3,
                  .u8NbPacCascadeDispo = 2,
                  .u8PacPresente = 5,
                  .u8PacEnMarche = 1};
        demand.Demande = 1;
        // The cold-water values stay out of the basic list and appear in rows 11 and 12 once
        // bChaudFroidSimultane is set.
        demand.sSupplement = {.i16ConsigneTeauFroid = 120, .i16BallonTamponFroid = 134};
        // The hysteresis values are in tenths of a degree, so -11 reads -1.1, but i8TextRefAppoint
        // is in whole degrees and -7 reads -7.
        settings = {.bGestionCascade = 1,
                    .TypeRegul = 2,
                    .eGestionCirculateurPrimaire = 6,
                    .numEsclave = 2,
                    .i8TextRefAppoint = -7,
                    .i8HysteresisTextMoins = -11,
                    .i8HysteresisTextPlus = 12,
                    .i8HysteresisEauMoins = -13,
                    .i8HysteresisEauPlus = 14};
    }

    std::vector<Line> lines() const override { return diagnostics::primaryLines(store); }

    // These references point into the inherited store, so a change made through them reaches
    // lines() at the next read.
    S_PARAM_PAC& settings = store.sParam_PAC_III;
    S_STATUT_PAC& status = store.cyclRegT1.sStatutPac;
    S_STATUT_REGUL_ESCLAVE_MAITRE& master = store.cyclRegT1.sStatutRegulEsclave.sMaitre;
    S_DEMANDE_FRIGO& demand = store.cyclRegT1.sDemandeFrigo;
};

TEST_F(PrimaryLines, EachRowShowsItsOwnField) {
    const Rows expected{
        "Marche Arret General|<OFF>",
        "T° Extérieure|-0.5°C",
        "Consigne T° Départ Eau Primaire|45.2°C",
        "T° d'eau primaire aller|43.8°C",
        "T° d'eau primaire retour|39.1°C",
        "Débit Primaire|1850 l/h",
        "Pression d'eau primaire|1.7 bars",
        "Type de régulation|Ballon tampon 2 Zones",
        "Circulateur Primaire : Forcé/Gestion|Non / V90",
        "Consigne Circulateur Primaire|64 %",
        "Demande PAC et Temperature d'eau|Chaud 45.2°C",
        "|",
        "T° d'Eau Ballon Tampon|40.0°C",
        "Hystérésis Sonde Eau Ballon Tampon|-1.3 / 1.4°C",
        "|",
        "Cascade : Demande et Température|ECS 45.2°C",
        "Cascade : Nombre de PAC : Presence / Total|00000101 / 00000011",
        "Cascade : Nb Pac : ON / Dispo|1 / 2",
        "|",
        "Autorisation & Config. Appoint Chauffage|Non",
        "Consigne PW Appoint Chauffage|0 %",
        "Température extérieure d'équilibre|-7°C",
        "Hystérésis Sonde extérieure|-1.1 / 1.2°C",
        "Max Power / Appoint en cours|Non / Non",
        "|",
        "PW Produite Instantanée|9870 W",
        "PW Consommée Instantanée|2650 W",
        "Temps Mise sous tension PAC|4321 h",
        "|",
    };
    EXPECT_EQ(rows(), expected);
}

TEST_F(PrimaryLines, RowsFollowTheRegulationTheCirculatorAndTheDemand) {
    // The cascade rows need bGestionCascade, a numEsclave other than 0 and a suitable regulation:
    // types 2 and 4 keep them, while 0, 1, 5 and 7 lose them.
    const std::string noCascade = "16|NA; 17|NA/NA; 18|NA/NA";
    // Type 0 has no buffer tank, so row 13 reads NA and row 14 changes its label while its value
    // stays; that is why the label is part of the expected text. Code 11 is the last circulator
    // mode with a name here, and 12 reads xxx.
    expectChanges({
        {store.sMode_PAC_III.bEtatPAC, 1, "1|<ON>"},
        {settings.TypeRegul, 0,
         "8|Directe  ; 13|NA; 14|Hystérésis Sonde Eau Départ Primaire|-1.3 / 1.4°C; " + noCascade},
        {settings.TypeRegul, 1, "8|Bouteille Casse-pression 2 Zones Intégrées; " + noCascade},
        {settings.TypeRegul, 4, "8|Externe Ballon"},
        {settings.TypeRegul, 5, "8|Esclave; " + noCascade},
        {settings.TypeRegul, 7, "8|; " + noCascade},
        {settings.bGestionCascade, 0, noCascade},
        {settings.numEsclave, 0, noCascade},
        {master.u8OperatingDemande, 9, "16|xxxx 45.2°C"},
        {settings.bCirculateurPrimaireForce, 1, "9|Oui / V90"},
        {settings.eGestionCirculateurPrimaire, 11, "9|Non / Delta 15"},
        {settings.eGestionCirculateurPrimaire, 12, "9|Non / xxx"},
        {settings.TypeCirculateur, 2, "9|Non / Relais; 10|On"},
        {settings.bChaudFroidSimultane, 1,
         "11|Chaud C: 45.2°C / F: 12.0°C; 12|Température ballon eau froide|13.4°C"},
        {demand.Demande, 0, "11|Arret 0°C"},
        {demand.Demande, 11, "11|Piscine / Froid 45.2°C"},
        {demand.Demande, 12, "11|xxxx 45.2°C"},
    });
    // With no demand, row 11 shows 0°C while the Modbus address is 0 and the real set-point once
    // it is 3.
    store.sParamModbus.adresse = 3;
    expectChanges({{demand.Demande, 0, "11|Arret 45.2°C"}});
}

TEST_F(PrimaryLines, TheBackupRowsReadTheHeaterOrTheBoiler) {
    int& type = store.sOption_PAC_III.TypeAppoint;
    // The number of spaces after Oui or Non varies between these texts and is compared exactly.
    expectChanges({
        {store.cyclFrigo.sCycFriCommun.sStatut.bMaxPW, 1, "24|Oui / Non"},
        {demand.Appoint_Encours, 1, "24|Non / Oui"},
        {type, 1, "20|Non  Electrique"},
        {type, 2, "20|Non Relève Chaudière"},
    });
    // These three fields form the baseline for the second block, with the type still 0. A PW_Relec
    // of 2 then reads 66 % for the electric heater, while both boiler types read 100 % and show
    // the back-up as running in row 24.
    store.sMode_PAC_III.bAppointUser = 1;
    status.sOutTorReg.PW_Relec = 2;
    status.sFonctionOutTor.bRelevePAC = 1;
    expectChanges({
        {type, 1, "20|Oui  Electrique; 21|66 %"},
        {type, 2, "20|Oui  Relève Chaudière; 21|100 %; 24|Non / Oui"},
        {type, 3, "20|Oui  Appoint Chaudière; 21|100 %; 24|Non / Oui"},
    });
}

class ZoneLines : public LinesTest {
protected:
    // The hundreds of each reading give the number of its zone.
    ZoneLines() {
        // One bit per zone, the lowest for zone 1, so the eight zones are present.
        store.sOption_PAC_III.sZone = 0xFF;
        store.sParam_PAC_III.TypeRegul = RegulationType::BufferTwoZones;
        store.cyclRegT1.sStatutPac.S_Mode = RunState::Heating;
        // Entries 0 to 7 are the zones, 8 and 9 the groups. The flow of zone 3, for example, is
        // 300 + 6 and reads 306 l/h. Mode runs from 1 to 5 and starts again: zone 8 gets 1 + 7 % 5
        // = 3, which reads "Froid Marche".
        for (int entry = 0; entry < 10; ++entry) {
            const int base = 100 * (entry + 1);
            store.zoneStatus(entry) = {.i16Tint = base + 1,
                                       .i16ConsigneTint = base + 2,
                                       .i16ConsigneTeau = base + 3,
                                       .i16TeauDepart = base + 4,
                                       .i16TeauRetour = base + 5,
                                       .u16Debit = base + 6,
                                       .u8ConsigneVanneMelange = 10 + entry,
                                       .u8ConsigneCirculateur = 30 + entry,
                                       .u8ConsigneFanCassette = 50 + entry,
                                       .Mode = 1 + entry % 5};
            // Assigning the whole record leaves the thermostat, emitter, card and attachment at
            // their defaults, which the tests take as their starting point.
            zones[entry] = {.i8HysteresisMoins = -1 - entry, .i8HysteresisPlus = 11 + entry};
            // The groups have no radio probe entry, so the loop must stop writing here after entry
            // 7.
            if (entry < 8) store.sStatut_RF_III[entry].i8Rssi = -60 - entry;
        }
    }

    std::vector<Line> lines() const override { return diagnostics::zoneLines(store); }

    std::array<S_PARAM_ZX, 10>& zones = store.sParam_Zx_III;
    int& regulation = store.sParam_PAC_III.TypeRegul;
};

TEST_F(ZoneLines, EachZoneShowsItsOwnFields) {
    // The texts of zones 1 and 2 are not uniform: "Intérieur" against "Intérieure", and a space
    // before °C in zone 2 alone. The rows are therefore written out rather than generated.
    const Rows firstTwo{
        "Mode de la zone 1|Chaud Marche",
        "T° Intérieur Z1|10.1°C",
        "Consigne Intérieur Z1|10.2°C",
        "Hystérésis Sonde Intérieure Z1|-0.1 / 1.1 °C",
        "Type Sonde d'ambiance Z1 / Niveau Réception|Radio / -60 dB",
        "T° d'eau départ Z1|10.4°C",
        "T° d'eau retour Z1|10.5°C",
        "Consigne T° Départ Eau Z1|10.3°C",
        "Débit Z1|106 l/h",
        "Consigne Circulateur Z1|30 %",
        "Consigne Vanne 3 Voies Z1|10 %",
        "|",
        "Mode de la Zone 2|Chaud Auto/Prog",
        "T° Intérieure Z2|20.1 °C",
        "Consigne Intérieur Z2|20.2 °C",
        "Hystérésis Sonde Intérieure Z2|-0.2 / 1.2 °C",
        "Type Sonde d'ambiance Z2 / Niveau Réception|Radio / -61 dB",
        "T° d'eau départ Z2|20.4 °C",
        "T° d'eau retour Z2|20.5 °C",
        "Consigne T° Départ Eau Z2|20.3 °C",
        "Débit Z2|206 l/h",
        "Consigne Circulateur Z2|31 %",
        "Consigne Vanne 3 Voies Z2|11 %",
        "|",
    };
    // Zone 8 shows the wording used after the second zone. Its flow reads NA although the store
    // holds 806, because this regulation gives a flow to the first two zones.
    const Rows last{
        "Mode de la zone 8|Froid Marche",
        "T° Intérieur Z8|80.1°C",
        "Consigne Intérieur Z8|80.2°C",
        "Hystérésis Sonde Intérieure Z8|-0.8 / 1.8 °C",
        "Type Sonde d'ambiance Z8 / Niveau Réception|Radio / -67 dB",
        "T° d'eau départ Z8|80.4°C",
        "T° d'eau retour Z8|80.5°C",
        "Consigne T° Départ Eau Z8|80.3°C",
        "Débit Z8|NA",
        "Consigne Circulateur Z8|37 %",
        "Consigne Vanne 3 Voies Z8|17 %",
        "|",
    };
    // The size is checked on its own because rows(first, last) cuts the list at `last` and would
    // hide extra rows. Eight zones of 12 rows make 96, and zone 8 starts at 7 × 12 + 1 = 85.
    EXPECT_EQ(rows().size(), 96u);
    EXPECT_EQ(rows(1, 24), firstTwo);
    EXPECT_EQ(rows(85, 96), last);
}

TEST_F(ZoneLines, AnAbsentZoneKeepsItsSettingsAndAGroupedOneLosesItsWater) {
    // 0xFB clears bit 2, which removes zone 3 (rows 25 to 36). Its hysteresis and sensor rows, 28
    // and 29, remain, and row 33 is not listed because it already read NA.
    expectChanges({
        {store.sOption_PAC_III.sZone, 0xFB, "25|NA; 26|NA; 27|NA; 30|NA; 31|NA; 32|NA; 34|NA; 35|NA"},
        {store.sOption_PAC_III.sZone, 0xFE, "1|NA; 2|NA; 3|NA; 6|NA; 7|NA; 8|NA; 9|NA; 10|NA; 11|NA"},
        {zones[0].TypeEmmetteur, 3, "11|Consigne Registre Z1|10 %"},
    });
    // Attachment 2 points to this group. A substation leaves the zone its own water, so attaching
    // to it changes nothing, whereas attachments 1 and 3 blank rows 6 to 8.
    zones[9].TypeEmmetteur = EmitterType::SubStation;
    expectChanges({
        {zones[0].RattachementCassette, 1, "6|NA; 7|NA; 8|NA"},
        {zones[0].RattachementCassette, 2, ""},
        {zones[0].RattachementCassette, 3, "6|NA; 7|NA; 8|NA"},
    });
}

TEST_F(ZoneLines, TheRoomRowsFollowTheThermostatAndTheMode) {
    // Binds the two elements of sStatutZx by reference, so writes to `first` and `second` reach
    // the status of zones 1 and 2.
    auto& [first, second] = store.cyclRegT1.sStatutZx;
    // The same event shows differently in the two zones: Mode 0 blanks the set-point of zone 1 but
    // not of zone 2, whose set-point depends on S_Mode instead. A thermostat other than radio has
    // no reception level, so row 5 also loses that part of its label.
    expectChanges({
        {first.Mode, 0, "1|Arret; 3|--"},
        {first.i16ConsigneTint, 0, "3|--"},
        {second.Mode, 0, "13|Arret"},
        {store.cyclRegT1.sStatutPac.S_Mode, 0, "15|--"},
        {zones[0].TypeThermostat, 1, "5|Type Sonde d'ambiance Z1|Modbus"},
        {zones[0].TypeThermostat, 2, "2|--; 3|Off; 4|NA; 5|Type Sonde d'ambiance Z1|Contact"},
        {zones[0].TypeThermostat, 3, "2|--; 3|Off; 5|Type Sonde d'ambiance Z1|xxxx"},
    });
    // In the new baseline row 3 shows the state of the contact instead of a set-point. Frost
    // protection, mode 5, keeps that state, while modes 0 and 6 replace it with "--".
    zones[0].TypeThermostat = ThermostatType::Contact;
    expectChanges({
        {first.bTorThermostat, 1, "3|On"},
        {first.Mode, 0, "1|Arret; 3|--"},
        {first.Mode, 5, "1|Hors Gel"},
        {first.Mode, 6, "1|xxxx; 3|--"},
    });
}

TEST_F(ZoneLines, FlowAndCirculatorFollowTheRegulationAndTheWiring) {
    // Keeps three zones, so that the regulation changes below do not also alter the rows of zones
    // 4 to 8.
    store.sOption_PAC_III.sZone = 0b111;
    // Type 0 takes the circulator from zones 1 and 2 but gives zone 3 a flow. Type 4 removes the
    // flow of the first two zones.
    expectChanges({
        {regulation, 0, "10|NA; 22|NA; 33|306 l/h"},
        {regulation, 4, "9|NA; 21|NA"},
        {zones[2].u2TypeCirculateur, 1, "34|On"},
        {zones[2].u2TypeCirculateur, 2, "34|Circulateur Z3|On"},
    });
    // The card matters for some regulations: with type 3, zone 1 on the regulation board keeps its
    // 30 % under a shorter label.
    for (auto& zone : zones) zone.NumCarteMZ = OutputCard::RegulationBoard;
    expectChanges({{regulation, 3, "9|NA; 10|Circulateur Z1|30 %; 21|NA"}});
    // Now part of the baseline, where row 10 already has the short label. Zone 1 therefore reports
    // a new value alone, and zone 2 a new label as well.
    regulation = RegulationType::BufferMultiZone;
    expectChanges({
        {zones[0].NumCarteMZ, 0, "10|On"},
        {zones[1].NumCarteMZ, 1, "22|Circulateur Z2|On"},
    });
}

// Takes over the ten entries filled by ZoneLines and replaces just the list. The override may be
// private because rows() calls it through the base class.
class GroupLines : public ZoneLines {
    std::vector<Line> lines() const override { return diagnostics::groupLines(store); }
};

TEST_F(GroupLines, AnActiveGroupShowsItsOwnFields) {
    regulation = RegulationType::BufferMultiZone;
    // Group A is on the regulation board, so its circulator shows a percentage; group B keeps card
    // 0 and reads On. Emitter 3 gives group A a fan set-point, where group B reads NA.
    zones[8] = {.NumCarteMZ = 3, .TypeEmmetteur = 3, .bGroupeActif = 1};
    zones[9].bGroupeActif = 1;
    const Rows expected{
        "Mode du Groupe A|Froid Auto/Prog",
        "T° d'eau départ Groupe A|90.4°C",
        "T° d'eau retour Groupe A|90.5°C",
        "Consigne T° Départ Eau Groupe A|90.3°C",
        "Consigne Circulateur Groupe A|38 %",
        "Consigne Vanne 3 Voies Groupe A|18 %",
        "Consigne Ventilateur Groupe A|58 %",
        "|",
        "Mode du Groupe B|Hors Gel",
        "T° d'eau départ Groupe B|100.4°C",
        "T° d'eau retour Groupe B|100.5°C",
        "Consigne T° Départ Eau Groupe B|100.3°C",
        "Circulateur Groupe B|On",
        "Consigne Vanne 3 Voies Groupe B|19 %",
        "Consigne Ventilateur Groupe B|NA",
        "|",
    };
    EXPECT_EQ(rows(), expected);
    // An inactive group loses its seven values but keeps its rows, so the list stays 16 rows long.
    // Outside the multi-zone regulation the circulator rows remain with an empty value.
    expectChanges({
        {zones[8].bGroupeActif, 0, "1|NA; 2|NA; 3|NA; 4|NA; 5|NA; 6|NA; 7|NA"},
        {zones[8].u2TypeCirculateur, 2, "5|Circulateur Groupe A|On"},
        {regulation, 0, "5|; 13|Consigne Circulateur Groupe B|"},
    });
}

class OptionLines : public LinesTest {
protected:
    OptionLines() {
        // Without this option row 6 reads "NA / NA", which would hide the changes to the hot-water
        // back-up.
        options.ECS = 1;
        store.cyclRegT1.sStatutEcs = {.i16TeauMilieu = 524, .i16TeauBas = 417};
        store.cyclRegT1.sStatutPiscine = {.i16ConsignePiscine = 280, .i16TeauPiscine = 263};
        store.sMode_ECS_III = {.i16Consigne_ECS_Normal = 550, .i16Consigne_ECS_Relance = 450};
        // The durations are shown as stored, 90 in minutes and 35 in seconds, and the hysteresis
        // in tenths of a degree. Heure_Legionel and Jour_Legionel reach no expected row.
        hotWater = {.Heure_Legionel = 23,
                    .Jour_Legionel = 1,
                    .Time_ECS_Thermo = 90,
                    .Time_Bascul_V3V_ECS = 35,
                    .i8HysteresisECSMoins = -21,
                    .i8HysteresisECSPlus = 22};
        pool = {.Time_Bascul_V3V_PISCINE = 120,
                .PrioritePiscine = 2,
                .i16ConsigneDepartEauPiscine = 385,
                .i8HysteresisEauMoins = -5,
                .i8HysteresisEauPlus = 6};
    }

    std::vector<Line> lines() const override { return diagnostics::optionLines(store); }

    S_OPTION_PAC& options = store.sOption_PAC_III;
    S_PARAM_ECS& hotWater = store.sParam_ECS_III;
    S_PARAM_PISCINE& pool = store.sParam_Piscine_III;
    S_STATUT_PAC& status = store.cyclRegT1.sStatutPac;
};

TEST_F(OptionLines, EachRowShowsItsOwnField) {
    const Rows expected{
        "T° Ballon d'ECS Milieu|52.4°C",
        "T° Ballon d'ECS Bas|41.7°C",
        "Consigne T°C ECS|55.0°C",
        "Consigne T°C relance ECS|45.0°C",
        "Hystérésis Sonde Eau ECS|-2.1 / 2.2°C",
        "Appoint ECS : Autorisation / Etat|Oui / Off",
        "Autorisation Cycle antilégionellose|Non",
        "Durée du cycle en Thermodynamique ECS|90min",
        "Temps de rotation V3V directionnelle ECS|35 s",
        "Forcage Fin de cycle Thermodynamique|Non",
        "|",
        "T° d'eau Piscine|26.3°C",
        "Consigne T° Eau Piscine|28.0°C",
        "Consigne T° Depart Eau Primaire Piscine|38.5°C",
        "Hystérésis Sonde Eau Piscine|-0.5 / 0.6°C",
        "Option de relance : Priorité Piscine|Egal",
        "Temps de rotation V3V directionnelle Piscine|120 s",
        "Signal Autorisation Piscine|Off",
    };
    EXPECT_EQ(rows(), expected);
    // bTypeAppointECS changes both halves of row 6: the authorisation turns to Non and the state
    // becomes a percentage.
    expectChanges({
        {options.ECS, 0, "6|NA / NA"},
        {store.cyclRegT1.sStatutEcs.bOutTorAppointECS, 1, "6|Oui / On"},
        {hotWater.bTypeAppointECS, 1, "6|Non / 100 %"},
        {hotWater.bAntiLegionnel, 1, "7|Oui"},
        {store.cyclFrigo.sCycFriCommun.sStatut.bFinThermoDynamique, 1, "10|Oui"},
        {pool.PrioritePiscine, 3, "16|Piscine"},
        {store.cyclRegT1.sStatutPiscine.bInTor_Piscine, 1, "18|On"},
    });
    // The baseline of row 6 is now "Non / 100 %". With PW_Relec at 1, S_Mode 8 brings it to 33 %,
    // while S_Mode 10 leaves the row as it was, hence the empty expectation.
    hotWater.bTypeAppointECS = 1;
    status.sOutTorReg.PW_Relec = 1;
    expectChanges({{status.S_Mode, 8, "6|Non / 33 %"}, {status.S_Mode, 10, ""}});
}

}  // namespace
}  // namespace kelvio
