/*
 * Builds commands from a PacValues store, compares their headers and payloads with written-out
 * bytes, and feeds answers to FrameParser to see what they change. markedStore() gives its records
 * distinct first bytes, so a payload with records swapped or missing does not match. writes()
 * lists commands whose answers are applied, and the round-trip test uses its order as an index.
 * Further groups cover reads, orders whose answer is left unhandled, self-update and resets;
 * expectOnTheWire() does the comparing for them.
 */
#include "paccom/commands.h"

#include <gtest/gtest.h>

#include "paccom/frame_parser.h"
#include "support/hex.h"

namespace kelvio {
namespace {

// A record's length and the byte that it starts with in markedStore().
Bytes record(std::uint8_t mark, std::size_t length) {
    // The mark takes one byte of the length, so length must be at least 1: 0 would wrap round in
    // the unsigned subtraction. record(0x11, 16) is 0x11 and 15 zeros.
    return joined({{mark}, Bytes(length - 1)});
}

// The first byte of every record that is sent tells it from the others.
PacValues markedStore() {
    PacValues store;
    const auto mark = [](auto& target, int value, auto... form) {
        target.putVal(record(value, target.length), form...);
    };
    // Zone i + 1 is kept at index i, so zone 1 carries 0x11, 0x21, 0x51 and 0x61, and zone 8
    // carries 0x18, 0x28, 0x58 and 0x68; the ranges do not meet.
    for (int i = 0; i < 8; ++i) {
        mark(store.sMode_Zx_III[i], 0x11 + i);
        mark(store.sParam_Zx_III[i], 0x21 + i, false);
        store.au8ProgChaudZX_III[i][0][0] = 0x51 + i;
        store.au8ProgFroidZX_III[i][0][0] = 0x61 + i;
    }
    store.sParam_Zx_III[8].bGroupeActif = 1;  // these two show in the group form only
    store.sParam_Zx_III[9].bFanForce = 1;
    mark(store.sMode_PAC_III, 0x31);
    mark(store.sMode_ECS_III, 0x32);
    mark(store.sMode_Piscine_III, 0x33);
    mark(store.sMode_RegulExt_III, 0x34);
    mark(store.sParam_PAC_III, 0x35);
    mark(store.sParam_ECS_III, 0x36);
    mark(store.sParam_Piscine_III, 0x37);
    mark(store.sParamRegulExt_III, 0x38);
    mark(store.sParam_Frigo_III, 0x39);
    mark(store.sParam_Utilisateur_III, 0x3A);
    mark(store.sOption_PAC_III, 0x3B);
    mark(store.sInstall_PAC_III, 0x3C);
    mark(store.sParamModbus, 0x3D);
    mark(store.sParam_SAV_III, 0x3E);
    mark(store.sParam_TestPAC_III, 0x3F);
    mark(store.sModele_UE, 0x40);
    store.sModele_PAC_III.u8ModelePAC = Model::GroundSource;
    store.sConfig_PAC_III.TypeCaptage = 2;
    store.sDate_Mise_Heure.Year = 27;
    store.au8ProgRegulExtChaud_III[0][0] = 0x71;
    store.au8ProgRegulExtFroid_III[0][0] = 0x72;
    store.au8Prog_ECS_III[0][0] = 0x73;
    store.au8Prog_Piscine_III[0][0] = 0x74;
    store.au8Prog_ModeSilence_III[0][0] = 0x75;
    // The bytes all differ, so the expected payload shows their order: low byte first, 0x0102 as
    // 02 01 and 0x03040506 as 06 05 04 03.
    store.savParamNumero = 0x0102;
    store.savParamValeur = 0x03040506;
    store.modeCommande = 0x1234;
    store.NumTestComp = 9;
    return store;
}

Bytes eightRecords(int firstMark, std::size_t length) {
    Bytes bytes;
    for (int i = 0; i < 8; ++i) append(bytes, record(firstMark + i, length));
    return bytes;
}

struct Case {
    Frame built;
    // Control and sub-command share the last of the four bytes, where a read adds 0x80:
    // SC_PROG_CHAUD_Z for zone 8 would be 07 to write and is 87 to read.
    const char* header;  // destination, source, command, control and sub-command
    Bytes payload{};
};

void expectOnTheWire(const Case& expected) {
    // Four bytes of the wire form are compared here; the payload is checked in the frame as built,
    // so what prepareTrame() puts after the header is outside this check.
    const Bytes wire = prepareTrame(expected.built);
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 4), hex(expected.header));
    EXPECT_EQ(expected.built.data, expected.payload) << expected.header;
}

