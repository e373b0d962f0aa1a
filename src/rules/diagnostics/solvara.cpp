/*
 * Lists the data of a Solvara unit as seven sections: identity, compressor drive, refrigeration
 * status, analog inputs and outputs, relays and contacts. variablesSolvara picks the identity by
 * unit number and takes the other six from the single Solvara circuit in the store, handing each
 * builder just the structure it needs. The builders keep no state and apply no plausibility test,
 * so a reading appears as it was stored, after scaling. The scale of a field is set by the
 * formatter chosen for it, which makes that choice the thing to check when a field is added or
 * changed.
 */
#include "paccom/pac_values.h"
#include "rules/diagnostics/refrigeration.h"
#include "rules/diagnostics/wording.h"
#include "rules/model_names.h"

namespace kelvio::diagnostics {
namespace {

// Takes whole hertz, unlike amperes and volts below, which take tenths.
QString hertz(int value) {
    return decimal(value) + " Hz";
}

// Expects tenths of an ampere: a stored 52 stands for 5.2 A.
QString amperes(int value) {
    return tenths(value) + " A";
}

// Expects tenths of a volt, so 2300 stands for 230 V. The outdoor unit and Torix rows print whole
// volts instead, so the helpers can't be swapped.
QString volts(int value) {
    return tenths(value) + " V";
}

Lines identityLines(const S_SOLVARA_CONFIG& unit) {
    // The first entry has a label and no value, which makes it the heading of the section; the
    // other builders open in the same way. Reversibility, the number of compressors and the
    // refrigerant are constants here, not readings, so they stay the same whichever unit is
    // chosen. The serial number and the Moltek model go through shownText rather than being used
    // as raw text.
    return {
        {"SOLVARA"},
        {"SOLVARA : numéro série UE", shownText(unit.sModeleUE.auc8Serial_Number_UE)},
        {"SOLVARA : modèle UE", solvaraUnitName(unit.sModeleUE)},
        {"SOLVARA : réversibilité UE", "On"},
        {"SOLVARA : nombre compresseurs UE", "1"},
        {"SOLVARA : fluide UE", solvaraRefrigerant},
        {"SOLVARA : modèle Moltek", shownText(unit.Moltek_Model)},
        {"SOLVARA : verification EEPROM", onOff(unit.bEepromVerifiedFlag)},
        {"SOLVARA : version DSP", decimal(unit.u16VersionDSP)},
        {"SOLVARA : version DSP test", decimal(unit.u16VersionTestDSP)},
        {"SOLVARA : version EEPROM", decimal(unit.u16VersionEeprom)},
        {"SOLVARA : version hardware", decimal(unit.u16VersionHardware)},
    };
}

// Flags come first, then measures. The two speeds are in whole hertz, one reported as the running
// speed and the other detected from the current frequency, so they can be compared directly.
// Currents, voltages and temperatures are all in tenths.
Lines driveLines(const S_SOLVARA_DRIVE_STATUS_INFORMATION& drive) {
    return {
        {"STATUT MOLTEK"},
        {"MOLTEK : DSP reset", onOff(drive.bDSP_ChipReset)},
        {"MOLTEK : défaut drivers", onOff(drive.bDriveFault)},
        {"MOLTEK : démarrage compresseur", onOff(drive.bCompressorStartup)},
        {"MOLTEK : redémarrage compresseur", onOff(drive.bCompressorRestartup)},
        {"MOLTEK : compresseur", onOff(drive.bCompressorRunning)},
        {"MOLTEK : vitesse compresseur stable", onOff(drive.bCompressorSpeedStable)},
        {"MOLTEK : augmentation vitesse compresseur", onOff(drive.bCompressorSpeedIncreasing)},
        {"MOLTEK : diminution vitesse compresseur", onOff(drive.bCompressorSpeedDecreasing)},
        {"MOLTEK : protection de limite de vitesse basse", onOff(drive.bCompressorSpeedDroopProtection)},
        {"MOLTEK : protection de limite de vitesse haute", onOff(drive.bCompressorSpeedLimitProtection)},
        {"MOLTEK : PFC", onOff(drive.bPFC_ON_OFF)},
        {"MOLTEK : vitesse compresseur", hertz(drive.u16CompressorRunningSpeed)},
        {"MOLTEK : courant de phase du compresseur", amperes(drive.u16CompressorPhaseCurrent)},
        {"MOLTEK : courant entrée AC", amperes(drive.u16AC_InputCurrent)},
        {"MOLTEK : tension entrée AC", volts(drive.u16AC_InputVoltage)},
        {"MOLTEK : tension DC", volts(drive.u16DC_Voltage)},
        {"MOLTEK : température IPM", spacedDegrees(drive.u16IPM_Temperature)},
        {"MOLTEK : température PFC", spacedDegrees(drive.u16PFC_Temperature)},
        {"MOLTEK : courant U compresseur", amperes(drive.u16CompressorU_PhaseCurrent)},
        {"MOLTEK : courant V compresseur", amperes(drive.u16CompressorV_PhaseCurrent)},
        {"MOLTEK : courant W compresseur", amperes(drive.u16CompressorW_PhaseCurrent)},
        {"MOLTEK : vitesse mesurée par la fréquence du courant",
         hertz(drive.u16DetectedSpeedByCurrentFrequency)},
        {"MOLTEK : température DLT", spacedDegrees(drive.u16DLT_Temperature)},
    };
}

// Limits and targets rather than measurements. The frequency bounds are single bytes in whole
// hertz, the two modes are bare codes, and the temperatures and the pressure limit are in tenths.
// Targets for both compressors are listed, whatever the identity section says of their number.
Lines statusLines(const S_SOLVARA_STATUT_FRIGO& status) {
    return {
        {"STATUT FRIGO"},
        {"FRIGO : Fmin", hertz(status.u8Fmin)},
        {"FRIGO : Fmax", hertz(status.u8Fmax)},
        {"FRIGO : mode val", decimal(status.u8Modeval)},
        {"FRIGO : mode compresseur", decimal(status.u8Mode_Comp)},
        {"FRIGO : température HP cible compresseur 1", spacedDegrees(status.i16Temp_Comp1_Cible)},
        {"FRIGO : température HP cible compresseur 2", spacedDegrees(status.i16Temp_Comp2_Cible)},
        {"FRIGO : température de condensation max vs evap", spacedDegrees(status.i16MaxCondensingTempVSEvap)},
        {"FRIGO : température de condensation min vs evap", spacedDegrees(status.i16MinCondensingTempVSEvap)},
        {"FRIGO : pression HP max vs vitesse compresseur", bars(status.i16MaxPressureHP_VS_RPM)},
    };
}

// Temperatures, pressures and humidity are signed and in tenths, so a stored 455 means 45.5 %
// humidity or 45.5 °C depending on the row. The two flow rates are the exception: they are whole
// litres per hour and must not go through tenths. The evaporator in and out rows read the
// departure and return temperatures of the "Capteur" circuit, whose pressure and flow follow them.
Lines analogInputLines(const S_SOLVARA_IN_ANA& in) {
    return {
        {"IN ANALOGIQUES"},
        {"IN ANA : température départ primaire", spacedDegrees(in.i16Temp_DepartPrimaire)},
        {"IN ANA : température retour primaire", spacedDegrees(in.i16Temp_RetourPrimaire)},
        {"IN ANA : pression primaire", bars(in.i16Press_EauChauffage)},
        {"IN ANA : débit primaire", flowRate(in.u16DebitPrimaire)},
        {"IN ANA : température extérieure", spacedDegrees(in.i16Temp_Exterieur)},
        {"IN ANA : température in evap", spacedDegrees(in.i16Temp_DepartCapteur)},
        {"IN ANA : température out evap", spacedDegrees(in.i16Temp_RetourCapteur)},
        {"IN ANA : pression capteur", bars(in.i16Press_EauCapteur)},
        {"IN ANA : débit capteur", flowRate(in.u16DebitCapteur)},
        {"IN ANA : température liquide", spacedDegrees(in.i16Temp_Liquide)},
        {"IN ANA : température BP1", spacedDegrees(in.i16Temp_BP1)},
        {"IN ANA : pression BP1", bars(in.i16Press_BP1)},
        {"IN ANA : température HP1", spacedDegrees(in.i16Temp_HP1)},
        {"IN ANA : pression HP1", bars(in.i16Press_HP1)},
        {"IN ANA : température BP2", spacedDegrees(in.i16Temp_BP2)},
        {"IN ANA : pression BP2", bars(in.i16Press_BP2)},
        {"IN ANA : température HP2", spacedDegrees(in.i16Temp_HP2)},
        {"IN ANA : pression HP2", bars(in.i16Press_HP2)},
        {"IN ANA : température spare", spacedDegrees(in.i16Temp_Spare)},
        {"IN ANA : pression spare", bars(in.i16Press_Spare)},
        {"IN ANA : hygrométrie", tenths(in.i16Hygrometrie) + " %"},
    };
}

// Set points and valve positions are printed as raw numbers without a unit. The circulator value
// therefore has no percent sign here, unlike the one built in primary.cpp.
Lines analogOutputLines(const S_SOLVARA_OUT_ANA& out) {
    return {
        {"OUT ANALOGIQUES"},
        {"OUT ANALOGIQUES : consigne circulateur primaire", decimal(out.u8ConsigneCirculateurPrimaire)},
        {"OUT ANALOGIQUES : consigne ventilateur", decimal(out.u8ConsigneVentilateur)},
        {"OUT ANALOGIQUES : position détendeur 1", decimal(out.u16PositionDetendeur1)},
        {"OUT ANALOGIQUES : position détendeur 2", decimal(out.u16PositionDetendeur2)},
        {"OUT ANALOGIQUES : position détendeur 3", decimal(out.u16PositionDetendeur3)},
        {"OUT ANALOGIQUES : position détendeur 4", decimal(out.u16PositionDetendeur4)},
    };
}

// Output states only. A compressor shown as On here reflects the relay field, while the running
// flag in driveLines comes from the drive's own status, so the two rows have separate sources.
Lines relayLines(const S_SOLVARA_OUT_TOR& out) {
    return {
        {"OUT TOR"},
        {"OUT TOR : appoint 1", onOff(out.Appoint1)},
        {"OUT TOR : appoint 2", onOff(out.Appoint2)},
        {"OUT TOR : appoint 3", onOff(out.Appoint3)},
        {"OUT TOR : compresseur 1", onOff(out.Compresseur1)},
        {"OUT TOR : compresseur 2", onOff(out.Compresseur2)},
        {"OUT TOR : contact puit", onOff(out.ContactPuit)},
        {"OUT TOR : electrovanne mode froid", onOff(out.ElectrovanneFroid)},
        {"OUT TOR : résistance de carter", onOff(out.ResistanceCarter)},
        {"OUT TOR : résistance de vase", onOff(out.ResistanceVase)},
        {"OUT TOR : spare 1", onOff(out.Spare1)},
        {"OUT TOR : spare 2", onOff(out.Spare2)},
        {"OUT TOR : V4V", onOff(out.V4V)},
        {"OUT TOR : ventilateur driver moltek", onOff(out.Ventilateur)},
    };
}

// Switch 1 runs the unit on its own; otherwise the other three give its address.
QString switchMeaning(const S_SOLVARA_IN_TOR& in) {
    // Once switch 1 is on, switch 2 changes role and selects cooling (on) or heating (off), and
    // switches 3 and 4 have no effect on the text.
    if (in.InSW1) return in.InSW2 ? "Secours (Froid : consigne)" : "Secours (Chaud : consigne)";
    // Switch 2 is the highest bit and switch 4 the lowest. With switches 2 and 4 on and 3 off, the
    // sum is 4 + 0 + 1, address 5; the range is 0 to 7.
    return "Normal (adresse " + decimal(4 * in.InSW2 + 2 * in.InSW3 + in.InSW4) + ")";
}

// The last row interprets the four switch rows above it. It gets the same structure, so the raw
// positions and their meaning come from one reading and can't disagree.
Lines contactLines(const S_SOLVARA_IN_TOR& in) {
    return {
        {"IN TOR"},
        {"IN TOR : débitstat puit", onOff(in.InDebitPuit)},
        {"IN TOR : défaut appoint 1", onOff(in.InDefautAppoint1)},
        {"IN TOR : défaut appoint 2", onOff(in.InDefautAppoint2)},
        {"IN TOR : défaut appoint 3", onOff(in.InDefautAppoint3)},
        {"IN TOR : défaut démarreur progressif 1", onOff(in.InDefautDemarreur1)},
        {"IN TOR : défaut démarreur progressif 2", onOff(in.InDefautDemarreur2)},
        {"IN TOR : klixon compresseur", onOff(in.InKlixonCompresseur)},
        {"IN TOR : pressostat HP1", onOff(in.InPressostatHP1)},
        {"IN TOR : pressostat HP2", onOff(in.InPressostatHP2)},
        {"IN TOR : switch 1", onOff(in.InSW1)},
        {"IN TOR : switch 2", onOff(in.InSW2)},
        {"IN TOR : switch 3", onOff(in.InSW3)},
        {"IN TOR : switch 4", onOff(in.InSW4)},
        {"CONFIGURATION SWITCHS :", switchMeaning(in)},
    };
}

}  // namespace

// The controller reports a single set of measures, so only the identity follows the chosen unit.
Lines variablesSolvara(const PacValues& store, int outdoorUnit) {
    // One circuit serves every outdoor unit, so choosing another unit leaves these measures as
    // they are.
    const auto& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacSolvara;
    // outdoorUnit is a zero-based index into the configurations. It isn't clamped here, so the
    // caller must pass the number of an existing entry. The order of the sections in this list is
    // the order of the rows in the result.
    return joined({identityLines(store.sConfigSolvara.at(outdoorUnit)),
                   driveLines(circuit.sMoltek.sDriveStatus), statusLines(circuit.sStatutFrigo),
                   analogInputLines(circuit.sInAna), analogOutputLines(circuit.sOutAna),
                   relayLines(circuit.sOutTor), contactLines(circuit.sInTor)});
}

}  // namespace kelvio::diagnostics
