/*
 * Checks the list of options, settings and contacts row by row. The fixture fills the parameter
 * blocks of the store; the tests then alter one field after another and name the rows that must
 * follow, counted from 1 with the empty rows 7, 25 and 51 included. Some rows are inverted and
 * some depend on a second field, so a set flag does not always read as Oui or On.
 */
#include "rules/diagnostics/lines.h"
#include "rules/lines_fixture.h"

namespace kelvio {
namespace {

class ConfigurationLines : public LinesTest {
protected:
    ConfigurationLines() {
        // The zones are the bits set in sZone: 0x85 is 1000 0101 in binary, so row 2 shows 3
        // Zones.
        options = {.sZone = 0x85, .ECS = 1, .CoeffComptagePW = 1, .TypeAppoint = 2};
        // Hysteresis is in tenths of a degree, so -5 and 10 show as -0.5 / 1.0. The Inx and Outx
        // fields hold the number that goes into a label: u4InxTH1 = 3 gives Zone 1 (In 3).
        pump = {.i8HysteresisEauMoins = -5,
                .i8HysteresisEauPlus = 10,
                .u4InxEJP = 8,
                .u4InxReducPW1 = 9,
                .u4InxReducPW2 = 0,
                .u4InxTH1 = 3,
                .u4InxTH2 = 4,
                .u3OutxCarter = 5,
                .u3OutxRelevePAC = 6,
                .u3OutxModeChaudFroid = 7};
        hotWater = {
            .Heure_Legionel = 23, .Jour_Legionel = 1, .i8HysteresisECSMoins = -21, .i8HysteresisECSPlus = 22};
        pool = {.PrioritePiscine = 1, .i8HysteresisEauMoins = 0, .i8HysteresisEauPlus = 32};
        t1.sDemandeFrigo.Reduc_PW = 5;
        t1.sStatutPac.sOutTorReg.PW_Relec = 2;
    }

    // Builds the list anew from the store on each call, so a field that a test has changed shows
    // in the next one.
    std::vector<Line> lines() const override { return diagnostics::configurationLines(store); }

