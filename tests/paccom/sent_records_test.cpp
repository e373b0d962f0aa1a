/*
 * Pins down the byte and bit at which record members lie on the wire. Each test gives a WireCheck
 * the record's length, then names members with an offset and the bytes expected there; the check
 * encodes, compares, decodes and compares again. Bits count from the lowest of a byte, and 16-bit
 * values go low byte first. Two halves of a byte get different values, such as 9 and 12, so that a
 * swap shows.
 */
#include "paccom/wire_check.h"

namespace kelvio {
namespace {

TEST(SentRecords, Date) {
    using R = S_DATE;
    const WireCheck<R> wire(8);
    // Seven members take bytes 0 to 6 in the order listed; byte 7 belongs to none of them and must
    // stay zero.
    wire.unsignedBytes(0, {&R::Year, &R::Month, &R::Date, &R::Hours, &R::Minutes, &R::Seconds, &R::WeekDay});
}

TEST(SentRecords, Model) {
    using R = S_MODELE_PAC;
    const WireCheck<R> wire(8);
    wire.unsignedBytes(0, {&R::u8ModelePAC, &R::u8PwPac, &R::u8ThermoMaxPac});
    // Byte 3 is shared: 7 fills bits 0 to 2, 3 << 3 = 0x18 fills bits 3 and 4, and the three flags
    // take bits 5 to 7.
    wire.is({.SousTypePAC = 7}, 3, "07");
    wire.is({.nbCompresseur = 3}, 3, "18");
    wire.flags(3, 5, {&R::bReversible, &R::bSupply, &R::bDemarreurProgressif});
    // C1 is the low half: 9 + 12 * 16 = 201 = 0xC9.
    wire.is({.Gaz_C1 = 9, .Gaz_C2 = 12}, 4, "C9");
}

TEST(SentRecords, Options) {
    using R = S_OPTION_PAC;
    const WireCheck<R> wire(8);
    wire.unsignedBytes(0, {&R::sZone});
    wire.flags(1, 0, {&R::Piscine, &R::ECS});
    // Three two-bit fields sit above the two flags: 3 << 2 = 0x0C, 3 << 4 = 0x30 and 3 << 6 =
    // 0xC0, which uses up byte 1.
    wire.is({.CoeffComptagePW = 3}, 1, "0C");
    wire.is({.TypeAppoint = 3}, 1, "30");
    wire.is({.CoeffCompteurEau = 3}, 1, "C0");
    wire.unsignedWords(2, {&R::u16PW_Brin});
}

TEST(SentRecords, Installation) {
    using R = S_INSTALL_PAC;
    const WireCheck<R> wire(48);
    wire.is({.auc8Serial_Number_PAC = str2Uint8<12>("ABCDEFGHIJKL")}, 0,
            "41 42 43 44 45 46 47 48 49 4A 4B 4C");
    wire.is({.auc8PW_Installateur = str2Uint8<4>("1234")}, 12, "31 32 33 34");
    wire.is({.auc8PW_Maintenance = str2Uint8<4>("5678")}, 16, "35 36 37 38");
    wire.is({.CodeLogoClient = str2Uint8<15>("abcdefghijklmno")}, 20,
            "61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F");
    wire.is({.u5VerificationAnnuelle = 31}, 35, "1F");
    // The nested date keeps its own layout, so Year lands on byte 36. Its eight bytes end at 43,
    // right before the number checked below.
    wire.is({.sDateMiseEnService = {.Year = 26, .Month = 1, .Date = 10}}, 36, "1A 01 0A");

    // The last four bytes are one number that no page changes: a new code must not cut it.
    R installation;
    // The record is decoded first because a fresh one encodes zeros in its last four bytes, and
    // losing them would then go unnoticed.
    installation.putVal(joined({Bytes(44), hex("78 56 34 12")}));
    installation.auc8PW_Installateur = str2Uint8<4>("1234");
    EXPECT_EQ(installation.getVal(), joined({Bytes(12), hex("31 32 33 34"), Bytes(28), hex("78 56 34 12")}));
}

TEST(SentRecords, GroundSourceConfiguration) {
    using R = S_CONFIG_PAC;
    // getVal and putVal of this record also take the model, so it is passed as an int Form; only
    // the ground source layout is checked here.
    const WireCheck<R, int> wire(8, Model::GroundSource);
    wire.is({.u3ConfigGeo = 7}, 4, "07");
    wire.flags(4, 3, {&R::bFreecooling});
    // The field starts at bit 5 (7 << 5 = 0xE0). Bit 4, between it and bFreecooling in bit 3, must
    // stay zero.
    wire.is({.u3ConfigChaudFroidSimultane = 7}, 4, "E0");
    wire.is({.TypeCaptage = 7}, 5, "07");
    wire.flags(5, 3, {&R::bCirculateurCaptageForce});
    wire.is({.eGestionCirculateurCaptage = 15}, 5, "F0");
    wire.is({.TypeCirculateurCaptage = 3}, 6, "03");
    wire.is({.TypeDebimetreCaptage = 9, .TypeDebimetreChauffage = 12}, 7, "C9");
}

TEST(SentRecords, OutdoorUnit) {
    using R = S_MODELE_UE;
    const WireCheck<R> wire(16);
    // A text shorter than its 12 bytes is followed by zeros, not by spaces.
    wire.is({.auc8Serial_Number_UE = str2Uint8<12>("UE1")}, 0, "55 45 31");
    wire.unsignedBytes(12, {&R::u8TypeUE});
    wire.is({.u7PwUE = 127}, 13, "7F");
    wire.flags(13, 7, {&R::bTriphaseUE});
}

TEST(SentRecords, HeatPumpMode) {
    using R = S_MODE_PAC;
    const WireCheck<R> wire(4);
    // The eight flags fill byte 0 from 0x01 up to 0x80, so a flag inserted among them would move
    // those after it.
    wire.flags(0, 0,
               {&R::bEtatPAC, &R::bSecours, &R::bAppointUser, &R::bModeSilencieux, &R::bUserFreeHeating,
                &R::bUserFreecooling, &R::bUserAdaptationLoiDeau, &R::bUserAdaptationConsigne});
}

TEST(SentRecords, ZoneMode) {
    using R = S_MODE_ZX;
    const WireCheck<R> wire(16);
    // Mode is the low half and Exception lies above it: 9 + 5 * 16 = 0x59.
    wire.is({.Mode = 9, .Exception = 5}, 0, "59");
    // The words lie at 2, 4 and 6, and the next member starts at 10. Bytes 8 and 9 are checked to
    // be zero.
    wire.signedWords(
        2, {&R::i16Consigne_Tint_Reduit, &R::i16Consigne_Tint_Normal, &R::i16Consigne_Tint_Confort});
    wire.unsignedWords(10, {&R::u16Time_Sablier});
    wire.signedWords(12, {&R::i16Consigne_Tint_Sablier, &R::i16Consigne_Tint_Vacances});
}

TEST(SentRecords, ExternalMode) {
    using R = S_MODE_REG_EXT;
    const WireCheck<R> wire(16);
    wire.is({.Mode = 9, .Exception = 5}, 0, "59");
    wire.signedWords(2,
                     {&R::i16Consigne_Eau_Reduit, &R::i16Consigne_Eau_Normal, &R::i16Consigne_Eau_Confort});
    wire.unsignedWords(10, {&R::u16Time_RegExt_Sablier});
    wire.signedWords(12, {&R::i16Consigne_Eau_Sablier});
}

TEST(SentRecords, HotWaterMode) {
    using R = S_MODE_ECS;
    const WireCheck<R> wire(16);
    wire.is({.Mode = 9, .Exception = 5}, 0, "59");
    // Bit 7 is a flag in this record, which leaves Exception bits 4 to 6; the 5 above (binary 101)
    // fits in them.
    wire.flags(0, 7, {&R::bUserLegionnel});
    wire.flags(1, 0, {&R::bUserAppointECS, &R::bUserECSSecours, &R::bUserECSVacancesOFF});
    wire.signedWords(4,
                     {&R::i16Consigne_ECS_Normal, &R::i16Consigne_ECS_Confort, &R::i16Consigne_ECS_Relance});
}

TEST(SentRecords, PoolMode) {
    using R = S_MODE_PISCINE;
    const WireCheck<R> wire(16);
    wire.is({.Mode = 9, .Exception = 5}, 0, "59");
    wire.signedWords(
        2, {&R::i16Consigne_Piscine_Reduit, &R::i16Consigne_Piscine_Normal, &R::i16Consigne_Piscine_Confort});
    // This word is the last of the record, at 14; bytes 8 to 13, after the three words above, stay
    // zero.
    wire.signedWords(14, {&R::i16Consigne_Piscine_Vacances});
}

TEST(SentRecords, HeatPumpParameters) {
    using R = S_PARAM_PAC;
    const WireCheck<R> wire(36);
    wire.flags(0, 0,
               {&R::bModeSecoursDefautPAC, &R::bChaudFroidSimultane, &R::bConsoEnergyBallonSurZ2,
                &R::bConsoPendantEcsPis, &R::bGestionCascade});
    // Five flags take bits 0 to 4, so the type starts at bit 5: 5 << 5 = 0xA0.
    wire.is({.TypeRegul = 5}, 0, "A0");
    wire.flags(1, 0, {&R::bCirculateurPrimaireForce});
    // Bit 0 is the force flag, hence the shift by one: 11 << 1 = 22 = 0x16.
    wire.is({.eGestionCirculateurPrimaire = 11}, 1, "16");
    wire.is({.TypeCirculateur = CirculatorType::Relay}, 1, "40");
    wire.is({.u4TempNonChauffage = 15}, 2, "0F");
    wire.flags(2, 4, {&R::bGestionProductionParallele});
    wire.is({.numEsclave = 7}, 2, "E0");
    // One byte per element, at 4 to 13. The 200 proves that they are read as unsigned: 0xC8 must
    // not come back as -56.
    wire.is({.u8ConsigneSablierDalle = {1, 2, 3, 4, 5, 6, 7, 8, 9, 200}}, 4, "01 02 03 04 05 06 07 08 09 C8");
    wire.unsignedBytes(14, {&R::u8TimeVacances});
    wire.signedBytes(15, {&R::i8TextRefAppoint});
    // Byte 16 is skipped: the signed byte before lies at 15 and this one at 17.
    wire.unsignedBytes(17, {&R::u8CTimeSablierDalleJour});
    wire.signedBytes(18, {&R::i8HysteresisTextMoins, &R::i8HysteresisTextPlus, &R::i8HysteresisEauMoins,
                          &R::i8HysteresisEauPlus});
    // These start at bit 1, giving 0x02 and 0x04. Bytes 22 to 33, just before, are covered by the
    // Terminals test.
    wire.flags(34, 1, {&R::bConfigCascade120R, &R::bConfigThermostats120R});
}

TEST(SentRecords, Terminals) {
    using R = S_PARAM_PAC;
    const WireCheck<R> wire(36);
    // Bytes 22 to 29 hold two four-bit numbers each, the first one named in the low half.
    wire.is({.u4InxFonction8 = 9, .u4InxFonction9 = 12}, 22, "C9");
    wire.is({.u4InxEJP = 9, .u4InxCascade = 12}, 23, "C9");
    wire.is({.u4InxFreeHeating = 9, .u4InxReducPW1 = 12}, 24, "C9");
    wire.is({.u4InxReducPW2 = 9, .u4InxTH1 = 12}, 25, "C9");
    wire.is({.u4InxTH2 = 9, .u4InxFonction1 = 12}, 26, "C9");
    wire.is({.u4InxFonction2 = 9, .u4InxFonction3 = 12}, 27, "C9");
    wire.is({.u4InxFonction4 = 9, .u4InxFonction5 = 12}, 28, "C9");
    wire.is({.u4InxFonction6 = 9, .u4InxFonction7 = 12}, 29, "C9");
    wire.is({.u3OutxCarter = 7}, 30, "07");
    wire.is({.u3OutxRelevePAC = 7}, 30, "38");
    // From byte 30 on, three-bit fields are packed without regard to byte borders. This one starts
    // at bit 6: 5 << 6 = 0x140, sent as 40 01, so its top bit falls into byte 31.
    wire.is({.u3OutxModeChaudFroid = 5}, 30, "40 01");
    wire.is({.u3OutxInfoDefautPAC = 7}, 31, "0E");
    wire.is({.u3OutxChaudFroidVoie1 = 7}, 31, "70");
    // It crosses a border too, starting at bit 7: 5 << 7 = 0x280, sent as 80 02.
    wire.is({.u3OutxChaudFroidVoie2 = 5}, 31, "80 02");
    wire.is({.u3OutxFonction7 = 7}, 32, "1C");
    wire.is({.u3OutxFonction8 = 7}, 32, "E0");
    // The tight packing ends here: the second field starts at bit 4, not 3, so 5 + 6 * 16 = 0x65.
    wire.is({.u3OutxFonction9 = 5, .u3OutxFonction10 = 6}, 33, "65");
}

TEST(SentRecords, WhatZonesAndGroupsShare) {
    using R = S_PARAM_ZX;
    // The flag selects the zone or the group layout; running both proves that these members do not
    // move between them.
    for (const bool group : {false, true}) {
        const WireCheck<R, bool> wire(32, group);
        wire.is({.GestionCirculateur = 15}, 2, "0F");
        wire.flags(2, 4, {&R::bCirculateurForce});
        wire.is({.u2TypeCirculateur = 3}, 2, "60");
        wire.flags(2, 7, {&R::bCommandeEmetteur});
        // Three bits each: 5 + 6 * 8 = 53 = 0x35.
        wire.is({.NumVoieMZ = 5, .NumCarteMZ = 6}, 5, "35");
        // The emitter type straddles two bytes. Radiator shows in the top of byte 5 and SubStation
        // in bit 0 of byte 6, which is why the volume below is shifted by one (127 << 1 = 0xFE).
        wire.is({.TypeEmmetteur = EmitterType::Radiator}, 5, "80");
        wire.is({.TypeEmmetteur = EmitterType::SubStation}, 6, "01");
        wire.is({.u7VolumePiece = 127}, 6, "FE");
        wire.flags(7, 0, {&R::bModeChaud, &R::bModeFroid});
        // 2 << 2 = 0x08 and 11 << 4 = 0xB0 add up to 0xB8, above the two flags in bits 0 and 1.
        wire.is({.RattachementCassette = 2, .u4ConsigneTeauFroid = 11}, 7, "B8");
        wire.signedBytes(8, {&R::i8HysteresisMoins, &R::i8HysteresisPlus});
        wire.is({.u8LoiDeau = {29, 31, 34, 38, 42, 45}}, 10, "1D 1F 22 26 2A 2D");
        wire.is({.u8NomZone = str2Uint8<10>("0123456789")}, 16, "30 31 32 33 34 35 36 37 38 39");
    }
}

TEST(SentRecords, Zone) {
    using R = S_PARAM_ZX;
    const WireCheck<R, bool> wire(32, false);
    wire.is({.TypeThermostat = 3}, 0, "03");
    wire.is({.NumSonde = 7}, 0, "1C");
    wire.is({.AdresseSonde = 7}, 0, "E0");
    wire.flags(1, 0, {&R::bVerrouillageConsigne});

    constexpr int ducted = EmitterType::Ducted;
    // In a ducted zone bytes 2 to 4 hold damper and air flow members instead of the circulator's.
    // The emitter type must be set in each record, as decoding can tell the two readings apart
    // only by it: 0x1A is register mode 10 plus its force flag here, but would otherwise be
    // circulator mode 10 plus that one's. The closing C0 is the emitter type in byte 5.
    wire.is({.TypeEmmetteur = ducted, .u4GestionRegistre = 10, .bRegistreForce = 1}, 2, "1A 00 00 C0");
    wire.is({.TypeEmmetteur = ducted, .bCommandeRegistre = 1, .i8PertesDeCharges = -5}, 2, "20 FB 00 C0");
    // The correction has the low seven bits of byte 4 (100 = 0x64); the top bit is the flag
    // checked next.
    wire.is({.TypeEmmetteur = ducted, .CorrectionDebitAir = 100}, 4, "64 C0");
    wire.is({.TypeEmmetteur = ducted, .bReglageDebitAir = 1}, 4, "80 C0");
}

TEST(SentRecords, Group) {
    using R = S_PARAM_ZX;
    const WireCheck<R, bool> wire(32, true);
    // Bytes 0 and 1 are read differently for a group: bit 2 is this flag, where a zone keeps the
    // lowest bit of NumSonde.
    wire.flags(0, 2, {&R::bFanForce});
    wire.flags(0, 7, {&R::bGroupeActif});
    wire.is({.u7VitesseMaxFan = 100}, 1, "64");
    // Even a ducted group has a circulator and no damper.
    wire.is({.TypeEmmetteur = EmitterType::Ducted, .GestionCirculateur = 5}, 2, "05 00 00 C0");
}

TEST(SentRecords, ExternalParameters) {
    using R = S_PARAM_REG_EXT;
    const WireCheck<R> wire(8);
    // Cooling comes before heating here, the reverse of S_PARAM_ZX, so the two lists must not be
    // made alike.
    wire.flags(0, 0, {&R::bModeFroid, &R::bModeChaud});
    wire.is({.u8ConsigneEauFroid = 15, .u8LoiDeau = {45, 47, 48, 53, 55, 56}}, 1, "0F 2D 2F 30 35 37 38");
}

TEST(SentRecords, HotWaterParameters) {
    using R = S_PARAM_ECS;
    const WireCheck<R> wire(12);
    // The hour takes five bits and the day the three above: 23 + 6 * 32 = 215 = 0xD7.
    wire.is({.Heure_Legionel = 23, .Jour_Legionel = 6}, 0, "D7");
    wire.unsignedBytes(1, {&R::Time_ECS_Thermo, &R::Time_Bascul_V3V_ECS});
    wire.flags(3, 0, {&R::bAntiLegionnel, &R::bModeGestionHysteresis});
    wire.is({.u2TypeEchangeur = 3}, 3, "0C");
    wire.flags(3, 4, {&R::bTypeAppointECS, &R::bSolaire, &R::bLogiqueSolaire, &R::bCouplageEJP});
    // Two bits, then six: 2 + 33 * 4 = 134 = 0x86.
    wire.is({.u2PW_Echangeur = 2, .u6PW_Brin = 33}, 4, "86");
    // 9 + 5 * 32 = 169 = 0xA9; bit 4 between the two fields is the flag on the next line.
    wire.is({.u4DeltaLoiDeauSimultanee = 9, .u3MiniOuvertureVanne = 5}, 5, "A9");
    wire.flags(5, 4, {&R::bGestionSimultanee});
    wire.signedBytes(6, {&R::i8HysteresisECSMoins, &R::i8HysteresisECSPlus});
}

TEST(SentRecords, PoolParameters) {
    using R = S_PARAM_PISCINE;
    const WireCheck<R> wire(8);
    wire.unsignedBytes(0, {&R::Time_Bascul_V3V_PISCINE});
    wire.flags(1, 0, {&R::Type_Gestion_V3V, &R::bConfort});
    wire.is({.PrioritePiscine = 3}, 1, "0C");
    wire.is({.numCarteMZ = 3}, 1, "30");
    wire.is({.u2MiniOuvertureVanne = 3}, 1, "C0");
    wire.signedWords(2, {&R::i16ConsigneDepartEauPiscine});
    wire.signedBytes(4, {&R::i8HysteresisEauMoins, &R::i8HysteresisEauPlus});
    // Byte 6 is packed like byte 5 of S_PARAM_ECS, with the flag again in bit 4.
    wire.is({.u4DeltaLoiDeauSimultanee = 9, .u3MiniOuvertureVanne = 5}, 6, "A9");
    wire.flags(6, 4, {&R::bGestionSimultanee});
}

TEST(SentRecords, RefrigerantParameters) {
    using R = S_PARAM_FRIGO;
    const WireCheck<R> wire(4);
    wire.flags(0, 0, {&R::Type_Degivrage, &R::Type_Liaison});
    wire.is({.Reduc_PW = 7}, 0, "1C");
    wire.flags(0, 5, {&R::bModeBoostDemarrage});
}

TEST(SentRecords, SmallRecords) {
    WireCheck<S_PARAM_UTILISATEUR>(4).is({.Langue = 7}, 0, "07");
    // The flag is bit 0 and the number starts at bit 1: 1 + 6 * 2 = 13 = 0x0D.
    WireCheck<S_PARAM_SAV>(4).is({.bShuntTempo = 1, .NumPacStructe = 6}, 0, "0D");
    WireCheck<S_PARAM_ETHER_MODBUS>(8).is({.adresse = 247, .speed = 3}, 0, "F7 03");
    // 6 in the low three bits plus the flag in bit 3 gives 0x0E; -500 is 0xFE0C, sent low byte
    // first.
    WireCheck<S_PARAM_TEST_PAC>(8).is({.ModeTest = 6, .bTestPAC = 1, .u8PW = 200, .i16Teau = -500}, 0,
                                      "0E C8 0C FE");
}

}  // namespace
}  // namespace kelvio
