/*
 * Checks the rows that the refrigeration tab gives for a ground-source machine. The fixture fills
 * the store with values that can be told apart, so a row that reads a neighbouring field shows a
 * wrong number. One test compares the whole list; the others change single fields through
 * expectChanges and expectFlags, or read two rows for each management code. Row numbers count from
 * 1 and include the blank separator rows.
 */
#include "rules/refrigeration_fixture.h"

namespace kelvio {
namespace {

class GroundSourceLines : public RefrigerationLines {
protected:
    GroundSourceLines() {
        // The count is stored less one: nbCompresseur = 1 reads as 2 in row 9, and 0 reads as 1.
        model = {.u8ModelePAC = 19, .u8PwPac = 12, .nbCompresseur = 1, .Gaz_C1 = Refrigerant::R410A};
        // The regulation's own primary-circulator code: the ground-source rows do not read it.
        store.sParam_PAC_III.eGestionCirculateurPrimaire = 3;
        // Code 7 reads V90 here, while the regulation's own list reaches V90 at code 6.
        source.eGestionCirculateurCaptage = 7;
        // Temperatures are in tenths of a degree, so -15 reads -1.5. The leading {} leaves the
        // first member at its default. 453, 394 and 87 appear in no expected row, so a row that
        // took one of them by mistake would stand out.
        circuit.sTemp = {{}, 41, 52, 453, 394, -15, 26, 87, 688, 699, 400};
        // Pressures are in tenths of a bar: 250 reads 25.0 and 18 reads 1.8.
        circuit.sInPress = {{}, 250, 120, 45, 18};
        circuit.sInAna = {{}, 75, 66, 1500, 2400};
        // 0xA5 is 10100101 in binary, which is how row 1 prints it.
        circuit.sInSw = {{}, 0xA5, 0x0F};
        circuit.sStatutEevCible = {{}, 715, 12345, 240, 130};
        circuit.sInfoConso = {{}, 2900, 8700};
        circuit.u8ConsigneCirculateurPrimaire = 80;
        circuit.u8ConsigneCirculateurCaptage = 70;
    }