// The commands whose answer repeats the records sent.
std::vector<Case> writes(const PacValues& store) {
    const Bytes zoneModes = eightRecords(0x11, 16), heatPump = record(0x31, 4);
    const Bytes hotWater = record(0x32, 16), pool = record(0x33, 16), external = record(0x34, 16);
    // The groups have no mark of their own: bGroupeActif alone makes the first byte 0x80, and
    // bFanForce alone makes it 0x04.
    const Bytes groupA = record(0x80, 32), groupB = record(0x04, 32), installation = record(0x3C, 48);
    // The position in this list matters: the round-trip test builds the list again from another
    // store and compares entries with the same index. Zones count from 1 but sub-commands from 0,
    // and SC_PROG_FROID_Z follows SC_PROG_CHAUD_Z at 8.
    return {
        {C_USER_Z::build(store, 1), "04 01 10 00", record(0x11, 16)},
        {C_USER_Z::build(store, 8), "04 01 10 07", record(0x18, 16)},
        {C_USER_REG_EXT::build(store), "04 01 10 08", external},
        {C_USER_ECS::build(store), "04 01 10 09", hotWater},
        {C_USER_PISCINE::build(store), "04 01 10 0A", pool},
        {C_USER_PARAM::build(store), "04 01 10 0B", hex("31 00 00 00 3A 00 00 00")},
        {C_USER_VACANCES::build(store), "04 01 10 0E",
         joined({zoneModes, hotWater, pool, external, record(0x35, 36)})},
        {SC_USER_ZX::build(store), "04 01 10 10", joined({heatPump, zoneModes, external, hotWater, pool})},
        {SC_PROG_CHAUD_Z::build(store, 1), "04 01 11 00", record(0x51, 168)},
        {SC_PROG_CHAUD_Z::build(store, 8, CONTROL::Read), "04 01 11 87", record(0x58, 168)},
        {SC_PROG_FROID_Z::build(store, 1, CONTROL::Read), "04 01 11 88", record(0x61, 168)},
        {SC_PROG_FROID_Z::build(store, 8), "04 01 11 0F", record(0x68, 168)},
        {SC_PROG_EXT_CHAUD::build(store), "04 01 11 10", record(0x71, 168)},
        {SC_PROG_EXT_FROID::build(store), "04 01 11 11", record(0x72, 168)},
        {SC_PROG_ECS::build(store, CONTROL::Read), "04 01 11 92", record(0x73, 168)},
        {SC_PROG_PISCINE::build(store), "04 01 11 13", record(0x74, 168)},
        {SC_PROG_MODE_SILENCE::build(store), "04 01 11 15", record(0x75, 168)},
        {SC_PARAM_Z::build(store, 8), "04 01 13 07", record(0x28, 32)},
        {SC_PARAM_Z::build(store, 9), "04 01 13 08", groupA},
        {SC_PARAM_Z::build(store, 10), "04 01 13 09", groupB},
        {SC_PARAM_REG_EXT::build(store), "04 01 13 0A", record(0x38, 8)},
        {SC_PARAM_ECS::build(store), "04 01 13 0B", record(0x36, 12)},
        {SC_PARAM_PISCINE::build(store), "04 01 13 0C", record(0x37, 8)},
        {SC_PARAM_ZX::build(store), "04 01 13 0D",
         joined(
             {eightRecords(0x21, 32), groupA, groupB, record(0x38, 8), record(0x36, 12), record(0x37, 8)})},
        {SC_INSTALL_PARAM::build(store), "04 01 13 0E",
         joined({record(0x3B, 8), record(0x35, 36), record(0x39, 4)})},
        {SC_INSTALL_INSTALL_PAC::build(store), "04 01 13 13", installation},
        {SC_INSTALL_MODBUS::build(store), "02 01 13 16", record(0x3D, 8)},
        {SC_USINE_PARAM::build(store), "04 01 15 01",
         joined({record(19, 8), hex("00 00 00 00 00 02 00 00")})},
        {SC_INSTALL_CONFIG_PAC::build(store), "04 01 13 12", hex("00 00 00 00 00 02 00 00")},
        {SC_USINE_INSTALL_PAC::build(store), "04 01 15 03", installation},
        {SC_USINE_PASSWORD::build(store), "04 01 15 04", installation},
        {SC_SAV_SHUNT_TEMPO::build(store), "04 01 16 04", record(0x3E, 4)},
        {SC_SAV_TEST_PAC::build(store), "04 01 16 08", record(0x3F, 8)},
    };
}

