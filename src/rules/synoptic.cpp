/*
 * Builds the circuit diagram of the heat pump: the name of a picture and the value boxes placed
 * over it. synopticOf asks layoutOf for the sheet, which picks a builder from the model code, and
 * the builder turns raw readings into text with the small formatters at the top. A builder lists
 * its boxes in full and gives an empty text to those that do not apply; synopticOf then removes
 * these. A part without a sensor shows a marker instead, so its box stays.
 */
#include "rules/synoptic.h"

#include "paccom/pac_values.h"
#include "rules/format.h"
#include "rules/model_names.h"
#include "rules/refrigerant.h"

// The places below are those of the parts in assets/svg/Synoptique.
namespace kelvio {
namespace {

// S_STATUT_FRIGO_TORIX.u8ModeComp: what the second stage does.
constexpr int secondStageAssists = 2;
constexpr int secondStageInSeries = 3;

// Must not be empty, or synopticOf would remove the box.
constexpr auto noSensor = "Na";

// For readings in whole degrees. Those in tenths go through temperature(); mixing the two is wrong
// by a factor of ten.
QString degrees(int value) {
    return decimal(value) + "°C";
}

QString temperature(int valueInTenths) {
    return tenths(valueInTenths) + "°C";
}

QString opening(int pulses) {
    return decimal(pulses) + "/500";
}

QString percent(int value) {
    return decimal(value) + "%";
}

QString relay(int state) {
    return state != 0 ? "On" : "Off";
}

// A set-point of 0 means that the pump is off.
QString circulator(int setPoint) {
    return setPoint != 0 ? "On/" + percent(setPoint) : "Off / 0%";
}

// `pressure` is in tenths of a bar, the unit that the curves take as well. A pressure of 0 on
// R410A reaches the constant of the low fit, -525.2, and shows as -52.5 degrees. `separator` can
// break the line after the slash.
QString saturated(int pressure, SaturationCurve curve, const char* separator = "") {
    return tenths(pressure) + "b/" + separator + temperature(convertPressionToTemperature(curve, pressure));
}

// Hides the box when the condition fails. `text` is an argument and so is built in either case:
// the condition cannot guard a reading that must not be touched.
QString onlyIf(bool condition, const QString& text) {
    return condition ? text : QString();
}

// Keeps the box but shows the marker, for a part that is drawn without a measurement.
QString measuredIf(bool condition, const QString& text) {
    return condition ? text : noSensor;
}

QString backupRelay(const PacValues& values) {
    return relay(values.cyclRegT1.sStatutPac.sOutTorReg.PW_Relec);
}

// Serves TELNOR and VESKO, the two models that layoutOf sends here. The flags below choose both
// the picture and the boxes, so a change to one of them must suit both.
Synoptic outdoorUnit(const PacValues& values) {
    const auto& unit = values.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sStatutMitsu;
    const auto& model = values.sModele_PAC_III;
    const bool split = model.u8ModelePAC == Model::Telnor;
    // The Suz series counts for a TELNOR only; a VESKO with that code is handled as one with
    // injection.
    const bool suz = split && model.SousTypePAC == OutdoorSeries::Suz;
    // An Unset series counts as injection too, since only Standard and a TELNOR's Suz are
    // excluded.
    const bool injection = !suz && model.SousTypePAC != OutdoorSeries::Standard;
    // True for any VESKO; a TELNOR needs R410A and a series other than Suz.
    const bool receiver = !split || (!suz && model.Gaz_C1 == Refrigerant::R410A);

    // T63HS is in whole degrees. The R32 curve takes it as it is, the R410A curve wants tenths: 40
    // degrees goes in as 40 or as 400. Any gas but R32 uses the R410A curve, and both give tenths
    // of a bar.
    const int pressure = model.Gaz_C1 == Refrigerant::R32
                             ? convertTemperatureToPression(PressureCurve::R32FromDegrees, unit.T63HS)
                             : convertTemperatureToPression(PressureCurve::R410AFromTenths, unit.T63HS * 10);
    // For a Suz unit this field is read as a state, where 1 is on; for the others it is a speed in
    // turns per minute.
    const QString firstFan = suz ? (unit.Vitesse_Ventilateur1 == 1 ? "V : ON" : "V : OFF")
                                 : "V1 : " + decimal(unit.Vitesse_Ventilateur1) + "tr/mn";

    // A TELNOR of the Suz series gives "Syn_Telnor_UE_R32_Ch", whatever its gas; with injection
    // and receiver the name is "Syn_Midro_UE_Ch". T_TH6 has two places, box 7 for a TELNOR and box
    // 9 for a VESKO, and the one not in use shows the marker.
    return {QString("Syn_%1_UE%2_Ch").arg(injection ? "Midro" : "Telnor", receiver ? "" : "_R32"),
            {
                {1, 30, 85, degrees(unit.Text / 10)},
                {2, 280, 132, measuredIf(!suz, degrees(unit.T_Refoulement))},
                {3, injection ? 150 : 160, 165, measuredIf(injection, degrees(unit.T_Aspiration))},
                {4, 280, 110, noSensor},
                {5, 145, 250, onlyIf(!suz, opening(unit.LEVA))},
                {6, 370, 250, onlyIf(receiver, opening(unit.LEVB))},
                {7, 115, 200, measuredIf(split && !suz, degrees(unit.T_TH6))},
                {8, 270, 190, measuredIf(!suz, degrees(unit.T63HS) + "\r\n" + tenths(pressure) + "b")},
                {9, 103, 185, measuredIf(!split, degrees(unit.T_TH6))},
                {10, 40, 235, firstFan},
                {11, 40, 250, onlyIf(!suz, "V2 : " + decimal(unit.Vitesse_Ventilateur2) + "tr/mn")},
                {12, 45, 115, noSensor},
                {13, 217, 120, decimal(suz ? unit.Freq_Cible : unit.Freq_Compresseur) + "Hz"},
                {14, 320, 237, onlyIf(injection, opening(unit.LEVC))},
            }};
}

Synoptic indoorUnit(const PacValues& values) {
    const auto& circuit = values.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro;
    const auto& unit = circuit.sStatutMitsu;
    const auto& water = values.cyclRegT1.sStatutPrimaire;
    const auto& model = values.sModele_PAC_III;
    const bool split = model.u8ModelePAC == Model::Telnor;
    const bool r32 = model.Gaz_C1 == Refrigerant::R32;

    // A TELNOR has its own probe here, in tenths, which a Suz unit leaves unmeasured. A VESKO
    // takes the reading of the outdoor unit in whole degrees, from a field that depends on the
    // gas.
    const QString liquid =
        split ? measuredIf(model.SousTypePAC != OutdoorSeries::Suz, temperature(circuit.sInAna.i16Temp_S1))
              : degrees(r32 ? unit.T_Liquide2 : unit.T_TH6);

    // Box 7 shows T_Liquide2 for a VESKO without R32. With R32 that reading is already in box 6,
    // so box 7 gets the marker.
    return {split ? "Syn_KIRO_UI_App_Ch" : "Syn_VESKO_UI_App_Ch",
            {
                {1, 320, 95, backupRelay(values)},
                {2, 310, 155, temperature(water.i16TeauDepart)},
                {3, 310, 175, temperature(water.i16TeauRetour)},
                {4, 260, 95, circulator(water.u8ConsigneCirculateur)},
                {5, 265, 235, decimal(water.u16DebitPrimaire) + " l/h"},
                {6, 150, 185, liquid},
                {7, 265, 162, onlyIf(!split, measuredIf(!r32, degrees(unit.T_Liquide2)))},
                {8, 150, 100, onlyIf(!split, "(Unité extérieure)")},
            }};
}

// The valve is tested first, so its picture wins over any stage mode. A mode other than 2 or 3
// falls back to "Syn_TRX_SimEt_Ch". Both sheets start from this name and add "_P1" or "_P2", which
// keeps them in the same state.
QString cascadePicture(const S_CYCL_REG_FRI_PAC_TORIX& circuit) {
    if (circuit.sOutTor.V4V_R410 == 1) return "Syn_TRX_Fr";
    if (circuit.sStatutFrigo.u8ModeComp == secondStageAssists) return "Syn_TRX_SemEt_Ch";
    if (circuit.sStatutFrigo.u8ModeComp == secondStageInSeries) return "Syn_TRX_DouEt_Ch";
    return "Syn_TRX_SimEt_Ch";
}

// The three pressures here are all converted on the R410A curve. Box 6 puts the target in brackets
// after the measured value.
Synoptic firstStage(const PacValues& values) {
    const auto& circuit = values.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix;
    const auto& fan = circuit.sRetourFan;
    const auto& status = circuit.sStatutFrigo;
    const auto& probes = circuit.sInTemp;
    const auto& pressures = circuit.sInPress;
    using enum SaturationCurve;

    return {
        cascadePicture(circuit) + "_P1",
        {
            {1, 65, 220, percent(fan.u16InVitesseVentilateur1)},
            {2, 125, 215, temperature(fan.i16TempTEVIN)},
            {3, 52, 100, temperature(fan.i16TempTEVOUT)},
            {4, 160, 125, opening(fan.u16PositionPulseEEV410BP)},
            {5, 185, 192, relay(fan.sOutTorFan.evapEV3)},
            {6, 382, 70,
             temperature(probes.i16Temp_Frigo_TSH410) + " (" + temperature(status.i16TempHP410Cible) + ")"},
            {7, 435, 120, relay(circuit.sOutTor.Electrovanne_HP410)},
            {8, 420, 185, saturated(pressures.i16InPressionHPINT, R410A)},
            {9, 380, 170, saturated(pressures.i16InPressionBP410, R410A, "\r\n")},
            {10, 380, 88, saturated(pressures.i16InPressionHP410, R410A)},
            {11, 385, 210, temperature(probes.i16Temp_Frigo_TSC410_B)},
            {12, 310, 120,
             "P." + decimal(status.PalierComp410) + "\r\nF." + decimal(status.u8FreqComp410) + "Hz"},
            {13, 33, 72, temperature(fan.i16Text)},
        }};
}

// Joins two circuits: HPINT is converted on the R410A curve, HP134 and BP134 on the R134a curve.
// HPINT and TSC410_B appear on the first sheet too.
Synoptic secondStage(const PacValues& values) {
    const auto& circuit = values.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix;
    const auto& probes = circuit.sInTemp;
    const auto& pressures = circuit.sInPress;
    const auto& water = values.cyclRegT1.sStatutPrimaire;
    // Begins with a line break, to stand under the measured value that it follows.
    const QString target = "\r\n(" + temperature(circuit.sStatutFrigo.i16TempHP134Cible) + ")";
    using enum SaturationCurve;

    return {cascadePicture(circuit) + "_P2",
            {
                {1, 30, 190, temperature(probes.i16Temp_Frigo_TSC410_B)},
                {2, 62, 115, saturated(pressures.i16InPressionHPINT, R410A)},
                {3, 255, 117, temperature(probes.i16Temp_Frigo_TSC410_A)},
                {4, 147, 115, opening(circuit.sStatutEev.u16PositionPulseEEV410)},
                {5, 190, 180, opening(circuit.sStatutEev.u16PositionPulseEEV134)},
                {6, 155, 170, temperature(probes.i16Temp_Frigo_TEV134)},
                {7, 262, 208, temperature(probes.i16Temp_Frigo_TSH134) + target},
                {8, 225, 197, saturated(pressures.i16InPressionHP134, R134a)},
                {9, 140, 197, saturated(pressures.i16InPressionBP134, R134a)},
                {10, 403, 170, temperature(water.i16TeauDepart)},
                {11, 403, 120, temperature(water.i16TeauRetour)},
                {12, 335, 195, circulator(water.u8ConsigneCirculateur)},
                {13, 337, 100, decimal(water.u16DebitPrimaire) + " l/h"},
                {14, 397, 195, backupRelay(values)},
            }};
}

Synoptic groundSource(const PacValues& values) {
    const auto& circuit = values.cyclFrigo.sCyclRegFriPac.sRegFriPacGeo;
    const auto& probes = circuit.sTemp;
    const auto& model = values.sModele_PAC_III;
    // Any code other than One counts as two compressors.
    const bool twin = model.nbCompresseur != Compressors::One;
    const bool heater = values.sOption_PAC_III.TypeAppoint == BackupType::Electric;
    // A unit that is not reversible ignores the valve relay. Otherwise 1 selects "Rev_Ch" and any
    // other state "Rev_Fr".
    const char* mode = model.bReversible == 0 ? "ChSeul" : circuit.sOutTor.REL_V4V == 1 ? "Rev_Ch" : "Rev_Fr";

    // The usual refrigerant needs a different curve for each side of the circuit, so the caller
    // names it. R134a has one curve, which replaces either.
    const auto gauge = [&](int pressure, SaturationCurve usual) {
        return saturated(pressure, model.Gaz_C1 == Refrigerant::R134a ? SaturationCurve::R134a : usual,
                         "\r\n");
    };
    // The target is in whole degrees while the probes beside it are in tenths, hence the two
    // formatters.
    const QString target = " \r\n(" + degrees(circuit.sStatutEevCible.i16TempHPCible) + ")";

    // Two compressors, an electric heater and the relay at 1 on a reversible unit give
    // "Syn_Geo_Ca_Bi_App_Rev_Ch"; one compressor, no heater and not reversible give
    // "Syn_Geo_Ca_Mo_ChSeul". With one compressor boxes 4, 11 and 19 are empty, and without the
    // heater so is box 20.
    return {QString("Syn_Geo_Ca_%1%2_%3").arg(twin ? "Bi" : "Mo", heater ? "_App" : "", mode),
            {
                {1, 30, 85, temperature(values.cyclFrigo.sCycFriCommun.i16Text)},
                {2, 52, 185, temperature(probes.i16TempAllCAP)},
                {3, 52, 165, temperature(probes.i16TempRetCAP)},
                {4, 155, 190, onlyIf(twin, temperature(probes.i16TempBP2))},
                {5, 263, 225, temperature(probes.i16TempCOND)},
                {6, 422, 165, temperature(probes.i16TempAllPRI)},
                {7, 422, 185, temperature(probes.i16TempRetPRI)},
                {8, 295, 90, gauge(circuit.sInPress.i16Pression_GazHP, SaturationCurve::GroundSourceHigh)},
                {9, 135, 90, gauge(circuit.sInPress.i16Pression_GazBP, SaturationCurve::GroundSourceLow)},
                {10, 275, 155, temperature(probes.i16TempHP1) + target},
                {11, 275, 190, onlyIf(twin, temperature(probes.i16TempHP2) + target)},
                {12, 155, 155, temperature(probes.i16TempBP1)},
                {13, 50, 250, decimal(circuit.sInAna.u16DebitCAP) + "l/h"},
                {14, 60, 105, percent(circuit.u8ConsigneCirculateurCaptage)},
                {15, 382, 105, percent(circuit.u8ConsigneCirculateurPrimaire)},
                {16, 372, 250, decimal(circuit.sInAna.u16DebitPRI) + "l/h"},
                {17, 216, 247, opening(circuit.sStatutEevCible.u16PositionPulseEV)},
                {18, 223, 143, relay(circuit.sOutTor.REL_Compresseur1)},
                {19, 223, 180, onlyIf(twin, relay(circuit.sOutTor.REL_Compresseur2))},
                {20, 432, 105, onlyIf(heater, backupRelay(values))},
            }};
}

// Ground source has a single layout and ignores `first`. The default takes TORIX, SOLVARA and any
// unknown code, so a new model shows the two-stage sheets until it gets a case.
Synoptic layoutOf(const PacValues& values, bool first) {
    switch (values.sModele_PAC_III.u8ModelePAC) {
        case Model::Telnor:
        case Model::Vesko: return first ? outdoorUnit(values) : indoorUnit(values);
        case Model::GroundSource: return groundSource(values);
        default: return first ? firstStage(values) : secondStage(values);
    }
}

}  // namespace

// Has to agree with layoutOf: for ground source a second sheet would repeat the first.
bool hasSecondSheet(const PacValues& values) {
    return values.sModele_PAC_III.u8ModelePAC != Model::GroundSource;
}

Synoptic synopticOf(const PacValues& values, SynopticSheet sheet) {
    Synoptic synoptic = layoutOf(values, sheet == SynopticSheet::First);
    // The boxes that remain keep their numbers, so these may have gaps and are not indexes into
    // the list.
    std::erase_if(synoptic.boxes, [](const ValueBox& box) { return box.text.isEmpty(); });
    return synoptic;
}

}  // namespace kelvio
