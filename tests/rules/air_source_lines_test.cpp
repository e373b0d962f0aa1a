/*
 * Checks the diagnostic lists of the air-source models. Each fixture gives neighbouring fields
 * different values, so a field shown in the wrong row stands out. One test compares a complete
 * list; others change a field at a time and name the rows that must differ, counted from 1 with
 * empty rows included. In expectChanges() each change is judged alone against the starting values,
 * semicolons part several rows, and an empty text means that no row moves.
 */
#include "rules/refrigeration_fixture.h"

namespace kelvio {
namespace {

class TorixLines : public RefrigerationLines {
protected:
    TorixLines() {
        // 16 gives this list, and the first test shows that 0, 20 and 22 give the same one.
        model.u8ModelePAC = 16;
        circuit.sRetourFan = {.i16Text = 1,
                              .i16TempTEVIN = -125,
                              .i16TempTEVOUT = -82,
                              .u16InVitesseVentilateur1 = 53,
                              .u16InVitesseVentilateur2 = 54,
                              .u16PositionPulseEEV410BP = 233};
        // Tenths of a degree in the order of the struct, which is not that of the rows: 803 is
        // TDS_134 in row 17, while 284 is TSC_410_B in row 15. The empty braces leave the first
        // member at its default.
        circuit.sInTemp = {{}, 701, 302, 803, 284, 155, 466};
        // Tenths of a bar, so 250 shows as 25.0 bar. Each pressure row adds a temperature that is
        // set nowhere here but follows from the pressure: 250 gives 43.1 °C and 45 gives -11.3 °C.
        circuit.sInPress = {{}, 70, 30, 250, 95, 45};
        // The AC voltage and current come first, then the DC ones; 180 and 7 appear in no row.
        circuit.sInfoUI = {{}, 231, 9, 340, 6, 180, 7};
        circuit.sStatutEev = {{}, 211, 222};
        circuit.sStatutFrigo = {.u8FreqComp410 = 58,
                                .PalierComp410 = 12,
                                .u8Fmin = 20,
                                .u8Fmax = 110,
                                .u8Modeval = 3,
                                .u8ModeComp = 4,
                                .i16TempHP410Cible = 720,
                                .i16TempHP134Cible = 850};
        circuit.sDemandePw.PalierCompresseur1 = 13;
        // Row 42 shows the 55 as a percentage; the 56 appears in no row.
        circuit.sDemandeFan.sConsigneFan = {{}, 55, 56};
    }