TEST(Commands, WritesCarryTheirRecordsInOrder) {
    for (const Case& write : writes(markedStore())) expectOnTheWire(write);
}

TEST(Commands, TheAnswerToAWriteLandsInTheRecordsSent) {
    const std::vector<Case> answers = writes(markedStore());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(answers[i].header);
        PacValues store;
        // The configuration record is decoded by the model, so the store has to know it first. The
        // answer to SC_USINE_PARAM brings the model itself, so its command number starts without
        // one.
        if (answers[i].built.com != SC_USINE_PARAM::com)
            store.sModele_PAC_III.u8ModelePAC = Model::GroundSource;
        const PacValues before = store;

        Frame answer = answers[i].built;
        // A record has to fit to the byte: where 16 are expected, both 15 and 17 are refused. The
        // filling of 0x01 would show in the store if part of it were applied.
        for (const std::size_t wrongLength : {answers[i].payload.size() - 1, answers[i].payload.size() + 1}) {
            answer.data.assign(wrongLength, 0x01);
            EXPECT_EQ(FrameParser::parseFrame(answer, store), Dispatch::Refused);
            // The fault number is taken out again, so the comparison with `before` is about the
            // rest of the store and the next wrong length has to raise it anew.
            EXPECT_EQ(std::exchange(store.au16Liste_Erreur_En_Cours_IHM[1], 0), 931);
            EXPECT_TRUE(store == before);
        }

        answer.data = answers[i].payload;
        EXPECT_EQ(FrameParser::parseFrame(answer, store), Dispatch::Applied);
        // Building the same command from the store just filled must give back the payload, which
        // shows that parsing and building agree on the layout.
        EXPECT_EQ(writes(store)[i].built.data, answers[i].payload);
    }
}

TEST(Commands, ReadsAreEmpty) {
    const PacValues store;
    // A read sets bit 7 of the last header byte. SC_RECUP_GENERAL sends the same 06 80 to both
    // boards, and the destination alone tells the two requests apart.
    const Case reads[] = {
        {SC_RECUP_GENERAL::build(store, LIEN_COM::CommunicationBoard), "02 01 06 80"},
        {SC_RECUP_GENERAL::build(store, LIEN_COM::RegulationBoard), "04 01 06 80"},
        {SC_RECUP_TRAME2::build(store), "04 01 06 81"},
        {SC_RECUP_CONFIG_SOLVARA::build(store), "04 01 06 82"},
        {SC_ENER_CONS_12M::build(store), "04 01 12 80"},
        {SC_ENER_CONS_24H::build(store), "04 01 12 81"},
        {SC_ENER_CONS_24J::build(store), "04 01 12 82"},
        {SC_ENER_CUMUL_CONS::build(store), "04 01 12 83"},
        {SC_ENER_CUMUL_PROD::build(store), "04 01 12 84"},
        {SC_ENER_PROD_12M::build(store), "04 01 12 85"},
        {SC_ENER_PROD_24H::build(store), "04 01 12 86"},
        {SC_ENER_PROD_24J::build(store), "04 01 12 87"},
        {SC_SAV_HISTO_ERR::build(store), "04 01 16 80"},
    };
    for (const Case& read : reads) expectOnTheWire(read);
}

