/*
 * Feeds payloads to FrameParser::parseFrame() and checks which record they reach, what is refused
 * and what stays untouched. The Dispatching fixture holds one store that receive() parses into, so
 * frames build on each other within a test, and the model in that store decides how some of them
 * are decoded. For the opposite direction, payload() of a command turns a store back into bytes,
 * up to a whole store carried over by frames.
 */
#include "paccom/frame_parser.h"

#include <gtest/gtest.h>

#include "paccom/commands.h"
#include "paccom/demo_data.h"
#include "support/hex.h"

namespace kelvio {
namespace {

// `length` zeros, but for the bytes given by their offset.
Bytes sparse(std::size_t length, std::initializer_list<std::pair<int, int>> bytes) {
    Bytes payload(length);
    // at() throws for an offset outside the payload, so a mistyped offset ends the test instead of
    // writing past the end.
    for (const auto& [offset, value] : bytes) payload.at(offset) = value;
    return payload;
}

struct Dispatching : testing::Test {
    PacValues store;

    Dispatch receive(int com, int scom, Bytes payload, LIEN_COM source = LIEN_COM::RegulationBoard) {
        return FrameParser::parseFrame(
            {LIEN_COM::Screen, source, com, scom, CONTROL::Write, std::move(payload)}, store);
    }
    int& lengthFault() { return store.au16Liste_Erreur_En_Cours_IHM[1]; }
};

TEST_F(Dispatching, GeneralAnswerOfTheRegulationBoard) {
    store.cyclRegT1.sStatutPac.ModifConfigSimple = 1;
    // The records lie one behind the other. The configuration starts at 64, so 69 is its sixth
    // byte. Zone modes take 16 bytes each from 76, which puts zone 8 at 76 + 7 x 16 = 188.
    // TypeRegul lies in the upper bits of byte 252: 0x60 >> 5 = 3.
    const Bytes payload = sparse(416, {{0, 19},
                                       {8, 3},
                                       {16, 'S'},
                                       {69, 2},
                                       {72, 1},
                                       {76, 4},
                                       {188, 5},
                                       {204, 2},
                                       {220, 3},
                                       {236, 1},
                                       {252, 0x60},
                                       {288, 23},
                                       {300, 30},
                                       {308, 2},
                                       {316, 1},
                                       {320, 1},
                                       {324, 7}});
    ASSERT_EQ(receive(6, 0, payload), Dispatch::Applied);

    EXPECT_EQ(store.sModele_PAC_III.u8ModelePAC, 19);
    EXPECT_EQ(store.sOption_PAC_III.sZone, 3);
    EXPECT_EQ(store.sInstall_PAC_III.auc8Serial_Number_PAC[0], 'S');
    EXPECT_EQ(store.sConfig_PAC_III.TypeCaptage, 2) << "decoded with the model of the same answer";
    EXPECT_EQ(store.sMode_PAC_III.bEtatPAC, 1);
    EXPECT_EQ(store.sMode_Zx_III[0].Mode, 4);
    EXPECT_EQ(store.sMode_Zx_III[7].Mode, 5);
    EXPECT_EQ(store.sMode_ECS_III.Mode, 2);
    EXPECT_EQ(store.sMode_Piscine_III.Mode, 3);
    EXPECT_EQ(store.sMode_RegulExt_III.Mode, 1);
    EXPECT_EQ(store.sParam_PAC_III.TypeRegul, 3);
    EXPECT_EQ(store.sParam_ECS_III.Heure_Legionel, 23);
    EXPECT_EQ(store.sParam_Piscine_III.Time_Bascul_V3V_PISCINE, 30);
    EXPECT_EQ(store.sParamRegulExt_III.bModeChaud, 1);
    EXPECT_EQ(store.sParam_Frigo_III.Type_Degivrage, 1);
    EXPECT_EQ(store.sParam_Utilisateur_III.Langue, 1);
    EXPECT_EQ(store.sParam_Contact_III.getVal()[0], 7);
    EXPECT_EQ(store.cyclRegT1.sStatutPac.ModifConfigSimple, 0);
    EXPECT_EQ(SC_RECUP_GENERAL::payload(store, LIEN_COM::RegulationBoard), payload);
}

TEST_F(Dispatching, GeneralAnswerOfTheCommunicationBoard) {
    store.cyclRegT1.sStatutPac.ModifConfigSimple = 1;
    const Bytes payload = sparse(312, {{0, 'I'}, {80, 1}, {112, 2}, {304, 9}});
    ASSERT_EQ(receive(6, 0, payload, LIEN_COM::CommunicationBoard), Dispatch::Applied);

    EXPECT_EQ(store.sParamSoft.Soft_IHM[0], 'I');
    EXPECT_EQ(store.sParamPort.getVal()[0], 1);
    EXPECT_EQ(store.sParamWifi.getVal()[0], 2);
    EXPECT_EQ(store.sParamModbus.adresse, 9);
    // The flag stays up here, while the regulation board's general answer lowers it.
    EXPECT_EQ(store.cyclRegT1.sStatutPac.ModifConfigSimple, 1);
    EXPECT_EQ(SC_RECUP_GENERAL::payload(store, LIEN_COM::CommunicationBoard), payload);
}

TEST_F(Dispatching, EachAnswerAndCyclicFrameReachesItsRecord) {
    struct Case {
        int com, scom;
        std::size_t length;
        int offset;
        // Bound to the fixture's store, so the assignment that resets the store for each case
        // keeps the reference valid.
        const int& member;
        bool mayBeLonger = false;
    };
    // The offsets lie deep in the payloads: zone parameters take 32 bytes each, so index 7 starts
    // at 224, and the second byte of index 9 is 9 x 32 + 1 = 289.
    const Case cases[] = {
        {6, 1, 320, 224, store.sParam_Zx_III[7].TypeThermostat, true},
        {6, 1, 320, 289, store.sParam_Zx_III[9].u7VitesseMaxFan, true},
        {6, 2, 336, 310, store.sConfigSolvara[7].u16VersionDSP},
        {10, 0, 148, 14, store.cyclFrigo.sCycFriCommun.i16Text},
        {11, 0, 168, 153, store.cyclRegT1.sDate.Month, true},
        {11, 1, 160, 0, store.zoneStatus(2).i16Tint, true},
        {11, 1, 160, 140, store.zoneStatus(GroupEntry::B).i16Tint, true},
        {12, 0, 64, 8, store.sCyclEtherIHM.au16Liste_Erreur_En_Cours[0]},
        {18, 0, 340, 336, store.sEnergieCons12M_III.u8Index},
        {18, 1, 340, 336, store.sEnergieCons24H_III.u8Index},
        {18, 2, 340, 336, store.sEnergieCons24J_III.u8Index},
        {18, 3, 108, 28, store.sEnergieConsCumul_III.sDateAnnee.Year},
        {18, 4, 108, 28, store.sEnergieProdCumul_III.sDateAnnee.Year},
        {18, 5, 196, 192, store.sEnergieProd12M_III.u8Index},
        {18, 6, 196, 192, store.sEnergieProd24H_III.u8Index},
        {18, 7, 196, 192, store.sEnergieProd24J_III.u8Index},
        {22, 0, 504, 98, store.sHistoErreur_III.au16Erreurs[49]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.com << '/' << c.scom);
        store = {};
        // Filled with 0xFF, a frame one byte short would leave traces if it were applied before
        // its length was checked.
        EXPECT_EQ(receive(c.com, c.scom, Bytes(c.length - 1, 0xFF)), Dispatch::Refused);
        // Set back to 0 before comparing, because the fault number is itself part of the store.
        EXPECT_EQ(std::exchange(lengthFault(), 0), 931);
        EXPECT_TRUE(store == PacValues{});

        EXPECT_EQ(receive(c.com, c.scom, sparse(c.length, {{c.offset, 3}})), Dispatch::Applied);
        EXPECT_EQ(c.member, 3);
        EXPECT_EQ(receive(c.com, c.scom, Bytes(c.length + 1)),
                  c.mayBeLonger ? Dispatch::Applied : Dispatch::Refused);
    }
}

TEST_F(Dispatching, EachBoardsGeneralAnswerHasItsOwnLength) {
    store.cyclRegT1.sStatutPac.ModifConfigSimple = 1;
    const PacValues before = store;
    // 312 bytes are right for the communication board and 416 for the regulation board; each
    // length is refused when it comes from the other.
    EXPECT_EQ(receive(6, 0, Bytes(312, 1)), Dispatch::Refused);
    EXPECT_EQ(receive(6, 0, Bytes(417, 1)), Dispatch::Refused);
    EXPECT_EQ(receive(6, 0, Bytes(416, 1), LIEN_COM::CommunicationBoard), Dispatch::Refused);
    EXPECT_EQ(std::exchange(lengthFault(), 0), 931);
    EXPECT_TRUE(store == before);
}

TEST_F(Dispatching, RadioStatusesAreTheEndOfALongEnoughSecondCyclicFrame) {
    // Eight statuses of 4 bytes take the last 32, so they start at 200 - 32 = 168. Byte 169 is
    // i8Rssi of the first, 0xC6 = 198 - 256 = -58, and byte 198 belongs to the last.
    receive(11, 1, sparse(200, {{169, 0xC6}, {198, 0x08}}));
    // One byte short of 160 + 32 = 192, so this frame has no room for statuses and the earlier
    // ones must survive it.
    receive(11, 1, Bytes(191, 0x10));
    EXPECT_EQ(store.sStatut_RF_III[0].i8Rssi, -58);
    EXPECT_EQ(store.sStatut_RF_III[7].bSondeAssociee, 1);
}

TEST_F(Dispatching, TheModelPicksTheFamilyPartAndTheOthersKeepTheirValues) {
    const auto& parts = store.cyclFrigo.sCyclRegFriPac;
    // The store is not cleared between calls, so each result also shows what the earlier models
    // left behind.
    const auto afterFrame = [&](int model, std::uint8_t filling) {
        store.sModele_PAC_III.u8ModelePAC = model;
        receive(10, 0, Bytes(148, filling));
        return std::array{parts.sRegFriPacTorix.sStatutFrigo.u8Fmin,
                          parts.sRegFriPacKiro.sInfoTrame.u8CodeTrameInconnu, parts.sRegFriPacGeo.sInSw.u8SW1,
                          parts.sRegFriPacSolvara.sStatutFrigo.u8Fmin};
    };
    // 17 and 18 fill the same part, 20 changes none of the four values, and 22 goes back to the
    // part of 16, where 7 replaces 1.
    EXPECT_EQ(afterFrame(16, 1), (std::array{1, 0, 0, 0}));
    EXPECT_EQ(afterFrame(17, 2), (std::array{1, 2, 0, 0}));
    EXPECT_EQ(afterFrame(18, 3), (std::array{1, 3, 0, 0}));
    EXPECT_EQ(afterFrame(19, 4), (std::array{1, 3, 4, 0}));
    EXPECT_EQ(afterFrame(20, 5), (std::array{1, 3, 4, 0}));
    EXPECT_EQ(afterFrame(21, 6), (std::array{1, 3, 4, 6}));
    EXPECT_EQ(afterFrame(22, 7), (std::array{7, 3, 4, 6}));
}

TEST_F(Dispatching, ThePumpDownPressuresFollowTheTorixCircuit) {
    // Low byte first: FC FF is 0xFFFC, which is -4 as a signed 16-bit number.
    const Bytes payload = sparse(148, {{64, 0xFC}, {65, 0xFF}, {68, 166}});
    receive(10, 0, payload);
    EXPECT_EQ(store.i16In_Pression_HP410, 0) << "the model is not known yet";

    store.sModele_PAC_III.u8ModelePAC = Model::Torix;
    receive(10, 0, payload);
    EXPECT_EQ(store.i16In_Pression_BP410, -4);
    EXPECT_EQ(store.i16In_Pression_HP410, 166);
}

TEST_F(Dispatching, AnOutdoorUnitsAnswerIsNeverAFaultHistory) {
    // 22/0 is also what SC_SAV_SOLVARA sends to an outdoor unit, so the answer carries the numbers
    // of a fault history. The source tells them apart, here 19 for the fourth unit, even when the
    // length of 504 fits.
    EXPECT_EQ(receive(22, 0, Bytes(504, 1), LIEN_COM{19}), Dispatch::Unhandled);
    EXPECT_TRUE(store == PacValues{});
}

TEST_F(Dispatching, TheEndOfAHeatPumpTestClearsItsSettings) {
    receive(22, 8, Bytes(8, 0xFF));
    receive(22, 9, {0});
    EXPECT_TRUE(store == PacValues{});
}

TEST_F(Dispatching, AnyFrameWithAPayloadClearsTheLengthFault) {
    struct Case {
        int com, scom;
        Bytes payload;
        Dispatch result;
        int faultAfter;
    };
    // An empty frame for 16/9 or 2/1 leaves the fault as it was, while 225/0 clears it even
    // without a payload. 17/20 has the length of a week, but its sub-command is not handled.
    const Case cases[] = {
        {16, 9, {}, Dispatch::Empty, 931},
        {2, 1, {}, Dispatch::Empty, 931},
        {225, 0, {}, Dispatch::Unhandled, 0},
        {99, 0, {1}, Dispatch::Unhandled, 0},
        {17, 20, Bytes(168, 1), Dispatch::Unhandled, 0},
        {2, 0, {1}, Dispatch::SelfUpdate, 0},
        {2, 3, {1}, Dispatch::SelfUpdate, 0},
        {2, 4, {1}, Dispatch::Unhandled, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.com << '/' << c.scom);
        lengthFault() = 931;
        EXPECT_EQ(receive(c.com, c.scom, c.payload), c.result);
        EXPECT_EQ(std::exchange(lengthFault(), 0), c.faultAfter);
        EXPECT_TRUE(store == PacValues{});
    }
}

// Also proves that no demonstration value is too wide for its field.
TEST_F(Dispatching, AControllerCanAnswerFromAStoreOfItsOwn) {
    PacValues controller;
    addDemoData(controller, "1234");
    for (const LIEN_COM board : {LIEN_COM::CommunicationBoard, LIEN_COM::RegulationBoard}) {
        receive(6, 0, SC_RECUP_GENERAL::payload(controller, board), board);
    }
    const auto answer = [&]<class... Command>(Command...) {
        (receive(Command::com, Command::scom, Command::payload(controller)), ...);
    };
    // CYC_REG_FRI has to come after the general answers: the regulation board's brings the model,
    // and the parser needs it to pick the family part.
    answer(SC_RECUP_TRAME2{}, CYC_REG_T1{}, CYC_REG_T2{}, CYC_REG_FRI{}, CYC_ETHER{}, SC_SAV_HISTO_ERR{});
    answer(SC_ENER_CONS_12M{}, SC_ENER_CONS_24H{}, SC_ENER_CONS_24J{}, SC_ENER_CUMUL_CONS{});
    answer(SC_ENER_PROD_12M{}, SC_ENER_PROD_24H{}, SC_ENER_PROD_24J{}, SC_ENER_CUMUL_PROD{});
    answer(SC_PROG_EXT_CHAUD{}, SC_PROG_EXT_FROID{}, SC_PROG_ECS{}, SC_PROG_PISCINE{},
           SC_PROG_MODE_SILENCE{});
    for (int zone = 1; zone <= zoneCount; ++zone) {
        // The two programs use sub-commands 0 to 7 and 8 to 15: zone 1 gives 0 and 8, zone 8 gives
        // 7 and 15.
        receive(17, zone - 1, SC_PROG_CHAUD_Z::payload(controller, zone));
        receive(17, zone + 7, SC_PROG_FROID_Z::payload(controller, zone));
    }

    // The parser copies this pressure out of the Torix circuit on receipt. The controller's store
    // has parsed nothing, so the copy is made by hand before the stores are compared.
    controller.i16In_Pression_BP410 =
        controller.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sInPress.i16InPressionBP410;
    EXPECT_TRUE(store == controller);
}

}  // namespace
}  // namespace kelvio