    // Declared below the constructor but bound before its body runs, so the body can already write
    // through it.
    S_CYCL_REG_FRI_PAC_TORIX& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix;
};

TEST_F(TorixLines, EachRowShowsItsOwnField) {
    // The running times and the counts of cycles and defrosts are not set above and come from the
    // base fixture. 4000000000 lies beyond a signed 32-bit number, so reading it as one would show
    // a negative count.
    const Rows expected{
        "PW : Statut Compresseur 1|12 / 58 Hz",
        "PW : Tps de Fonct. Compresseur 1|1001 H",
        "PW : Nombre de cycle Compresseur 1|4000000000",
        "PW : Statut Compresseur 2|Off",
        "PW : Tps de Fonct. Compresseur 2|200 H",
        "PW : Nombre de cycle Compresseur 2|876",
        "PW : Alimentation AC|231 V / 9 A",
        "PW : Alimentation DC|340 V / 6 A",
        "|",
        "FRIGO : Demande Compresseur 1|13",
        "FRIGO : Demande Compresseur 2|Off",
        "FRIGO : Objectif température refoulement 410|72.0 °C",
        "FRIGO : T° TDS_410|70.1°C",
        "FRIGO : T° TSC_410_A|30.2°C",
        "FRIGO : TSC_410_B|28.4°C",
        "FRIGO : Objectif température refoulement 134|85.0 °C",
        "FRIGO : T° TDS_134|80.3°C",
        "FRIGO : T° TEV_134|15.5°C",
        "FRIGO : T° T_IGBT|46.6°C",
        "FRIGO : Pression HP 410 / T°|25.0 bar / 43.1 °C",
        "FRIGO : Pression BP 410 / T°|7.0 bar / 0.0 °C",
        "FRIGO : Pression HP INT 410 / T°|4.5 bar / -11.3 °C",
        "FRIGO : Pression BP 134 / T°|3.0 bar / 8.9 °C",
        "FRIGO : Pression HP 134 / T°|9.5 bar / 41.2 °C",
        "FRIGO : Pressostat HP 410|Off",
        "FRIGO : Pressostat HP 134|Off",
        "FRIGO : Sortie TOR : V4V R410|Off",
        "FRIGO : Nombre de dégivrage|321",
        "FRIGO : Détendeur intermédiaire R410|211",
        "FRIGO : Détendeur R134|222",
        "FRIGO : Sortie TOR : Electrovanne HP 410|Off",
        "FRIGO : Sortie TOR : Ventilateur PW|Off",
        "FRIGO : Sortie TOR : Frigo Spare|Off",
        "FRIGO : ModeComp / ModeVal / Fmax / Fmin|4 / 3 / 110 / 20",
        "|",
        "|",
        "FAN : Sortie TOR : Ventilateur UE|Off",
        "FAN : Sortie TOR : Electrovanne UE|Off",
        "FAN : Sortie TOR : Evap EV3|Off",
        "FAN : Sortie TOR : Evap EV4|Off",
        "FAN : Sortie TOR : Evap EV5|Off",
        "FAN : Sortie ANA : Vitesse Ventilateur|55%",
        "FAN : Sortie TOR : LED Defaut|Off",
        "FAN : Détendeur UE 410|233",
        "FAN : T° Evaporateur TEV IN|-12.5°C",
        "FAN : T° Evaporateur TEV OUT|-8.2°C",
        "FAN : Vitesse Ventilateur Evaporateur N 1|53",
        "FAN : Vitesse Ventilateur Evaporateur N 2|54",
        "FAN : Degivrage en cours|Non",
    };
    for (const int code : {16, 0, 20, 22}) {
        model.u8ModelePAC = code;
        EXPECT_EQ(rows(), expected) << code;
    }
}

TEST_F(TorixLines, EachFlagMovesItsOwnRow) {
    auto& out = circuit.sOutTor;
    auto& fan = circuit.sRetourFan.sOutTorFan;
    // The flags are taken in order, one row each: 25, 26 and 27 here. Changing the order in this
    // list would test the wrong rows.
    expectFlags(25, {&circuit.sInTor.Pressostat_HP410, &circuit.sInTor.Pressostat_HP134, &out.V4V_R410});
    // Label and field do not always share a name: Compresseur2 shows in row 33 as Frigo Spare, and
    // evapEV1 in row 37 as Ventilateur UE.
    expectFlags(31, {&out.Electrovanne_HP410, &out.Ventilateur_PW, &out.Compresseur2});
    expectFlags(37, {&fan.evapEV1, &fan.evapEV2, &fan.evapEV3, &fan.evapEV4, &fan.evapEV5});
    // Compressor 2 has its state in OffonComp134, row 4, and its demand in bCompresseur2, row 11.
    // A fan setting of 0 turns row 42 from a percentage into Off.
    expectChanges({
        {circuit.sStatutFrigo.OffonComp134, 1, "4|On"},
        {circuit.sDemandePw.bCompresseur2, 1, "11|On"},
        {circuit.sDemandeFan.sConsigneFan.Ventilateur1, 0, "42|Off"},
        {fan.LED_Defaut, 1, "43|On"},
        {circuit.sStatutFrigo.bDegivrageEnCours, 1, "49|Oui"},
    });
}

class OutdoorUnitLines : public RefrigerationLines {
protected:
    OutdoorUnitLines() {
        // Assigning the whole struct puts the fields that are not named here back to their
        // defaults.
        model = {.u8ModelePAC = 17, .Gaz_C1 = Refrigerant::R32};
        // Scales differ from field to field: Temps_Compresseur counts tens of hours, so 87 shows
        // as 870 H, T_Refoulement is in whole degrees, and Autre is in tenths, so 437 shows as
        // 43.7°C.
        unit = {.Statut = 0x21,
                .Intensite = 3,
                .Temps_Compresseur = 87,
                .Nb_Cycle_Compresseur = 19,
                .T_Refoulement = 55,
                .T_TH6 = -4,
                .T_Aspiration = 2,
                .Text = 65,
                .Freq_Compresseur = 48,
                .Freq_Cible = 52,
                .Vitesse_Ventilateur1 = 610,
                .Vitesse_Ventilateur2 = 590,
                .Intensite_Primaire = 8,
                .Tension_DC = 325,
                .Capacite = 14,
                .Type = 0x25,
                .Autre = 437,
                .T63HS = 40,
                .LEVA = 201,
                .LEVB = 202,
                .LEVC = 203,
                .T_Liquide2 = 33};
        circuit.sInfoTrame = {
            .u16nombretrameInconnue = 17, .u32CodeErreurMitsu = 3000000001, .u8CodeTrameInconnu = 98};
        circuit.sStatutFrigo = {.i4Operating_Ability_Midro = 7, .u8ConsigneEau_TelnorPP = 45};
        // Tenths of a degree: 316 is the 31.6 °C of row 16, while 299 appears in neither list.
        circuit.sInAna = {.i16Temp_Th2_Liquide = 299, .i16Temp_S1 = 316};
    }