TEST(Commands, OrdersWhoseAnswerChangesNothing) {
    const PacValues store = markedStore();
    // Outdoor unit n has the address 0x0F + n, so units 1 and 8 are 0x10 and 0x17.
    // SC_INSTALL_TH_DISSO_Z lies ten sub-commands after SC_INSTALL_TH_ASSO_Z: zone 8 is 7 in one
    // and 17, hex 11, in the other.
    const Case orders[] = {
        {RESTART_PAC::build(store), "02 01 05 00"},
        {C_USER_DATE::build(store), "04 01 10 0F", record(27, 8)},
        {SC_INSTALL_RAZ_CONFIG::build(store), "04 01 13 11"},
        {SC_INSTALL_TH_ASSO_Z::build(store, 1), "04 01 14 00"},
        {SC_INSTALL_TH_ASSO_Z::build(store, 8), "04 01 14 07"},
        {SC_INSTALL_TH_DISSO_Z::build(store, 1), "04 01 14 0A"},
        {SC_INSTALL_TH_DISSO_Z::build(store, 8), "04 01 14 11"},
        {SC_USINE_SOLVARA::build(store, outdoorUnit(8)), "17 01 15 00", record(0x40, 16)},
        {SC_USINE_RAZ_CONFIG::build(store), "04 01 15 05"},
        {SC_SAV_SOLVARA::build(store, outdoorUnit(1)), "10 01 16 00", hex("34 12")},
        {SC_SAV_SOLVARA::build(store, outdoorUnit(8)), "17 01 16 00", hex("34 12")},
        {SC_SAV_PARAM::build(store), "04 01 16 02", hex("02 01 06 05 04 03")},
        {SC_SAV_TEST_CPS::build(store), "04 01 16 05", hex("09")},
        {SC_SAV_TEST_CPS_START::build(store), "04 01 16 06"},
        {SC_SAV_TEST_CPS_STOP::build(store), "04 01 16 07"},
        {SC_SAV_PAR21::build(store), "10 01 16 0C", hex("34")},
        {SC_SAV_ETHER::build(store, 255), "02 01 16 0F", hex("00 FF 00 00 00 00 00 00 00")},
        {SC_SAV_RAZ_SOFT_FLASH::build(store), "02 01 16 11"},
        {SC_TYPE_PUMP_DOWN::build(store), "04 01 16 1D"},
        {SC_TYPE_PUMP_DOWN_STOP::build(store), "04 01 16 1E"},
    };
    for (const Case& order : orders) {
        expectOnTheWire(order);
        PacValues answered = store;
        // The answer comes from the address that the order went to. It has a payload, so it cannot
        // pass for an empty frame, and its ones could show in the store if they were taken in.
        const Frame answer{.source = order.built.destination,
                           .com = order.built.com,
                           .scom = order.built.scom,
                           .data = Bytes(8, 1)};
        EXPECT_EQ(FrameParser::parseFrame(answer, answered), Dispatch::Unhandled) << order.header;
        EXPECT_TRUE(answered == store) << order.header;
    }
}

TEST(Commands, SelfUpdate) {
    const PacValues store;
    expectOnTheWire({SC_UPLOAD_APK_ASK::build(store, "IH0119"), "02 01 02 81", hex("49 48 30 31 31 39")});
    // These three have both top bits of the last header byte set, where the request before them
    // has just the top one.
    expectOnTheWire({SC_UPLOAD_APK_GENERAL::build(store), "02 01 02 C0"});
    expectOnTheWire({SC_UPLOAD_APK_START::build(store), "02 01 02 C1"});
    expectOnTheWire({SC_UPLOAD_APK_END::build(store), "02 01 02 C2"});
}

TEST(Commands, AWeekGoesDayAfterDay) {
    PacValues store;
    // A week is 7 x 24 = 168 bytes: Tuesday's entry 2 is at 24 + 2 = 26, and Sunday's entry 23 is
    // at 6 x 24 + 23 = 167, the last byte.
    store.au8Prog_ECS_III[DayOfWeek::Tuesday][2] = 0x55;
    store.au8Prog_ECS_III[DayOfWeek::Sunday][23] = 0xAA;
    EXPECT_EQ(SC_PROG_ECS::build(store).data, joined({Bytes(26), {0x55}, Bytes(140), {0xAA}}));
}

TEST(Commands, TheCommissioningDateTravelsAlone) {
    PacValues store;
    // The third byte is the day, 0x0A = 10. The date is part of the installation record, yet these
    // eight bytes have a sub-command of their own in both directions.
    const Bytes date = hex("1A 01 0A 09 1E 00 05 00");
    FrameParser::parseFrame({.com = 19, .scom = 15, .data = date}, store);
    EXPECT_EQ(store.sInstall_PAC_III.sDateMiseEnService.Date, 10);
    expectOnTheWire({SC_INSTALL_DATE_INSTALL::build(store), "04 01 13 0F", date});
}

