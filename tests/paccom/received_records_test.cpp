/*
 * Pins the layout of the records that the boards send. Each check pairs a record in which a few
 * members are set with the offset and the bytes where they must appear, and WireCheck is built
 * with the record's whole length. The values are chosen to betray a wrong width, sign, byte order
 * or bit position: -1, words above 0x7FFF, the last entry of a list. Offsets count from the start
 * of the outermost record, even for members of nested ones.
 */
#include "paccom/wire_check.h"

namespace kelvio {
namespace {

TEST(ReceivedRecords, HeatPumpStatus) {
    using R = S_STATUT_PAC;
    const WireCheck<R> wire(32);
    // S_Mode fills the low five bits and Appoint the two above: 26 + (2 << 5) is 0x5A. That leaves
    // bit 7 for the flag checked next.
    wire.is({.S_Mode = 26, .Appoint = 2}, 0, "5A");
    wire.flags(0, 7, {&R::ModifConfig});
    wire.flags(1, 0, {&R::ModifConfigSimple, &R::Mode_Secours});
    // Exception begins at bit 2 and Test at bit 5: (4 << 2) + (2 << 5) is 0x50, between the two
    // flags below and the one above.
    wire.is({.Exception = 4, .Test = 2}, 1, "50");
    wire.flags(1, 7, {&R::bDerogationPression});
    // Three words from offset 2 take bytes 2 to 7, so the inputs start at 8.
    wire.unsignedWords(
        2, {&R::u16PWinstantaneeProduite, &R::u16PWinstantaneeConsommee, &R::u16TpsMiseSousTension});
    wire.is({.sFonctionInTor = {.bTorEJP = 1, .bTorTH1 = 1, .bTorTH2 = 1, .bTorFonction7 = 1}}, 8, "84 81");
    wire.is({.sFonctionOutTor = {.bCarter = 1, .bChaudFroidVoie2 = 1}}, 12, "21");
    wire.is({.sInTorReg = {.Defaut_Appoint = 1}}, 14, "01");
    // PW_Relec is two bits wide: its 3 fills bits 0 and 1 of byte 19, which with bit 3 makes 0B.
    wire.is({.sOutTorReg = {.Out_1 = 1, .ReleveChaudiere = 1, .PW_Relec = 3, .LED_Defaut = 1}}, 18, "42 0B");
    // 0x9001 has its top bit set and must stay positive. The fifth entry lies at 20 + 4 * 2 = 28.
    wire.is({.au16Liste_Erreur_En_Cours = {0x9001, 0, 0, 0, 2}}, 20, "01 90 00 00 00 00 00 00 02");
}

TEST(ReceivedRecords, ZoneStatus) {
    using R = S_STATUT_ZX;
    const WireCheck<R> wire(20);
    // Temperatures can be below zero, hence signed words here and unsigned ones for the next two
    // members.
    wire.signedWords(
        0, {&R::i16Tint, &R::i16ConsigneTint, &R::i16ConsigneTeau, &R::i16TeauDepart, &R::i16TeauRetour});
    wire.unsignedWords(10, {&R::u16Debit, &R::u16CTime_Sablier});
    wire.unsignedBytes(14,
                       {&R::u8ConsigneVanneMelange, &R::u8ConsigneCirculateur, &R::u8ConsigneFanCassette});
    wire.flags(17, 4, {&R::bTorThermostat});
    wire.is({.Mode = 15}, 19, "0F");
}

TEST(ReceivedRecords, FirstCyclicRecord) {
    using R = S_CYCLIQUE_REG_REGUL_T1;
    const WireCheck<R> wire(168);
    wire.is({.sStatutPac = {.S_Mode = 2}}, 0, "02");
    // The gaps matter as much as the values: from 34, the words land at 34, 38 and 42 and the
    // single byte at 45.
    wire.is({.sStatutPrimaire = {.i16TeauDepart = 1,
                                 .i16TeauBallonTampon = -1,
                                 .u16In_Pression_Eau = 17,
                                 .u8RetourCirculateur = 68}},
            34, "01 00 00 00 FF FF 00 00 11 00 00 44");
    wire.is({.sStatutZx = {{{.i16Tint = 215}}}}, 48, "D7");
    // The empty braces leave the first zone at its defaults. A zone status is 20 bytes long, so
    // the second starts at 48 + 20 = 68 and the hot water at 88.
    wire.is({.sStatutZx = {{{}, {.i16Tint = 215}}}}, 68, "D7");
    wire.is({.sStatutEcs = {.i16TeauMilieu = 1, .i16TeauBas = 2}}, 88, "01 00 02");
    wire.is({.sStatutEcs = {.bOutTorAppointECS = 1}}, 100, "02");
    wire.is({.sStatutPiscine = {.i16TeauPiscine = 254, .bInTor_Piscine = 1}}, 106, "FE 00 00 00 00 02");
    wire.is({.sStatutRegExt = {.i16ConsigneTeau = 1, .Mode = 4}}, 112, "01 00 00 00 04");
    // The top byte F1 makes the counter exceed a signed 32-bit number. It takes 124 to 127, and
    // the cycle count follows at 128.
    wire.is({.sStatutTpsFonct = {.u32TpsCompresseur2 = 0xF1020304, .u32NbCycleCompresseur1 = 5}}, 124,
            "04 03 02 F1 05");
    wire.is({.sStatutRegulEsclave = {.sMaitre = {.u8OperatingDemande = 1, .u8PacEnMarche = 5}}}, 140,
            "01 00 00 00 05");
    wire.is({.sDate = {.Year = 26, .WeekDay = 6}}, 152, "1A 00 00 00 00 00 06");
    // Reduc_PW sits one bit up in its byte, 7 << 1 being 0E. The word at 166 is the last of the
    // 168 bytes.
    wire.is({.sDemandeFrigo = {.Demande = 11,
                               .Reduc_PW = 7,
                               .bModeSilencieux = 1,
                               .sSupplement = {.i16BallonTamponFroid = 9}}},
            160, "0B 0E 00 08 00 00 09");
}

TEST(ReceivedRecords, Torix) {
    using R = S_CYCL_REG_FRI_PAC_TORIX;
    const WireCheck<R> wire(94);
    wire.is({.sRetourFan = {.sOutTorFan = {.evapEV5 = 1, .LED_Defaut = 1}, .i16Text = -1}}, 0, "10 01 FF FF");
    wire.is({.sRetourFan = {.u16PositionPulseEEV410BP = 1, .au16Liste_Erreur_En_Cours = {2}}}, 12,
            "01 00 02");
    // -4 is FC FF in two's complement. The two nested records adjoin: the temperature is at 38 and
    // the pressure at 40.
    wire.is({.sInTemp = {.i16Temp_Frigo_TIGBT = 1}, .sInPress = {.i16InPressionBP410 = -4}}, 38,
            "01 00 FC FF");
    wire.is({.sInPress = {.i16InPressionHP410 = 166}}, 44, "A6");
    wire.is({.sInTor = {.J20 = 1}, .sInfoUI = {.u16UAlimAC = 230}}, 50, "04 00 E6");
    wire.is({.sStatutEev = {.u16PositionPulseEEV134 = 1}}, 66, "01");
    // After the packed bits of bytes 69 and 70, u8ModeComp is at 74 and the two target
    // temperatures at 76 and 78.
    wire.is({.sStatutFrigo = {.u8FreqComp410 = 52,
                              .PalierComp410 = 17,
                              .bDegivrageEnCours = 1,
                              .bConditionDegivrage3 = 1,
                              .u8ModeComp = 2,
                              .i16TempHP410Cible = 3,
                              .i16TempHP134Cible = 4}},
            68, "34 A2 08 00 00 00 02 00 03 00 04");
    // The stage takes five bits and the flag the next one: 0x11 + 0x20 is 0x31.
    wire.is({.sDemandePw = {.PalierCompresseur1 = 17, .bCompresseur2 = 1}, .sOutTor = {.Compresseur2 = 1}},
            84, "31 00 08");
    wire.is({.sDemandeFan = {.sConsigneFan = {.Ventilateur1 = 62}}}, 92, "3E");
}

TEST(ReceivedRecords, Kiro) {
    using R = S_CYCL_REG_FRI_PAC_KIRO;
    const WireCheck<R> wire(80);
    wire.is({.sStatutMitsu = {.Statut = 0x8001, .Intensite = -1}}, 0, "01 80 FF FF");
    wire.is({.sStatutMitsu = {.Text = 1, .Freq_Compresseur = 2}}, 14, "01 00 02");
    // Autre lies at 28 + 6 = 34 and T_Liquide2 at 28 + 18 = 46; the members between them stay
    // zero.
    wire.is({.sStatutMitsu = {.Capacite = 1, .Type = 2, .Autre = 3, .T_Liquide2 = 4}}, 28,
            "01 00 02 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 04");
    // The 32-bit error code takes 52 to 55. In byte 57 the valid flag is bit 2 and the subtype
    // starts at bit 3: 4 + (5 << 3) is 0x2C.
    wire.is({.sInfoTrame = {.i16Resultat_Trame_Ihm_Sav = -1,
                            .u32CodeErreurMitsu = 5,
                            .bTrame_SAV_IHM_Valide = 1,
                            .u3SousTypePAC_Trouve = 5}},
            50, "FF FF 05 00 00 00 00 2C");
    wire.is({.sOutTor = {.Pac_PW1 = 1, .Silencieux = 1}}, 62, "02 04");
    // The value 10 needs all four bits of its field and is taken as unsigned; read as signed, 0A
    // would be -6.
    wire.is(
        {.sStatutFrigo = {.i4Operating_Ability_Midro = 10, .bRegulNormal = 1, .u8ConsigneEau_TelnorPP = 45}},
        64, "0A 10 00 00 2D");
    wire.is({.sInAna = {.i16PressionHaute = 1}}, 78, "01");
}

TEST(ReceivedRecords, GroundSource) {
    using R = S_CYCL_REG_FRI_PAC_GEO;
    const WireCheck<R> wire(80);
    wire.is({.sTemp = {.i16TempBP1 = -1}}, 16, "FF FF");
    wire.is({.sTemp = {.i16TempCOND = 1}, .sInPress = {.i16Pression_GazHP = 2}}, 34, "01 00 02");
    wire.is({.sInPress = {.i16Pression_EauCaptage = 1}, .sInAna = {.u16DebitCAP = 2}}, 42,
            "01 00 00 00 00 00 00 00 02");
    // Four nested records in one run: inputs at 52, the switch byte at 55, outputs at 56 and 57,
    // and the refrigerant status at 58.
    wire.is({.sInTor = {.DemarreurC2 = 1},
             .sInSw = {.u8SW2 = 7},
             .sOutTor = {.REL_V4V = 1, .LED_Verte = 1},
             .sStatutFrigo = {.bCompresseur2OK = 1}},
            52, "08 00 00 07 04 02 10");
    wire.is({.sStatutEevCible = {.u16PositionPulseSP = 1}, .sInfoConso = {.u32PWInstCaptage = 2}}, 66,
            "01 00 00 00 00 00 02");
    wire.unsignedBytes(76, {&R::u8ConsigneCirculateurPrimaire, &R::u8ConsigneCirculateurCaptage});
}

TEST(ReceivedRecords, Solvara) {
    using R = S_CYCL_REG_FRI_PAC_SOLVARA;
    const WireCheck<R> wire(124);
    // Both words are FF FF on the wire; only the member's signedness makes one 65535 and the other
    // -1.
    wire.is({.sInAna = {.u16RetourVitesseVentilateur = 0xFFFF, .i16Hygrometrie = -1}}, 6, "FF FF FF FF");
    wire.is({.sInAna = {.i16Temp_PrimSpare = 1},
             .sInTor = {.InSW2 = 1, .InEnergie = 1, .u16CompteurEnergies = 2}},
            48, "01 00 80 20 02");
    wire.is({.sOutAna = {.u16PositionDetendeur4 = 1}, .sOutTor = {.Compresseur1 = 1, .Ventilateur = 1}}, 62,
            "01 00 10 10");
    // The speed is signed whatever its prefix says: brace initialisation would refuse -1 for an
    // unsigned member.
    wire.is(
        {.sMoltek = {.sDriveStatus = {.bDriveFault = 1, .bPFC_ON_OFF = 1, .u16CompressorRunningSpeed = -1}}},
        66, "02 04 FF FF");
    wire.is({.sMoltek = {.sDriveStatus = {.u16DLT_Temperature = 1}}}, 90, "01");
    // The target for compressor 2 comes first, at 110, and that for compressor 1 at 112.
    wire.is({.sStatutFrigo = {.u8Fmin = 1, .i16Temp_Comp2_Cible = 2, .i16Temp_Comp1_Cible = 3}}, 106,
            "01 00 00 00 02 00 03");
    wire.is({.sInfoTrame = {.u16Resultat_Trame_Ihm_Sav = 1, .u16RequestedRegister = 2}}, 120, "01 00 02");
}

TEST(ReceivedRecords, OutdoorUnitConfiguration) {
    using R = S_SOLVARA_CONFIG;
    const WireCheck<R> wire(42);
    wire.is({.sModeleUE = {.u7PwUE = 20}}, 13, "14");
    wire.unsignedWords(16, {&R::u16VersionDSP, &R::u16VersionTestDSP});
    wire.unsignedWords(24, {&R::u16VersionHardware, &R::u16VersionEeprom});
    // The model is twelve bytes from offset 30, which ends the record at 42. str2Uint8 pads the
    // text with zeros.
    wire.is({.bEepromVerifiedFlag = 1, .Moltek_Model = str2Uint8<12>("M")}, 28, "01 00 4D");
}

TEST(ReceivedRecords, CommonPartAndCommunicationBoard) {
    WireCheck<S_CYC_FRI_COMMUN>(24).is(
        {.i16Text = -35, .u16NbDegivrage = 7, .sStatut = {.bFinThermoDynamique = 1}, .u8ModeleFrigo = 16}, 14,
        "DD FF 07 00 02 10");
    // Two addresses of four bytes, then five error words from 8 to 17, so the applet flag is at
    // 18.
    WireCheck<S_CYC_ETHER>(64).is(
        {.wip = {1, 2, 3, 4}, .ip = {192, 168, 1, 42}, .au16Liste_Erreur_En_Cours = {5}, .bAppletConnect = 1},
        0, "01 02 03 04 C0 A8 01 2A 05 00 00 00 00 00 00 00 00 00 01");
    WireCheck<S_PARAM_ETHER_SOFT>(80).is({.Soft_REG = str2Uint8<8>("R")}, 16, "52");
    WireCheck<S_PARAM_ETHER_SOFT>(80).is({.Soft_WIFI = str2Uint8<8>("W"), .MacAdress = {1, 2, 3, 4, 5, 6}},
                                         64, "57 00 00 00 00 00 00 00 01 02 03 04 05 06");
    // -58 as one signed byte is 256 - 58 = 198, or C6.
    WireCheck<S_STATUT_RF_III>(4).is({.i8Rssi = -58, .bSondeAssociee = 1}, 1, "C6 08");
    WireCheck<S_STATUT_RF_III>(4).is({.bAssociationEnCours = 1}, 2, "10");
}

TEST(ReceivedRecords, Histories) {
    // Each series holds 24 words, 48 bytes, so they start at multiples of 48. Index 23 is the last
    // slot.
    const WireCheck<S_ENERGIE_CONSO> consumed(340);
    consumed.is({.au16Chaud = {1, 0xFFFF}}, 0, "01 00 FF FF");
    consumed.is({.au16Froid = {1}}, 48, "01");
    consumed.is({.au16ECS = {1}}, 96, "01");
    consumed.is({.au16Piscine = {1}}, 144, "01");
    consumed.is({.u8Index = 23}, 336, "17");
    WireCheck<S_ENERGIE_PROD>(196).is({.u8Index = 23}, 192, "17");

    // Three groups of 36 bytes, 28 of totals and then an 8-byte date, make up the 108.
    const WireCheck<S_ENERGIE_CUMUL> totals(108);
    totals.is({.u32ChaudAnnee = 0xFFFFFFFF, .u32PiscineAnnee = 1}, 0,
              "FF FF FF FF 00 00 00 00 00 00 00 00 01");
    totals.is({.sDateAnnee = {.Year = 26}, .u32ChaudPartiel = 1}, 28, "1A 00 00 00 00 00 00 00 01");
    totals.is({.sDatePartiel = {.Year = 26}, .u32ChaudService = 1}, 64, "1A 00 00 00 00 00 00 00 01");
    totals.is({.sDateService = {.Year = 26}}, 100, "1A");

    // Designated initialisers cannot reach a single array entry, so this record is filled by
    // assignment. Entry 49 of the codes is at 98; the dates start at 100, which puts the second at
    // 108.
    S_HISTO_ERR faults;
    faults.au16Erreurs[49] = 0x3401;
    faults.sDates[1].Year = 26;
    WireCheck<S_HISTO_ERR>(504).is(faults, 98, "01 34 00 00 00 00 00 00 00 00 1A");
}

}  // namespace
}  // namespace kelvio