    // The three relays and the link flag fill four rows running in both lists of this unit. The
    // caller gives the first row and the word that the list uses, On or ON.
    void expectRelayAndLinkFlags(int first, const std::string& word) {
        auto& out = circuit.sOutTor;
        expectFlags(first, {&out.Pac_PW1, &out.Pac_PW2, &out.Pac_PW3, &circuit.sInfoTrame.bTrameConnue},
                    word);
    }

    S_CYCL_REG_FRI_PAC_KIRO& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro;
    // Refers to a part of circuit, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    S_STATUT_MITSU& unit = circuit.sStatutMitsu;
};

TEST_F(OutdoorUnitLines, EachRowShowsItsOwnField) {
    const Rows expected{
        "Demande PAC palier|7",
        "Demande PW PAC/Palier P1 P2 P3|70%",
        "Statut PAC|Chaud",
        "Frequence Compresseur Cible/Actuelle|52 / 48 Hz",
        "Type et Capacité PAC|PUD-SHWM80 - 3 ~",
        "Tps de Fonct. PAC|1001 H",
        "Tps de Fonct Compresseur|870 H",
        "Nombre de Cycle Compresseur (x100)|19",
        "Alimentation Tension DC|325 V",
        "Alimentation Intensité Primaire|8 A",
        "|",
        "Temperature de condensation (T63HS) / Pression|40 °C / 25.8 bar",
        "Sonde refoulement compresseur (TH4)|55 °C",
        "Temperature évaporation (Temp milieu evap) (TH6)|-4 °C",
        "Temperature aspiration compresseur (TH32)|2 °C",
        "Temperature retour liquide|31.6 °C",
        "Surchauffe au refoulement (SHd=TH4-T63HS)|15.0 °C",
        "|",
        "|",
        "Detendeur (LEV A)|201",
        "Detenteur (LEV B)|202",
        "Detenteur (LEV C)|203",
        "Degivrage en cours|Non",
        "Nombre de dégivrage|321",
        "Vitesse Ventilateur Evaporateur N 1|610 t/mn",
        "Vitesse Ventilateur Evaporateur N 2|590 t/mn",
        "|",
        "Sortie TOR : Relais 1|Off",
        "Sortie TOR : Relais 2|Off",
        "Sortie TOR : Relais 3|Off",
        "Trame Connue|Off",
        "Code Trame Inconnue|98",
        "Nombre de Trame Inconnue|17",
        "Accès au Mode Commande|Non",
        "Code Erreur PAC|3000000001",
    };
    EXPECT_EQ(rows(), expected);
    expectRelayAndLinkFlags(28, "On");
    // T_Refoulement at 38 moves its own row and the computed difference, 38 - 40 = -2.0 °C. 32766
    // empties a temperature row, whereas 32765 is still a reading. 0x30 and 0x31 both show as
    // Dégivrage, but only 0x30 turns row 23 to Oui; 0x40 has no name and leaves a blank.
    expectChanges({
        {circuit.sInfoTrame.bAcces_Com_SAV, 1, "34|Oui"},
        {unit.Statut, 0x30, "3|Dégivrage; 23|Oui"},
        {unit.Statut, 0x31, "3|Dégivrage"},
        {unit.Statut, 0x110, "3|Rafraichissement"},
        {unit.Statut, 0x40, "3| "},
        {unit.T_Refoulement, 38, "13|38 °C; 17|-2.0 °C"},
        {circuit.sInAna.i16Temp_S1, 32766, "16|"},
        {circuit.sInAna.i16Temp_S1, 32765, "16|3276.5 °C"},
    });
}

TEST_F(OutdoorUnitLines, SensorsAndCurvesFollowTheModelTheSeriesAndTheRefrigerant) {
    // A row number with one text changes the value alone; with two texts it changes the label too.
    // So 15| keeps the label and empties the value, while 15|| empties both. The refrigerant also
    // picks the pressure curve: 40 °C is 25.8 bar with R32 and 22.9 bar with 1.
    expectChanges({
        {model.Gaz_C1, 1, "5|PUHZ-SHW80 - 3 ~; 12|40 °C / 22.9 bar"},
        {model.Gaz_C1, 5, ""},
        {model.SousTypePAC, 1, "5|PUD-SWM80 - 3 ~; 15|"},
        {model.u8ModelePAC, 18, "5|xxx - 3 ~; 15||; 16|Sonde retour liquide (TH34)|33 °C"},
    });
    // From here on changes are judged against the list of model 18, where row 15 is empty until
    // SousTypePAC is 2, and row 16 shows T_Liquide2, 33, in place of i16Temp_S1.
    model.u8ModelePAC = 18;
    expectChanges({
        {model.SousTypePAC, 2, "15|Temperature aspiration compresseur (TH32)|2 °C"},
        {model.Gaz_C1, 5, "16|Sonde retour eau unite exterieure (TH32)|33 °C"},
    });
}

TEST_F(OutdoorUnitLines, ASuzUnitHasAListOfItsOwn) {
    // The subtype chooses this list for both models: at the end of the test, changing to 18 moves
    // no row.
    model.SousTypePAC = 3;
    Rows expected{
        "|",
        "|",
        "Statut PAC|Chaud",
        "Frequence Compresseur Cible|52 Hz",
        "Type et Capacité PAC|SUZ-SWM40/75 - 1~",
        "Tps de Fonct. PAC|1001 H",
        "Degivrage en cours|NON",
        "Nombre de dégivrage|321",
        "Ventilateur ON/OFF|OFF",
        "Sonde départ primaire (Mitsu)|43.7°C",
        "Consigne départ eau primaire (Mitsu)|45°C",
        "Sortie TOR : Relais 1|OFF",
        "Sortie TOR : Relais 2|OFF",
        "Sortie TOR : Relais 3|OFF",
        "Trame Connue|OFF",
        "Code Trame Inconnue|98",
        "Nombre de Trame Inconnue|17",
        "Code erreur PAC|3000000001",
    };
    // 18 rows are listed above and 5 empty ones follow.
    expected.resize(23, "|");
    EXPECT_EQ(rows(), expected);
    expectRelayAndLinkFlags(12, "ON");
    // Row 9 reads the fan field as a switch: OFF with the fixture's 610, ON with 1.
    expectChanges({
        {unit.Statut, 0x30, "3|Dégivrage; 7|OUI"},
        {unit.Vitesse_Ventilateur1, 1, "9|ON"},
        {model.u8ModelePAC, 18, ""},
    });
}

}  // namespace
}  // namespace kelvio
