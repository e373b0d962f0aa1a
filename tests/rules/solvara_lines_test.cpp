/*
 * Checks the text rows shown for a SOLVARA unit by filling the raw structures with known numbers
 * and comparing the result as label|value strings. The fixture's constructor writes into the base
 * fixture's store through three references, so the tests share one starting state. One test pins
 * the whole list; the other two change single fields and name the rows that must move, by row
 * number. Those numbers count from 1 in the full list, headings included, so inserting a row there
 * shifts the numbers used after it.
 */
#include "rules/refrigeration_fixture.h"

namespace kelvio {
namespace {

class SolvaraLines : public RefrigerationLines {
protected:
    // The references declared below are bound by their default initialisers before this body runs,
    // so each assignment lands in store itself. Assigning a whole braced struct also resets the
    // members it leaves out, which is why the drive flags read Off in the full list without being
    // named here.
    SolvaraLines() {
        model.u8ModelePAC = 21;
        // Must match the index used by the unit reference below; with another index the identity
        // rows come from an entry this constructor does not fill.
        outdoorUnit = 2;
        // The model row is joined from several fields: u7PwUE 12 gives 12 KW, bTriphaseUE 1 gives
        // 3~ and the unnamed u8TypeUE gives HT. The Moltek name starts with a space that its row
        // drops. The four versions differ so that a mix-up shows: hardware comes before EEPROM
        // here but after it in the rows.
        unit = {
            .sModeleUE = {.auc8Serial_Number_UE = str2Uint8<12>("UE2600317"), .u7PwUE = 12, .bTriphaseUE = 1},
            .u16VersionDSP = 101,
            .u16VersionTestDSP = 102,
            .u16VersionHardware = 103,
            .u16VersionEeprom = 104,
            .Moltek_Model = str2Uint8<12>(" MK-12T")};
        // Speeds are whole Hz, while currents, voltages and temperatures are in tenths: 2305 reads
        // 230.5 V. u16PFC_Temperature must be a signed type in spite of its prefix, since braces
        // reject a negative constant for an unsigned member; its row reads -2.8 °C.
        drive = {.u16CompressorRunningSpeed = 46,
                 .u16CompressorPhaseCurrent = 123,
                 .u16AC_InputCurrent = 84,
                 .u16AC_InputVoltage = 2305,
                 .u16DC_Voltage = 3806,
                 .u16IPM_Temperature = 517,
                 .u16PFC_Temperature = -28,
                 .u16CompressorU_PhaseCurrent = 119,
                 .u16CompressorV_PhaseCurrent = 120,
                 .u16CompressorW_PhaseCurrent = 121,
                 .u16DetectedSpeedByCurrentFrequency = 45,
                 .u16DLT_Temperature = 782};
        // Designated initialisers must follow declaration order, so compressor 2 is set before
        // compressor 1; 702 and 701 tie each value to its own row.
        circuit.sStatutFrigo = {.u8Fmin = 20,
                                .u8Fmax = 110,
                                .u8Modeval = 3,
                                .u8Mode_Comp = 4,
                                .i16Temp_Comp2_Cible = 702,
                                .i16Temp_Comp1_Cible = 701,
                                .i16MaxPressureHP_VS_RPM = 285,
                                .i16MinCondensingTempVSEvap = 250,
                                .i16MaxCondensingTempVSEvap = 680};
        // In wire order: flows and speeds, humidity, pressures, temperatures.
        circuit.sInAna = {{},  1801, 2402, 63,  64, 805, 36,  37,  218, 219, 20,  21,  22,
                          453, 404,  15,   -16, 47, 48,  739, 740, 61,  382, 193, 194, 195};
        // Filled by position, like sInAna above: the leading {} leaves the first member empty and
        // the numbers follow declaration order, so reordering the members would put values under
        // the wrong labels.
        circuit.sOutAna = {{}, 65, 55, 201, 202, 203, 204};
    }