    // Both references are bound before the constructor body runs, so it can write through them
    // into the store that lines() reads.
    S_CONFIG_PAC& source = store.sConfig_PAC_III;
    S_CYCL_REG_FRI_PAC_GEO& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacGeo;
};

TEST_F(GroundSourceLines, EachRowShowsItsOwnField) {
    // Run times are stored in seconds and shown to the nearest hour: 3601800 s is 1000.5 h and
    // reads 1001, while 721799 s falls just short of 200.5 h and reads 200. The cycle count
    // 4000000000 is above the signed 32-bit maximum and must not turn negative.
    const Rows expected{
        "GEO : Config Switch SW1 et SW2|10100101",
        "|",
        "GEO : Type de Captage|Capteur",
        "GEO : Option Freecooling|Off",
        "GEO : Circulateur Primaire : Forcé/Gestion|Non / V90",
        "GEO : Circulateur Captage : Forcé/Gestion|Non / V90",
        "GEO : PW Captée Instantanée|8700W",
        "GEO : PW GEO|12 KW",
        "GEO : Nb Compresseur|2",
        "GEO : Reversible|Non",
        "GEO : Supply|1~",
        "GEO : Demarreur|Non",
        "GEO : Statut PAC OK|Non",
        "GEO : Cycle Retour d'huile|Off",
        "GEO : Defaut Compresseur 1|Oui",
        "GEO : Defaut Compresseur 2|Oui",
        "GEO : Statut Compresseur 1 et 2|Off / Off",
        "GEO : Temps Fonct° Compresseur 1 et 2|1001 / 200 H",
        "GEO : Nombre de Cycle Compresseur 1 et 2|4000000000 / 876",
        "GEO : Pression de Captage|1.8 bar",
        "GEO : Debit de Captage|2400 l/h",
        "GEO : Température Captage-Puits S / E|-1.5 / 2.6°C",
        "GEO : Pression / Température TDS (HP)|25.0 bar / 57.3 °C",
        "GEO : Pression / Température TSH (BP)|4.5 bar / 5.5 °C",
        "GEO : Position des Détendeurs Evap / Spare|240 / 130",
        "|",
        "GEO : Coef. Poly/T° HP cible|1.2345 / 715",
        "GEO : Temperature HP1|68.8 °C",
        "GEO : Temperature HP2|69.9°C",
        "GEO : Temperature BP1|4.1°C",
        "GEO : Temperature BP2|5.2°C",
        "GEO : Temperature Sortie Condenseur|40.0°C",
        "|",
        "GEO : Entrée TOR Puit|Off",
        "GEO : Entrée TOR Pressotat HP|Off",
        "GEO : Entrée TOR Demarreur C1|Off",
        "GEO : Entrée TOR Demarreur C2|Off",
        "|",
        "GEO : Sortie Circulateur Primaire / Puissance|Off - 80% / 75%",
        "GEO : Sortie Circulateur Captage / Puissance |Off - 70% / 66%",
        "GEO : Sortie Relais V4V|Off",
        "GEO : Sortie Relais Pompe de Puit|Off",
        "GEO : Sortie Relais Compresseur 1|Off",
        "GEO : Sortie Relais Compresseur 2|Off",
        "GEO : Sortie Relais Spare 1 Freecooling|Off",
        "GEO : Sortie Relais Spare 2 (NF)|Off",
        "GEO : Sortie LED Defaut|Off",
        "GEO : Sortie LED Verte|Off",
        "|",
    };
    EXPECT_EQ(rows(), expected);
}

TEST_F(GroundSourceLines, RowsFollowTheMachineAndItsSource) {
    // The coefficient is stored in ten-thousandths, so 12345 reads 1.2345. Trailing zeros are
    // dropped but one decimal is kept: 10000 reads 1.0 and 50 reads 0.005.
    int& coefficient = circuit.sStatutEevCible.u16CoefPoly;
    // One management code feeds rows 5 and 6, but each circulator has its own forced flag, and the
    // primary one comes from sParam_PAC_III. Without a second compressor, its half of rows 17 to
    // 19 and its two temperatures read NA. A new refrigerant changes the temperatures beside the
    // pressures in rows 23 and 24, not the pressures.
    expectChanges({
        {source.TypeCaptage, 1, "3|Nappe Directe; 20|NA"},
        {source.TypeCaptage, 3, "3|"},
        {source.bFreecooling, 1, "4|On"},
        {store.sParam_PAC_III.bCirculateurPrimaireForce, 1, "5|Oui / V90"},
        {source.eGestionCirculateurCaptage, 8, "5|Non / V100; 6|Non / V100"},
        {source.bCirculateurCaptageForce, 1, "6|Oui / V90"},
        {model.nbCompresseur, 0, "9|1; 17|Off / NA; 18|1001 H / NA; 19|4000000000 / NA; 29|NA; 31|NA"},
        {model.bReversible, 1, "10|Oui"},
        {model.bSupply, 1, "11|3~"},
        {model.bDemarreurProgressif, 1, "12|Oui"},
        {model.Gaz_C1, 2, "23|25.0 bar / 79.2 °C; 24|4.5 bar / 18.7 °C"},
        {coefficient, 0, "27|0.0 / 715"},
        {coefficient, 10000, "27|1.0 / 715"},
        {coefficient, 50, "27|0.005 / 715"},
    });
}

// The ground-source board counts its circulator modes from "Marche Forcé", not as the regulation does, and
// names both circulators by its one code.
TEST_F(GroundSourceLines, BothCirculatorsNameEveryManagementCode) {
    // The index is the code; 13 to 15 have no name and read xxx.
    const std::vector<std::string> names{
        "Marche Forcé", "Par Défaut", "V40",     "V50",      "V60",      "V70", "V80", "V90",
        "V100",         "Delta 5",    "Delta 7", "Delta 10", "Delta 15", "xxx", "xxx", "xxx",
    };
    for (int code = 0; code < 16; ++code) {
        source.eGestionCirculateurCaptage = code;
        const Rows expected{
            "GEO : Circulateur Primaire : Forcé/Gestion|Non / " + names[code],
            "GEO : Circulateur Captage : Forcé/Gestion|Non / " + names[code],
        };
        EXPECT_EQ(rows(5, 6), expected) << code;
    }
}

TEST_F(GroundSourceLines, EachFlagMovesItsOwnRow) {
    auto& status = circuit.sStatutFrigo;
    auto& in = circuit.sInTor;
    auto& out = circuit.sOutTor;
    // These flags mean "OK" while their rows report a fault, so setting one turns the row from Oui
    // to Non.
    expectFlags(15, {&status.bCompresseur1OK, &status.bCompresseur2OK}, "Non");
    expectFlags(34, {&in.Puits, &in.HP, &in.DemarreurC1, &in.DemarreurC2});
    expectFlags(41, {&out.REL_V4V, &out.REL_PompeDePuit});
    expectFlags(45, {&out.REL_Spare1, &out.REL_Spare2, &out.LED_Defaut, &out.LED_Verte});
    // These outputs don't fit expectFlags: a compressor relay changes the shared status row 17 as
    // well as its own, and a circulator row also carries its percentages.
    expectChanges({
        {status.bMachineOK, 1, "13|Oui"},
        {status.bCycleRetourHuile, 1, "14|On"},
        {out.REL_CirculateurPrimaire, 1, "39|On - 80% / 75%"},
        {out.REL_CirculateurCaptage, 1, "40|On - 70% / 66%"},
        {out.REL_Compresseur1, 1, "17|On / Off; 43|On"},
        {out.REL_Compresseur2, 1, "17|Off / On; 44|On"},
    });
}

}  // namespace
}  // namespace kelvio