    S_OPTION_PAC& options = store.sOption_PAC_III;
    S_PARAM_PAC& pump = store.sParam_PAC_III;
    S_PARAM_ECS& hotWater = store.sParam_ECS_III;
    S_PARAM_PISCINE& pool = store.sParam_Piscine_III;
    S_CYCLIQUE_REG_REGUL_T1& t1 = store.cyclRegT1;
};

TEST_F(ConfigurationLines, EachRowShowsItsOwnField) {
    const Rows expected{
        "OPTION : Appoint Chauffage|Relève Chaudière",
        "OPTION : Nombre de zones|3 Zones",
        "OPTION : Piscine|Non",
        "OPTION : ECS|Oui",
        "OPTION : Appoint ECS / Mode Secours|ECS / Non",
        "OPTION : Wattmètre|Oui Pulse 800",
        "|",
        "CONFIG : ECS Demande Forcée de début de Cycle|Oui",
        "CONFIG : ECS Prise en Compte Entrée Contact|Non",
        "CONFIG : ECS Bain Marie|Non",
        "CONFIG : Piscine Gestion Confort|Non",
        "CONFIG : Hystérésis Sonde Eau : Chaud / Froid|-0.5 / 1.0 °C",
        "CONFIG : Hystérésis Sonde Eau : ECS|-2.1 / 2.2 °C",
        "CONFIG : Hystérésis Sonde Eau : Piscine|0.0 / 3.2 °C",
        "CONFIG : Adaptation Loi d'eau|Non",
        "CONFIG : Chaud / Froid simultané|Non",
        "CONFIG : Mode Secours en cas defaut PAC|Non",
        "CONFIG : Durée Cycle de Dégivrage|Normal",
        "CONFIG : Mode Silencieux|Non",
        "CONFIG : Reduction PW|E: 0% / P: 70%",
        "CONFIG : Priorite Piscine|Chaud",
        "CONFIG : Shunt Tempo|Non",
        "CONFIG : Cycle antilégionellose|Non",
        "CONFIG : Mode Gestion V3V|2",
        "|",
        "MZ : Entrée TOR : Marche Piscine|Off",
        "REG : Entrée TOR : Thermostat Zone 1 (In 3)|Off",
        "REG : Entrée TOR : Thermostat Zone 2 (In 4)|Off",
        "REG : Entrée TOR : EJP (In 8)|Off",
        "REG : Entrée TOR : Defaut Appoint|Oui",
        "REG : Entrée TOR : Adapt. loi d'eau|Off",
        "REG : Entrée TOR : Adapt. consigne|Off",
        "REG : Entrée TOR : Free Heating|Off",
        "REG : Entrée TOR : Reduc. PW 1 (In 9)|Off",
        "REG : Entrée TOR : Reduc. PW 2 (In 0)|Off",
        "REG : Entrée TOR : Fonction 4|Off",
        "REG : Entrée TOR : Fonction 5|Off",
        "REG : Entrée TOR : Fonction 6|Off",
        "REG : Entrée TOR : Fonction 7|Off",
        "ECS : Sortie TOR : Circul ECS|Off",
        "ECS : Sortie TOR : V3V ECS|Off",
        "MZ : Sortie TOR : V3V Piscine/Circulateur (suivant Config.)|Off",
        "ECS : Sortie TOR : Appoint ECS|Off",
        "REG : Sortie TOR : PW Resistance Appoint|66 %",
        "REG : Sortie TOR : Resis. Carter (Out 5)|Off",
        "REG : Sortie TOR : Relève PAC (Out 6)|Off",
        "REG : Sortie TOR : Info Chaud/Froid (Out 7)|Off",
        "REG : Sortie TOR : Defaut PAC|Off",
        "REG : Sortie TOR : Contact chaud / froid simultané (voie 1)|Off",
        "REG : Sortie TOR : Contact chaud / froid simultané (voie 2)|Off",
        "|",
    };
    EXPECT_EQ(rows(), expected);
}

TEST_F(ConfigurationLines, EachSettingMovesItsOwnRow) {
    // Without hot water, row 5 shows NA / NA. bModeGestionHysteresis works in reverse and turns
    // row 8 to Non. u2TypeEchangeur at 2 moves nothing, though the flag check below expects it to
    // turn row 10 to Oui, so not every non-zero value counts. A value without a text, such as
    // CoeffComptagePW = 3, shows as xxxx.
    expectChanges({
        {options.sZone, 0, "2|Non"},
        {options.Piscine, 1, "3|Oui"},
        {options.ECS, 0, "4|Non; 5|NA / NA"},
        {hotWater.bTypeAppointECS, 1, "5|PAC / Non"},
        {store.sMode_ECS_III.bUserECSSecours, 1, "5|ECS / Oui"},
        {options.CoeffComptagePW, 3, "6|xxxx"},
        {hotWater.bModeGestionHysteresis, 1, "8|Non"},
        {hotWater.u2TypeEchangeur, 2, ""},
        {store.sParam_Frigo_III.Type_Degivrage, 1, "18|Tx Humidité Elevé"},
        {t1.sDemandeFrigo.bModeSilencieux, 1, "19|Oui"},
        {pool.PrioritePiscine, 3, "21|xxxx"},
        {store.sParam_SAV_III.bShuntTempo, 1, "22|Oui"},
        {hotWater.bAntiLegionnel, 1, "23|Oui / Mar / 23 H"},
        {pool.Type_Gestion_V3V, 1, "24|1"},
    });
    // The last argument is the word that a row must show once its flag is set.
    expectFlags(9, {&hotWater.bSolaire, &hotWater.u2TypeEchangeur, &pool.bConfort}, "Oui");
    expectFlags(15,
                {&store.sMode_PAC_III.bUserAdaptationLoiDeau, &pump.bChaudFroidSimultane,
                 &pump.bModeSecoursDefautPAC},
                "Oui");
}

TEST_F(ConfigurationLines, ADayOutsideTheWeekHasNoName) {
    // Row 23 names a day only while the cycle is on. The days count from 0, so 1 is Mar, 6 is Dim,
    // and 7 falls outside the week.
    hotWater.bAntiLegionnel = 1;
    expectChanges({
        {hotWater.Jour_Legionel, 6, "23|Oui / Dim / 23 H"},
        {hotWater.Jour_Legionel, 7, "23|Oui / xxx / 23 H"},
    });
}

TEST_F(ConfigurationLines, EachContactMovesItsOwnRow) {
    auto& in = t1.sStatutPac.sFonctionInTor;
    auto& out = t1.sStatutPac.sFonctionOutTor;
    // bTorFonction1 leads because it feeds the pool contact in row 26; functions 4 to 7 come
    // later, in rows 36 to 39.
    expectFlags(26, {&in.bTorFonction1, &in.bTorTH1, &in.bTorTH2, &in.bTorEJP});
    // Inverted: the row shows Oui at rest and Non once the field is set.
    expectFlags(30, {&t1.sStatutPac.sInTorReg.Defaut_Appoint}, "Non");
    expectFlags(
        31, {&in.bAdaptationLoiDeau, &in.bAdaptationConsigne, &in.bTorFreeHeating, &in.bTorReducPW1,
             &in.bTorReducPW2, &in.bTorFonction4, &in.bTorFonction5, &in.bTorFonction6, &in.bTorFonction7});
    expectFlags(40, {&t1.sStatutEcs.bOutTorCirculateur, &t1.sStatutEcs.bOutTorV3VECS,
                     &t1.sStatutPiscine.bOutTorV3V_Piscine, &t1.sStatutEcs.bOutTorAppointECS});
    // Starts at 45 because row 44 is a percentage, not a contact.
    expectFlags(45, {&out.bCarter, &out.bRelevePAC, &out.bModeFroid, &out.bInfoDefautPAC,
                     &out.bChaudFroidVoie1, &out.bChaudFroidVoie2});
}

}  // namespace
}  // namespace kelvio