    S_SOLVARA_CONFIG& unit = store.sConfigSolvara[2];
    S_CYCL_REG_FRI_PAC_SOLVARA& circuit = store.cyclFrigo.sCyclRegFriPac.sRegFriPacSolvara;
    // Members are initialised in declaration order and this one is reached through circuit, so it
    // must stay below it.
    S_SOLVARA_DRIVE_STATUS_INFORMATION& drive = circuit.sMoltek.sDriveStatus;
};

TEST_F(SolvaraLines, EachRowShowsItsOwnField) {
    // Rows follow their own order, not that of memory: 453 opens the analogue inputs although 1801
    // leads sInAna. The values 63, 64, 194 and 195 from that list appear in no row.
    const Rows expected{
        "SOLVARA|",
        "SOLVARA : numéro série UE|UE2600317",
        "SOLVARA : modèle UE|HT - 12 KW - 3~",
        "SOLVARA : réversibilité UE|On",
        "SOLVARA : nombre compresseurs UE|1",
        "SOLVARA : fluide UE|R454C",
        "SOLVARA : modèle Moltek|MK-12T",
        "SOLVARA : verification EEPROM|Off",
        "SOLVARA : version DSP|101",
        "SOLVARA : version DSP test|102",
        "SOLVARA : version EEPROM|104",
        "SOLVARA : version hardware|103",
        "STATUT MOLTEK|",
        "MOLTEK : DSP reset|Off",
        "MOLTEK : défaut drivers|Off",
        "MOLTEK : démarrage compresseur|Off",
        "MOLTEK : redémarrage compresseur|Off",
        "MOLTEK : compresseur|Off",
        "MOLTEK : vitesse compresseur stable|Off",
        "MOLTEK : augmentation vitesse compresseur|Off",
        "MOLTEK : diminution vitesse compresseur|Off",
        "MOLTEK : protection de limite de vitesse basse|Off",
        "MOLTEK : protection de limite de vitesse haute|Off",
        "MOLTEK : PFC|Off",
        "MOLTEK : vitesse compresseur|46 Hz",
        "MOLTEK : courant de phase du compresseur|12.3 A",
        "MOLTEK : courant entrée AC|8.4 A",
        "MOLTEK : tension entrée AC|230.5 V",
        "MOLTEK : tension DC|380.6 V",
        "MOLTEK : température IPM|51.7 °C",
        "MOLTEK : température PFC|-2.8 °C",
        "MOLTEK : courant U compresseur|11.9 A",
        "MOLTEK : courant V compresseur|12.0 A",
        "MOLTEK : courant W compresseur|12.1 A",
        "MOLTEK : vitesse mesurée par la fréquence du courant|45 Hz",
        "MOLTEK : température DLT|78.2 °C",
        "STATUT FRIGO|",
        "FRIGO : Fmin|20 Hz",
        "FRIGO : Fmax|110 Hz",
        "FRIGO : mode val|3",
        "FRIGO : mode compresseur|4",
        "FRIGO : température HP cible compresseur 1|70.1 °C",
        "FRIGO : température HP cible compresseur 2|70.2 °C",
        "FRIGO : température de condensation max vs evap|68.0 °C",
        "FRIGO : température de condensation min vs evap|25.0 °C",
        "FRIGO : pression HP max vs vitesse compresseur|28.5 bar",
        "IN ANALOGIQUES|",
        "IN ANA : température départ primaire|45.3 °C",
        "IN ANA : température retour primaire|40.4 °C",
        "IN ANA : pression primaire|2.1 bar",
        "IN ANA : débit primaire|1801 l/h",
        "IN ANA : température extérieure|6.1 °C",
        "IN ANA : température in evap|1.5 °C",
        "IN ANA : température out evap|-1.6 °C",
        "IN ANA : pression capteur|2.0 bar",
        "IN ANA : débit capteur|2402 l/h",
        "IN ANA : température liquide|38.2 °C",
        "IN ANA : température BP1|4.7 °C",
        "IN ANA : pression BP1|3.6 bar",
        "IN ANA : température HP1|73.9 °C",
        "IN ANA : pression HP1|21.8 bar",
        "IN ANA : température BP2|4.8 °C",
        "IN ANA : pression BP2|3.7 bar",
        "IN ANA : température HP2|74.0 °C",
        "IN ANA : pression HP2|21.9 bar",
        "IN ANA : température spare|19.3 °C",
        "IN ANA : pression spare|2.2 bar",
        "IN ANA : hygrométrie|80.5 %",
        "OUT ANALOGIQUES|",
        "OUT ANALOGIQUES : consigne circulateur primaire|65",
        "OUT ANALOGIQUES : consigne ventilateur|55",
        "OUT ANALOGIQUES : position détendeur 1|201",
        "OUT ANALOGIQUES : position détendeur 2|202",
        "OUT ANALOGIQUES : position détendeur 3|203",
        "OUT ANALOGIQUES : position détendeur 4|204",
        "OUT TOR|",
        "OUT TOR : appoint 1|Off",
        "OUT TOR : appoint 2|Off",
        "OUT TOR : appoint 3|Off",
        "OUT TOR : compresseur 1|Off",
        "OUT TOR : compresseur 2|Off",
        "OUT TOR : contact puit|Off",
        "OUT TOR : electrovanne mode froid|Off",
        "OUT TOR : résistance de carter|Off",
        "OUT TOR : résistance de vase|Off",
        "OUT TOR : spare 1|Off",
        "OUT TOR : spare 2|Off",
        "OUT TOR : V4V|Off",
        "OUT TOR : ventilateur driver moltek|Off",
        "IN TOR|",
        "IN TOR : débitstat puit|Off",
        "IN TOR : défaut appoint 1|Off",
        "IN TOR : défaut appoint 2|Off",
        "IN TOR : défaut appoint 3|Off",
        "IN TOR : défaut démarreur progressif 1|Off",
        "IN TOR : défaut démarreur progressif 2|Off",
        "IN TOR : klixon compresseur|Off",
        "IN TOR : pressostat HP1|Off",
        "IN TOR : pressostat HP2|Off",
        "IN TOR : switch 1|Off",
        "IN TOR : switch 2|Off",
        "IN TOR : switch 3|Off",
        "IN TOR : switch 4|Off",
        "CONFIGURATION SWITCHS :|Normal (adresse 0)",
    };
    EXPECT_EQ(rows(), expected);
}

TEST_F(SolvaraLines, OnlyTheIdentityFollowsTheChosenUnit) {
    // Each string lists row number|new value. Unit 7 is an unfilled entry, so both names go blank,
    // the versions fall to 0 and the model row drops to 0 KW - 1~. Row 8 is not listed because it
    // already reads Off.
    expectChanges({
        {outdoorUnit, 7, "2|; 3|HT - 0 KW - 1~; 7|; 9|0; 10|0; 11|0; 12|0"},
        {unit.sModeleUE.u8TypeUE, 1, "3|- 12 KW - 3~"},
        {unit.bEepromVerifiedFlag, 1, "8|On"},
    });
}

TEST_F(SolvaraLines, EachFlagMovesItsOwnRow) {
    auto& out = circuit.sOutTor;
    auto& in = circuit.sInTor;
    // A flag is matched to its row by its place in the list, counting up from the first argument:
    // bDSP_ChipReset is row 14 and bPFC_ON_OFF, the eleventh, is row 24. The pointers must
    // therefore keep the order of the rows.
    expectFlags(14, {&drive.bDSP_ChipReset, &drive.bDriveFault, &drive.bCompressorStartup,
                     &drive.bCompressorRestartup, &drive.bCompressorRunning, &drive.bCompressorSpeedStable,
                     &drive.bCompressorSpeedIncreasing, &drive.bCompressorSpeedDecreasing,
                     &drive.bCompressorSpeedDroopProtection, &drive.bCompressorSpeedLimitProtection,
                     &drive.bPFC_ON_OFF});
    expectFlags(77, {&out.Appoint1, &out.Appoint2, &out.Appoint3, &out.Compresseur1, &out.Compresseur2,
                     &out.ContactPuit, &out.ElectrovanneFroid, &out.ResistanceCarter, &out.ResistanceVase,
                     &out.Spare1, &out.Spare2, &out.V4V, &out.Ventilateur});
    // Ends at row 99; the four switches that follow also change row 104, so they are checked
    // separately.
    expectFlags(91, {&in.InDebitPuit, &in.InDefautAppoint1, &in.InDefautAppoint2, &in.InDefautAppoint3,
                     &in.InDefautDemarreur1, &in.InDefautDemarreur2, &in.InKlixonCompresseur,
                     &in.InPressostatHP1, &in.InPressostatHP2});
    // With switch 1 off, switches 2, 3 and 4 add 4, 2 and 1 to the address. Each entry expects its
    // change alone: if switch 1 were still on, switch 2 would give the Froid text instead of
    // address 4.
    expectChanges({
        {in.InSW1, 1, "100|On; 104|Secours (Chaud : consigne)"},
        {in.InSW2, 1, "101|On; 104|Normal (adresse 4)"},
        {in.InSW3, 1, "102|On; 104|Normal (adresse 2)"},
        {in.InSW4, 1, "103|On; 104|Normal (adresse 1)"},
    });
    // Stays set for the next check, where switch 2 no longer counts as an address bit but turns
    // the backup mode from Chaud to Froid.
    in.InSW1 = 1;
    expectChanges({{in.InSW2, 1, "101|On; 104|Secours (Froid : consigne)"}});
}

}  // namespace
}  // namespace kelvio
