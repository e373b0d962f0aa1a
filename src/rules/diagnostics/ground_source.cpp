/*
 * Builds the ground-source rows from the stored model, the settings and the cyclic data of the
 * refrigeration circuit. groundSourceLines finds the circuit and whether there is a second
 * compressor, then passes both on to the helpers that need them, so their rows agree. The helpers
 * only format: machine data first, then compressors, measurements and contacts, joined in that
 * order.
 */
#include "paccom/pac_values.h"
#include "rules/diagnostics/refrigeration.h"
#include "rules/diagnostics/wording.h"

namespace kelvio::diagnostics {
namespace {

// In its shortest form: 12345 is "1.2345", 10000 is "1.0".
QString tenThousandths(int value) {
    // The padding keeps the zeros after the point: 10050 leaves 50, padded to "0050" and trimmed
    // to "005", so the result is "1.005". Without it the text would be "1.5". The loop stops at
    // one digit, so a whole number keeps its "0".
    QString fraction = decimal(value % 10000).rightJustified(4, '0');
    while (fraction.size() > 1 && fraction.endsWith('0')) fraction.chop(1);
    return decimal(value / 10000) + '.' + fraction;
}

// "On - 80% / 75%"
QString circulatorOutput(bool on, int setPoint, int speed) {
    // The set-point comes first and the measured speed second.
    return onOff(on) + " - " + both(decimal(setPoint) + "%", decimal(speed) + "%");
}

// Combines three settings records with two live values from the circuit, the switch byte and the
// captured power. Both circulator rows use the same management code but each has its own forced
// flag.
Lines machineLines(const PacValues& store, const S_CYCL_REG_FRI_PAC_GEO& circuit) {
    const auto& model = store.sModele_PAC_III;
    const auto& source = store.sConfig_PAC_III;
    const auto& primary = store.sParam_PAC_III;
    // nbCompresseur holds one less than the number of compressors, hence the + 1: a stored 1 reads
    // "2".
    return {
        {"GEO : Config Switch SW1 et SW2", bytetoBin(circuit.sInSw.u8SW1)},
        separator(),
        {"GEO : Type de Captage",
         named(source.TypeCaptage, {"Capteur", "Nappe Directe", "Nappe Barrage"}, "")},
        {"GEO : Option Freecooling", onOff(source.bFreecooling)},
        // The ground-source board has one management code for both circulators.
        {"GEO : Circulateur Primaire : Forcé/Gestion",
         both(ouiNon(primary.bCirculateurPrimaireForce),
              groundSourceCirculatorManagement(source.eGestionCirculateurCaptage))},
        {"GEO : Circulateur Captage : Forcé/Gestion",
         both(ouiNon(source.bCirculateurCaptageForce),
              groundSourceCirculatorManagement(source.eGestionCirculateurCaptage))},
        {"GEO : PW Captée Instantanée", decimal(circuit.sInfoConso.u32PWInstCaptage) + "W"},
        {"GEO : PW GEO", decimal(model.u8PwPac) + " KW"},
        {"GEO : Nb Compresseur", decimal(model.nbCompresseur + 1)},
        {"GEO : Reversible", ouiNon(model.bReversible)},
        {"GEO : Supply", model.bSupply == Supply::ThreePhase ? "3~" : "1~"},
        {"GEO : Demarreur", ouiNon(model.bDemarreurProgressif)},
    };
}

// The status bits say that a compressor is OK, so the two fault rows invert them. Run times and
// cycle counts come from the regulation's counters, not from the circuit. The second half of the
// paired rows depends on `twin`, whereas the fault row of compressor 2 is filled in either way.
Lines compressorLines(const S_CYCL_REG_FRI_PAC_GEO& circuit, const S_STATUT_TPS_FONCT& times, bool twin) {
    const auto& status = circuit.sStatutFrigo;
    // The unit is written once, after the last real figure: at the end for two compressors, but
    // after the first figure when the second half is not applicable.
    return {
        {"GEO : Statut PAC OK", ouiNon(status.bMachineOK)},
        {"GEO : Cycle Retour d'huile", onOff(status.bCycleRetourHuile)},
        {"GEO : Defaut Compresseur 1", ouiNon(!status.bCompresseur1OK)},
        {"GEO : Defaut Compresseur 2", ouiNon(!status.bCompresseur2OK)},
        {"GEO : Statut Compresseur 1 et 2", both(onOff(circuit.sOutTor.REL_Compresseur1),
                                                 onlyIf(twin, onOff(circuit.sOutTor.REL_Compresseur2)))},
        {"GEO : Temps Fonct° Compresseur 1 et 2",
         twin ? both(hours(times.u32TpsCompresseur1), hours(times.u32TpsCompresseur2) + " H")
              : both(hours(times.u32TpsCompresseur1) + " H", notApplicable)},
        {"GEO : Nombre de Cycle Compresseur 1 et 2",
         both(decimal(times.u32NbCycleCompresseur1), onlyIf(twin, decimal(times.u32NbCycleCompresseur2)))},
    };
}

// Each pressure is shown with the saturation temperature of the refrigerant, so the curve must
// match the gas in the machine.
Lines measureLines(const PacValues& store, const S_CYCL_REG_FRI_PAC_GEO& circuit, bool twin) {
    using enum SaturationCurve;
    const auto& temperature = circuit.sTemp;
    const auto& pressure = circuit.sInPress;
    const auto& valves = circuit.sStatutEevCible;
    // R134a uses one curve for both the high and the low pressure; for another gas each side has
    // its own curve.
    const bool r134a = store.sModele_PAC_III.Gaz_C1 == Refrigerant::R134a;
    // With direct groundwater there is no closed loop, so the loop pressure does not apply. This
    // is the same source test as in hasGroundLoop.
    const bool closedLoop = store.sConfig_PAC_III.TypeCaptage != SourceType::DirectGroundwater;
    // In the row of the two source temperatures the first is written without a unit, since the
    // second carries it for both. The HP2 and BP2 rows depend on `twin`.
    return {
        {"GEO : Pression de Captage", onlyIf(closedLoop, bars(pressure.i16Pression_EauCaptage))},
        {"GEO : Debit de Captage", flowRate(circuit.sInAna.u16DebitCAP)},
        {"GEO : Température Captage-Puits S / E",
         both(tenths(temperature.i16TempAllCAP), degrees(temperature.i16TempRetCAP))},
        {"GEO : Pression / Température TDS (HP)",
         withSaturation(pressure.i16Pression_GazHP, r134a ? R134a : GroundSourceHigh)},
        {"GEO : Pression / Température TSH (BP)",
         withSaturation(pressure.i16Pression_GazBP, r134a ? R134a : GroundSourceLow)},
        {"GEO : Position des Détendeurs Evap / Spare",
         both(decimal(valves.u16PositionPulseEV), decimal(valves.u16PositionPulseSP))},
        separator(),
        {"GEO : Coef. Poly/T° HP cible",
         both(tenThousandths(valves.u16CoefPoly), decimal(valves.i16TempHPCible))},
        {"GEO : Temperature HP1", spacedDegrees(temperature.i16TempHP1)},
        {"GEO : Temperature HP2", onlyIf(twin, degrees(temperature.i16TempHP2))},
        {"GEO : Temperature BP1", degrees(temperature.i16TempBP1)},
        {"GEO : Temperature BP2", onlyIf(twin, degrees(temperature.i16TempBP2))},
        {"GEO : Temperature Sortie Condenseur", degrees(temperature.i16TempCOND)},
        separator(),
    };
}

// Shows the contacts as the board reports them, without inverting any. The rows for compressor 2
// and its starter do not depend on `twin`. Each circulator row joins three sources: the relay, the
// set-point held in the circuit and the speed from the analog inputs.
Lines contactLines(const S_CYCL_REG_FRI_PAC_GEO& circuit) {
    const auto& in = circuit.sInTor;
    const auto& out = circuit.sOutTor;
    return {
        {"GEO : Entrée TOR Puit", onOff(in.Puits)},
        {"GEO : Entrée TOR Pressotat HP", onOff(in.HP)},
        {"GEO : Entrée TOR Demarreur C1", onOff(in.DemarreurC1)},
        {"GEO : Entrée TOR Demarreur C2", onOff(in.DemarreurC2)},
        separator(),
        {"GEO : Sortie Circulateur Primaire / Puissance",
         circulatorOutput(out.REL_CirculateurPrimaire, circuit.u8ConsigneCirculateurPrimaire,
                          circuit.sInAna.u16VitesseCirculPRI)},
        {"GEO : Sortie Circulateur Captage / Puissance ",
         circulatorOutput(out.REL_CirculateurCaptage, circuit.u8ConsigneCirculateurCaptage,
                          circuit.sInAna.u16VitesseCirculCAP)},
        {"GEO : Sortie Relais V4V", onOff(out.REL_V4V)},
        {"GEO : Sortie Relais Pompe de Puit", onOff(out.REL_PompeDePuit)},
        {"GEO : Sortie Relais Compresseur 1", onOff(out.REL_Compresseur1)},
        {"GEO : Sortie Relais Compresseur 2", onOff(out.REL_Compresseur2)},
        {"GEO : Sortie Relais Spare 1 Freecooling", onOff(out.REL_Spare1)},
        {"GEO : Sortie Relais Spare 2 (NF)", onOff(out.REL_Spare2)},
        {"GEO : Sortie LED Defaut", onOff(out.LED_Defaut)},
        {"GEO : Sortie LED Verte", onOff(out.LED_Verte)},
        separator(),
    };
}

}  // namespace

Lines groundSourceLines(const PacValues& store) {
    const auto& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacGeo;
    // Any code other than One counts as two compressors.
    const bool twin = store.sModele_PAC_III.nbCompresseur != Compressors::One;
    return joined({machineLines(store, circuit),
                   compressorLines(circuit, store.cyclRegT1.sStatutTpsFonct, twin),
                   measureLines(store, circuit, twin), contactLines(circuit)});
}

}  // namespace kelvio::diagnostics