TEST(Commands, ANumberOutOfRangeNeverBecomesAnotherCommand) {
    const PacValues store;
    EXPECT_THROW(C_USER_Z::build(store, 0), std::out_of_range);
    // The sub-command is the zone less 1 here, so an unchecked number would land on a neighbour: 9
    // would give 08, which is C_USER_REG_EXT. In the same way 11 in SC_PARAM_Z would be
    // SC_PARAM_REG_EXT, and 9 in SC_PROG_CHAUD_Z would be SC_PROG_FROID_Z for zone 1.
    EXPECT_THROW(C_USER_Z::build(store, 9), std::out_of_range);
    EXPECT_THROW(SC_PARAM_Z::build(store, 11), std::out_of_range);
    EXPECT_THROW(SC_PROG_CHAUD_Z::build(store, 9), std::out_of_range);
    EXPECT_THROW(SC_INSTALL_TH_ASSO_Z::build(store, 11), std::out_of_range);
    EXPECT_THROW(outdoorUnit(9), std::out_of_range);
}

// Both building the command and receiving its answer must turn `before` into `after`.
template <class Command>
void expectReset(const char* header, const PacValues& before, const PacValues& after) {
    // Two copies, because building changes the store it is given: the answer must do the whole
    // reset by itself on a store that no build has touched.
    PacValues built = before, answered = before;
    expectOnTheWire({Command::build(built), header});
    FrameParser::parseFrame({.com = Command::com, .scom = Command::scom, .data = {0}}, answered);
    EXPECT_TRUE(built == after) << header;
    EXPECT_TRUE(answered == after) << header;
}

TEST(Commands, EnergyResets) {
    PacValues before;
    // The controller's own date: SC_ENER_RAZ writes it into sDatePartiel, which goes from 24 to
    // 26.
    before.cyclRegT1.sDate = {.Year = 26};
    // Copied before the histories are filled, so they are empty in this expected store.
    PacValues cleared = before;
    for (auto* history :
         {&before.sEnergieCons12M_III, &before.sEnergieCons24J_III, &before.sEnergieCons24H_III}) {
        history->putVal(Bytes(340, 1));
    }
    before.sEnergieProd12M_III = before.sEnergieProd24J_III =
        before.sEnergieProd24H_III = {.au16ECS = {5}, .u8Index = 3};
    before.sEnergieConsCumul_III = before.sEnergieProdCumul_III = {.u32ECSAnnee = 1,
                                                                   .sDateAnnee = {.Year = 23},
                                                                   .u32ChaudPartiel = 2,
                                                                   .u32FroidPartiel = 3,
                                                                   .u32ECSPartiel = 4,
                                                                   .u32PiscinePartiel = 5,
                                                                   .sDatePartiel = {.Year = 24},
                                                                   .u32ChaudService = 6,
                                                                   .sDateService = {.Year = 25}};

    // SC_ENER_RAZ zeroes the four partial counters and leaves the histories, the year's values and
    // the service values as they were.
    PacValues partial = before;
    partial.sEnergieConsCumul_III = partial.sEnergieProdCumul_III = {.u32ECSAnnee = 1,
                                                                     .sDateAnnee = {.Year = 23},
                                                                     .sDatePartiel = {.Year = 26},
                                                                     .u32ChaudService = 6,
                                                                     .sDateService = {.Year = 25}};
    expectReset<SC_ENER_RAZ>("04 01 12 08", before, partial);

    // This reset empties the histories and zeroes the counters, but the three dates stay, even
    // sDatePartiel, which does not take the current 26.
    cleared.sEnergieConsCumul_III = cleared.sEnergieProdCumul_III = {
        .sDateAnnee = {.Year = 23}, .sDatePartiel = {.Year = 24}, .sDateService = {.Year = 25}};
    expectReset<SC_USINE_RAZ_ENERGIE>("04 01 15 06", before, cleared);
}

TEST(Commands, ClearingTheFaultHistoryLeavesItsDates) {
    PacValues before, after;
    before.sHistoErreur_III.putVal(Bytes(504, 1));
    // 50 fault numbers of two bytes take the first 100 bytes, and the dates take the next 400. The
    // last 4 are cleared with the numbers: 100 + 400 + 4 = 504.
    after.sHistoErreur_III.putVal(joined({Bytes(100), Bytes(400, 1), Bytes(4)}));
    expectReset<SC_INSTALL_RAZ_HISTO_ERR>("04 01 13 10", before, after);
}

}  // namespace
}  // namespace kelvio
