/*
 * Builds the rows of a Torix unit, grouped by board: power, refrigerant and fan. torixLines takes
 * the Torix circuit once and hands it to the three builders, together with the running times and
 * the defrost count, which are kept elsewhere in the store. The unit has two compressors on
 * separate refrigerant circuits: compressor 1 goes with the fields marked 410 and compressor 2
 * with those marked 134. Much of the care needed here lies in keeping each reading paired with the
 * right circuit.
 */
#include "paccom/pac_values.h"
#include "rules/diagnostics/refrigeration.h"
#include "rules/diagnostics/wording.h"

namespace kelvio::diagnostics {
namespace {

// Both values are whole units, so 230 and 8 give "230 V / 8 A". The same helper serves the AC and
// the DC supply.
QString supply(int volts, int amperes) {
    return both(decimal(volts) + " V", decimal(amperes) + " A");
}

Lines powerBoardLines(const S_CYCL_REG_FRI_PAC_TORIX& circuit, const S_STATUT_TPS_FONCT& times) {
    const auto& status = circuit.sStatutFrigo;
    // Compressor 1 has a stage and a frequency, whereas compressor 2 is known only as on or off,
    // hence the different shape of the two status rows. Running times are stored in seconds and
    // rounded to the nearest hour by hours.
    return {
        {"PW : Statut Compresseur 1",
         both(decimal(status.PalierComp410), decimal(status.u8FreqComp410) + " Hz")},
        {"PW : Tps de Fonct. Compresseur 1", hours(times.u32TpsCompresseur1) + " H"},
        {"PW : Nombre de cycle Compresseur 1", decimal(times.u32NbCycleCompresseur1)},
        {"PW : Statut Compresseur 2", onOff(status.OffonComp134)},
        {"PW : Tps de Fonct. Compresseur 2", hours(times.u32TpsCompresseur2) + " H"},
        {"PW : Nombre de cycle Compresseur 2", decimal(times.u32NbCycleCompresseur2)},
        {"PW : Alimentation AC", supply(circuit.sInfoUI.u16UAlimAC, circuit.sInfoUI.u16IAlimAC)},
        {"PW : Alimentation DC", supply(circuit.sInfoUI.u16UAlimDC, circuit.sInfoUI.u16IAlimDC)},
        separator(),
    };
}

// The defrost count is a parameter because it lies in the common block, outside the circuit passed
// here.
Lines refrigerantBoardLines(const S_CYCL_REG_FRI_PAC_TORIX& circuit, int defrosts) {
    using enum SaturationCurve;
    const auto& status = circuit.sStatutFrigo;
    const auto& temperature = circuit.sInTemp;
    const auto& pressure = circuit.sInPress;
    const auto& out = circuit.sOutTor;
    // Each pressure is shown with its saturation temperature, so the curve must match the
    // refrigerant: R410A for the 410 and INT pressures, R134a for the 134 ones. A wrong curve
    // would still print a plausible temperature. Targets and measured temperatures are both in
    // tenths; they differ only in the space before the unit. The mode row nests both to join four
    // numbers: 1, 2, 90 and 20 read "1 / 2 / 90 / 20".
    return {
        {"FRIGO : Demande Compresseur 1", decimal(circuit.sDemandePw.PalierCompresseur1)},
        {"FRIGO : Demande Compresseur 2", onOff(circuit.sDemandePw.bCompresseur2)},
        {"FRIGO : Objectif température refoulement 410", spacedDegrees(status.i16TempHP410Cible)},
        {"FRIGO : T° TDS_410", degrees(temperature.i16Temp_Frigo_TSH410)},
        {"FRIGO : T° TSC_410_A", degrees(temperature.i16Temp_Frigo_TSC410_A)},
        {"FRIGO : TSC_410_B", degrees(temperature.i16Temp_Frigo_TSC410_B)},
        {"FRIGO : Objectif température refoulement 134", spacedDegrees(status.i16TempHP134Cible)},
        {"FRIGO : T° TDS_134", degrees(temperature.i16Temp_Frigo_TSH134)},
        {"FRIGO : T° TEV_134", degrees(temperature.i16Temp_Frigo_TEV134)},
        {"FRIGO : T° T_IGBT", degrees(temperature.i16Temp_Frigo_TIGBT)},
        {"FRIGO : Pression HP 410 / T°", withSaturation(pressure.i16InPressionHP410, R410A)},
        {"FRIGO : Pression BP 410 / T°", withSaturation(pressure.i16InPressionBP410, R410A)},
        {"FRIGO : Pression HP INT 410 / T°", withSaturation(pressure.i16InPressionHPINT, R410A)},
        {"FRIGO : Pression BP 134 / T°", withSaturation(pressure.i16InPressionBP134, R134a)},
        {"FRIGO : Pression HP 134 / T°", withSaturation(pressure.i16InPressionHP134, R134a)},
        {"FRIGO : Pressostat HP 410", onOff(circuit.sInTor.Pressostat_HP410)},
        {"FRIGO : Pressostat HP 134", onOff(circuit.sInTor.Pressostat_HP134)},
        {"FRIGO : Sortie TOR : V4V R410", onOff(out.V4V_R410)},
        {"FRIGO : Nombre de dégivrage", decimal(defrosts)},
        {"FRIGO : Détendeur intermédiaire R410", decimal(circuit.sStatutEev.u16PositionPulseEEV410)},
        {"FRIGO : Détendeur R134", decimal(circuit.sStatutEev.u16PositionPulseEEV134)},
        {"FRIGO : Sortie TOR : Electrovanne HP 410", onOff(out.Electrovanne_HP410)},
        {"FRIGO : Sortie TOR : Ventilateur PW", onOff(out.Ventilateur_PW)},
        {"FRIGO : Sortie TOR : Frigo Spare", onOff(out.Compresseur2)},
        {"FRIGO : ModeComp / ModeVal / Fmax / Fmin",
         both(both(decimal(status.u8ModeComp), decimal(status.u8Modeval)),
              both(decimal(status.u8Fmax), decimal(status.u8Fmin)))},
        separator(),
        separator(),
    };
}

Lines fanBoardLines(const S_CYCL_REG_FRI_PAC_TORIX& circuit) {
    // The rows mix three sources: what the fan board reports back, the speed asked of it, and the
    // defrost flag from the refrigeration status. A requested speed can therefore be compared with
    // the measured ones further down.
    const auto& fan = circuit.sRetourFan;
    const auto& out = fan.sOutTorFan;
    // A set point of 0 is worded "Off" instead of "0%"; 60 gives "60%". This is the request, not
    // the measured speed.
    const int setPoint = circuit.sDemandeFan.sConsigneFan.Ventilateur1;
    return {
        {"FAN : Sortie TOR : Ventilateur UE", onOff(out.evapEV1)},
        {"FAN : Sortie TOR : Electrovanne UE", onOff(out.evapEV2)},
        {"FAN : Sortie TOR : Evap EV3", onOff(out.evapEV3)},
        {"FAN : Sortie TOR : Evap EV4", onOff(out.evapEV4)},
        {"FAN : Sortie TOR : Evap EV5", onOff(out.evapEV5)},
        {"FAN : Sortie ANA : Vitesse Ventilateur", setPoint == 0 ? "Off" : decimal(setPoint) + "%"},
        {"FAN : Sortie TOR : LED Defaut", onOff(out.LED_Defaut)},
        {"FAN : Détendeur UE 410", decimal(fan.u16PositionPulseEEV410BP)},
        {"FAN : T° Evaporateur TEV IN", degrees(fan.i16TempTEVIN)},
        {"FAN : T° Evaporateur TEV OUT", degrees(fan.i16TempTEVOUT)},
        {"FAN : Vitesse Ventilateur Evaporateur N 1", decimal(fan.u16InVitesseVentilateur1)},
        {"FAN : Vitesse Ventilateur Evaporateur N 2", decimal(fan.u16InVitesseVentilateur2)},
        {"FAN : Degivrage en cours", ouiNon(circuit.sStatutFrigo.bDegivrageEnCours)},
    };
}

}  // namespace

Lines torixLines(const PacValues& store) {
    const auto& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix;
    // The running times come from the regulation block and the defrost count from the common
    // block, the same fields the outdoor unit rows use.
    return joined({powerBoardLines(circuit, store.cyclRegT1.sStatutTpsFonct),
                   refrigerantBoardLines(circuit, store.cyclFrigo.sCycFriCommun.u16NbDegivrage),
                   fanBoardLines(circuit)});
}

}  // namespace kelvio::diagnostics
