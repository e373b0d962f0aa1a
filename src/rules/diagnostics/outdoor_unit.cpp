/*
 * Turns the readings of one outdoor unit into label and value rows, in the order in which the rows
 * are written here. There are two entry points, suzUnitLines for the Suz series and
 * outdoorUnitLines for the others, and both read the same circuit block of the store. Small
 * helpers build the rows they share, while the caller picks the on/off wording by passing a
 * function. Rows that depend on the model or its series are settled in suctionLine and returnLine,
 * so the row lists themselves stay free of branches.
 */
#include "paccom/pac_values.h"
#include "rules/diagnostics/refrigeration.h"
#include "rules/diagnostics/wording.h"
#include "rules/model_names.h"

// The TELNOR and VESKO models, whose outdoor unit reports in whole degrees.
namespace kelvio::diagnostics {
namespace {

// Compared for equality with the unmasked word: 0x30 gives "Oui" in the defrost row, while 0x31
// gives "Non" there even though statusName still reads it as "Dégivrage".
constexpr int defrosting = 0x30;  // the whole status word
// Reading that returnLine turns into an empty value instead of a temperature.
constexpr int absentSensor = 0x7FFE;

// The state sits in the high four bits, so 0x20 gives index 2, "Chaud", whatever the low bits
// hold. A single space is passed as the fallback for codes beyond the list.
QString statusName(const S_STATUT_MITSU& unit) {
    return named((unit.Statut & 0xF0) >> 4, {"Arret", "Rafraichissement", "Chaud", "Dégivrage"}, " ");
}

// No scaling here, unlike degrees and spacedDegrees, which expect tenths. Passing a value in
// tenths would show it ten times too high.
QString wholeDegrees(int value) {
    return decimal(value) + " °C";
}

Line runningTimeLine(const PacValues& store) {
    return {"Tps de Fonct. PAC", hours(store.cyclRegT1.sStatutTpsFonct.u32TpsCompresseur1) + " H"};
}

Line defrostCountLine(const PacValues& store) {
    return {"Nombre de dégivrage", decimal(store.cyclFrigo.sCycFriCommun.u16NbDegivrage)};
}

// The on/off wording comes in as a plain function pointer, so a replacement must take a bool and
// return a QString, and a lambda with captures won't convert.
Lines relayAndLinkLines(const S_CYCL_REG_FRI_PAC_KIRO& circuit, QString (*state)(bool)) {
    return {
        {"Sortie TOR : Relais 1", state(circuit.sOutTor.Pac_PW1)},
        {"Sortie TOR : Relais 2", state(circuit.sOutTor.Pac_PW2)},
        {"Sortie TOR : Relais 3", state(circuit.sOutTor.Pac_PW3)},
        {"Trame Connue", state(circuit.sInfoTrame.bTrameConnue)},
        {"Code Trame Inconnue", decimal(circuit.sInfoTrame.u8CodeTrameInconnu)},
        {"Nombre de Trame Inconnue", decimal(circuit.sInfoTrame.u16nombretrameInconnue)},
    };
}

// Has the signature that relayAndLinkLines expects, so that it can be passed in place of onOff.
QString capitalOnOff(bool on) {
    return onOff(on).toUpper();
}

QString condensation(const S_MODELE_PAC& model, int temperature) {
    // The two curves take different units: 45 °C goes in as 450 for R410A but as 45 for R32. Every
    // refrigerant other than R410A uses the R32 curve.
    const int pressure = model.Gaz_C1 == Refrigerant::R410A
                             ? convertTemperatureToPression(PressureCurve::R410AFromTenths, temperature * 10)
                             : convertTemperatureToPression(PressureCurve::R32FromDegrees, temperature);
    return both(wholeDegrees(temperature), bars(pressure));
}

Line suctionLine(const S_MODELE_PAC& model, const S_STATUT_MITSU& unit) {
    const auto label = "Temperature aspiration compresseur (TH32)";
    // A Vesko outside the WithSuctionSensor series gets a separator, which keeps the number of
    // rows unchanged. For the models that pass this test, the Standard series keeps the label but
    // leaves the value empty.
    if (model.u8ModelePAC == Model::Vesko && model.SousTypePAC != OutdoorSeries::WithSuctionSensor)
        return separator();
    return {label, model.SousTypePAC == OutdoorSeries::Standard ? "" : wholeDegrees(unit.T_Aspiration)};
}

Line returnLine(const S_MODELE_PAC& model, const S_CYCL_REG_FRI_PAC_KIRO& circuit) {
    // Vesko reads T_Liquide2 in whole degrees, and the refrigerant changes only the label, not the
    // field. The other models read i16Temp_S1 below, which is in tenths and therefore needs
    // spacedDegrees.
    if (model.u8ModelePAC == Model::Vesko)
        return {model.Gaz_C1 == Refrigerant::R32 ? "Sonde retour liquide (TH34)"
                                                 : "Sonde retour eau unite exterieure (TH32)",
                wholeDegrees(circuit.sStatutMitsu.T_Liquide2)};
    const int liquid = circuit.sInAna.i16Temp_S1;
    return {"Temperature retour liquide", liquid == absentSensor ? "" : spacedDegrees(liquid)};
}

}  // namespace

Lines suzUnitLines(const PacValues& store) {
    const auto& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro;
    const auto& unit = circuit.sStatutMitsu;
    // The fan speed field serves as a flag in this series: 1 is ON and any other value is OFF,
    // whereas outdoorUnitLines prints the same field in t/mn. The primary flow probe is in tenths,
    // its set point in whole degrees.
    const Lines state{
        {"Statut PAC", statusName(unit)},
        {"Frequence Compresseur Cible", decimal(unit.Freq_Cible) + " Hz"},
        {"Type et Capacité PAC", suzUnitName},
        runningTimeLine(store),
        {"Degivrage en cours", ouiNon(unit.Statut == defrosting).toUpper()},
        defrostCountLine(store),
        {"Ventilateur ON/OFF", capitalOnOff(unit.Vitesse_Ventilateur1 == 1)},
        {"Sonde départ primaire (Mitsu)", degrees(unit.Autre)},
        {"Consigne départ eau primaire (Mitsu)", decimal(circuit.sStatutFrigo.u8ConsigneEau_TelnorPP) + "°C"},
    };
    const Lines fault{{"Code erreur PAC", decimal(circuit.sInfoTrame.u32CodeErreurMitsu)}};
    return joined({Lines(2, separator()), state, relayAndLinkLines(circuit, capitalOnOff), fault,
                   Lines(5, separator())});
}

Lines outdoorUnitLines(const PacValues& store) {
    const auto& model = store.sModele_PAC_III;
    const auto& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro;
    const auto& unit = circuit.sStatutMitsu;
    // Shown twice, as the bare step and as a percentage at ten points a step: step 7 gives "7" and
    // "70%".
    const int step = circuit.sStatutFrigo.i4Operating_Ability_Midro;
    // The superheat is a difference of whole degrees, multiplied by ten because spacedDegrees
    // expects tenths: 80 and 45 give 350, shown as 35 degrees. Compressor time is counted in tens
    // of hours, so 123 becomes 1230 H, while the cycle count stays raw and its label carries the
    // x100.
    const Lines state{
        {"Demande PAC palier", decimal(step)},
        {"Demande PW PAC/Palier P1 P2 P3", decimal(step * 10) + "%"},
        {"Statut PAC", statusName(unit)},
        {"Frequence Compresseur Cible/Actuelle",
         both(decimal(unit.Freq_Cible), decimal(unit.Freq_Compresseur)) + " Hz"},
        {"Type et Capacité PAC", outdoorUnitName(store)},
        runningTimeLine(store),
        {"Tps de Fonct Compresseur", decimal(unit.Temps_Compresseur * 10) + " H"},
        {"Nombre de Cycle Compresseur (x100)", decimal(unit.Nb_Cycle_Compresseur)},
        {"Alimentation Tension DC", decimal(unit.Tension_DC) + " V"},
        {"Alimentation Intensité Primaire", decimal(unit.Intensite_Primaire) + " A"},
        separator(),
        {"Temperature de condensation (T63HS) / Pression", condensation(model, unit.T63HS)},
        {"Sonde refoulement compresseur (TH4)", wholeDegrees(unit.T_Refoulement)},
        {"Temperature évaporation (Temp milieu evap) (TH6)", wholeDegrees(unit.T_TH6)},
        suctionLine(model, unit),
        returnLine(model, circuit),
        {"Surchauffe au refoulement (SHd=TH4-T63HS)", spacedDegrees((unit.T_Refoulement - unit.T63HS) * 10)},
        separator(),
        separator(),
        {"Detendeur (LEV A)", decimal(unit.LEVA)},
        {"Detenteur (LEV B)", decimal(unit.LEVB)},
        {"Detenteur (LEV C)", decimal(unit.LEVC)},
        {"Degivrage en cours", ouiNon(unit.Statut == defrosting)},
        defrostCountLine(store),
        {"Vitesse Ventilateur Evaporateur N 1", decimal(unit.Vitesse_Ventilateur1) + " t/mn"},
        {"Vitesse Ventilateur Evaporateur N 2", decimal(unit.Vitesse_Ventilateur2) + " t/mn"},
        separator(),
    };
    const Lines service{
        {"Accès au Mode Commande", ouiNon(circuit.sInfoTrame.bAcces_Com_SAV)},
        {"Code Erreur PAC", decimal(circuit.sInfoTrame.u32CodeErreurMitsu)},
    };
    return joined({state, relayAndLinkLines(circuit, onOff), service});
}

}  // namespace kelvio::diagnostics
