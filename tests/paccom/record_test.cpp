/*
 * Checks how records behave once received: what they send back, how values are cut to their
 * fields, how they compare, how a draft merges edits with newer data, and how they are logged.
 * Most tests take a record through putVal, perhaps change a member, and read it again with getVal.
 * Some records take a form argument, such as a model or a flag, which decides how their bytes are
 * read and must be the same in both calls. Bits that no member names still count, both in what is
 * sent and in comparisons.
 */
#include <gmock/gmock.h>

#include "paccom/pac_values.h"
#include "support/hex.h"

namespace kelvio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What a record sends back after it received `bytes`.
template <class R>
Bytes echoOf(const Bytes& bytes, auto... form) {
    // A fresh record each time, so that nothing in the result can come from an earlier call. The
    // pack is empty for records that have one form only.
    R record;
    record.putVal(bytes, form...);
    return record.getVal(form...);
}

template <class R>
Bytes echoOfOnes(auto... form) {
    return echoOf<R>(Bytes(R::length, 0xFF), form...);
}

// 01 02 03 …: no byte is zero, and each differs from its neighbours.
Bytes counting(std::size_t length) {
    Bytes bytes(length);
    // The remainder runs from 0 to 254, so the values run from 1 to 255 and then start again at 1:
    // index 254 gives 255 and index 255 gives 1.
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i % 255 + 1);
    return bytes;
}

TEST(Record, BitsThatNoMemberNamesComeBack) {
    S_PARAM_ECS ecs;
    ecs.putVal(hex("00 00 00 00 00 00 00 00 DE AD BE EF"));
    // Sets bit 5 of byte 3, the 20 below. The four bytes from offset 8 must survive the change of
    // a neighbour.
    ecs.bSolaire = 1;
    EXPECT_EQ(ecs.getVal(), hex("00 00 00 20 00 00 00 00 DE AD BE EF"));

    EXPECT_EQ(echoOfOnes<S_PARAM_ETHER_WIFI>(), Bytes(192, 0xFF));
    EXPECT_EQ(echoOfOnes<S_HISTO_ERR>(), Bytes(504, 0xFF));
}

// Received as `Bytes(length, 0xFF)` and as counting(length), sent back unchanged.
template <class R>
void expectEcho(auto... form) {
    // The two patterns find different faults: all ones shows a bit that is dropped, while counting
    // shows bytes that are swapped or moved, which all ones cannot.
    for (const Bytes& received : {Bytes(R::length, 0xFF), counting(R::length)}) {
        EXPECT_EQ(echoOf<R>(received, form...), received) << R::csvPrefix;
    }
}

// The commands send these whole, so that a page that changes one member sends the others as they came.
TEST(Record, EveryRecordThatIsSentComesBackAsItCame) {
    expectEcho<S_DATE>();
    expectEcho<S_MODELE_PAC>();
    expectEcho<S_OPTION_PAC>();
    expectEcho<S_INSTALL_PAC>();
    // This form alone is expected to return every byte; a test below shows another model sending
    // zeros for all but the first.
    expectEcho<S_CONFIG_PAC>(Model::GroundSource);
    expectEcho<S_MODE_ZX>();
    expectEcho<S_MODE_REG_EXT>();
    expectEcho<S_MODE_ECS>();
    expectEcho<S_MODE_PISCINE>();
    // The flag selects between two readings of the same bytes, so both need the round trip.
    expectEcho<S_PARAM_ZX>(false);
    expectEcho<S_PARAM_ZX>(true);
    expectEcho<S_PARAM_REG_EXT>();
    expectEcho<S_PARAM_ECS>();
    expectEcho<S_PARAM_PISCINE>();
    expectEcho<S_PARAM_FRIGO>();
    expectEcho<S_PARAM_UTILISATEUR>();
    expectEcho<S_PARAM_ETHER_MODBUS>();
    expectEcho<S_PARAM_SAV>();
    expectEcho<S_PARAM_TEST_PAC>();
}

// The heat pump's mode record ends in a byte that is always sent as 0, whatever came.
TEST(Record, TheHeatPumpModeSendsItsLastByteAsZero) {
    EXPECT_EQ(echoOf<S_MODE_PAC>(hex("FF 12 34 56")), hex("FF 12 34 00"));
}

// Byte 1 bit 5 of the installation parameters is read as 0, so that the primary circulator is controlled or
// relay-switched and nothing in between.
TEST(Record, TheHeatPumpParametersGiveBackAllButTheCirculatorsLowBit) {
    Bytes expected(36, 0xFF);
    // FF without bit 5 (0x20) is DF.
    expected[1] = 0xDF;
    EXPECT_EQ(echoOfOnes<S_PARAM_PAC>(), expected);
    const Bytes received = counting(36);  // byte 1 is 02, and bit 5 is already clear
    EXPECT_EQ(echoOf<S_PARAM_PAC>(received), received);
}

TEST(Record, OtherModelsNeitherSendNorKeepTheGroundSourceSettings) {
    EXPECT_EQ(echoOfOnes<S_CONFIG_PAC>(Model::Torix), hex("FF 00 00 00 00 00 00 00"));
    S_CONFIG_PAC config{.bFreecooling = 1, .TypeCaptage = 2};
    EXPECT_EQ(config.getVal(Model::Torix), Bytes(8));
    // The members set above must be cleared by this call, not merely left out of what is sent, for
    // the comparison with a fresh record to hold.
    config.putVal(hex("00 FF FF FF FF FF FF FF"), Model::Torix);
    EXPECT_TRUE(config == S_CONFIG_PAC{});
}

TEST(Record, AValueTooWideNeverSpillsIntoItsNeighbours) {
    // The field is three bits wide from bit 2, so 0xFF and -1 are both cut to 7, and 7 << 2 is 1C.
    EXPECT_EQ(S_PARAM_FRIGO{.Reduc_PW = 0xFF}.getVal(), hex("1C 00 00 00"));
    EXPECT_EQ(S_PARAM_FRIGO{.Reduc_PW = -1}.getVal(), hex("1C 00 00 00"));
    // A one-bit field keeps only the lowest bit of 2, which is 0.
    EXPECT_EQ(S_PARAM_FRIGO{.Type_Degivrage = 2}.getVal(), hex("00 00 00 00"));
    // 0x12345 loses its top digit and leaves as 45 23.
    EXPECT_EQ(S_PARAM_TEST_PAC{.i16Teau = 0x12345}.getVal(), hex("00 00 45 23 00 00 00 00"));
    EXPECT_EQ(S_PARAM_REG_EXT{.u8LoiDeau = {0x1FF}}.getVal(), hex("00 00 FF 00 00 00 00 00"));
}

TEST(Record, TooFewBytesChangeNothing) {
    S_DATE date{.Year = 26};
    // A date needs eight bytes. With seven, putVal returns false before it touches any member, so
    // the year stays 26.
    EXPECT_FALSE(date.putVal(Bytes(7, 1)));
    EXPECT_TRUE(date == S_DATE{.Year = 26});
}

TEST(Record, ThePrimaryCirculatorReadsAsControlledOrRelay) {
    S_PARAM_PAC parameters;
    // Bits 5 and 6 hold the type. With bit 5 read as 0, the pair 01 counts as 00 here and 11 as 10
    // below.
    parameters.putVal(joined({hex("00 20"), Bytes(34)}));
    EXPECT_EQ(parameters.TypeCirculateur, CirculatorType::Controlled);
    parameters.putVal(joined({hex("00 60"), Bytes(34)}));
    EXPECT_EQ(parameters.TypeCirculateur, CirculatorType::Relay);
}

TEST(Record, AChangeOfEmitterDoesNotTurnACirculatorIntoADamper) {
    S_PARAM_ZX zone;
    // Bytes 2 to 4 hold the circulator settings, which the same bytes would give another meaning
    // for a ducted zone.
    zone.putVal(joined({hex("00 00 D7 11 22"), Bytes(27)}), false);
    zone.TypeEmmetteur = EmitterType::Ducted;
    // For a ducted zone those bytes go out as zeros, and the emitter type shows as C0 in byte 5.
    EXPECT_EQ(zone.getVal(false), joined({hex("00 00 00 00 00 C0"), Bytes(26)}));
    // The circulator settings were only withheld, not erased, so choosing the floor again brings
    // them back.
    zone.TypeEmmetteur = EmitterType::Floor;
    EXPECT_EQ(zone.getVal(false), joined({hex("00 00 D7 11 22"), Bytes(27)}));
}

TEST(Record, ComparisonSeesEveryFormAndTheUnnamedBits) {
    EXPECT_FALSE(S_PARAM_ZX{.bGroupeActif = 1} == S_PARAM_ZX{});
    EXPECT_FALSE(S_PARAM_ZX{.u8LoiDeau = {1}} == S_PARAM_ZX{});
    // In2 stands for members held as single bits, which the comparison must not skip.
    EXPECT_FALSE(S_IN_TOR_REG{.In2 = 1} == S_IN_TOR_REG{});

    PacValues store;
    EXPECT_TRUE(store == PacValues{});
    // The last byte of the last date: a comparison that stopped early, or looked at named members
    // only, would miss it.
    store.sHistoErreur_III.sDates[49].putVal(hex("00 00 00 00 00 00 00 80"));
    EXPECT_FALSE(store == PacValues{});
}

// A zone as the heat pump sends it, with a last byte that no member names.
S_PARAM_ZX zone(const char* name, const WaterLawPoints& law, int emitter, std::uint8_t unnamed) {
    S_PARAM_ZX entry;
    // Must come before the assignments: putVal fills the whole record and would overwrite them.
    // The 31 zeros and the unnamed byte make the 32 that a zone needs.
    entry.putVal(joined({Bytes(31), Bytes{unnamed}}), false);
    entry.u8NomZone = str2Uint8<10>(name);
    entry.u8LoiDeau = law;
    entry.TypeEmmetteur = emitter;
    return entry;
}

TEST(Draft, KeepsWhatWasChangedAndFollowsTheRest) {
    S_PARAM_ZX image = zone("Salon", {29, 31, 34, 38, 42, 45}, EmitterType::Floor, 0xAA);
    // The draft starts from this image and can later tell an edited member from one that merely
    // differs in a newer image.
    Draft<S_PARAM_ZX> draft(image);
    draft.over(image).u8NomZone = str2Uint8<10>("Sejour");
    // Editing one point claims the whole law: below, the first five points are still the old ones
    // and not 30 to 43.
    draft.over(image).u8LoiDeau[5] = 48;

    // A name or a law is one value: "Living" shares letters with both names.
    image = zone("Living", {30, 32, 35, 39, 43, 46}, EmitterType::FanCoil, 0xBB);
    const S_PARAM_ZX& shown = draft.over(image);
    EXPECT_EQ(shown.u8NomZone, str2Uint8<10>("Sejour"));
    EXPECT_THAT(shown.u8LoiDeau, ElementsAre(29, 31, 34, 38, 42, 48));
    EXPECT_EQ(shown.TypeEmmetteur, EmitterType::FanCoil);
    // The unnamed byte was never edited, so it comes from the newer image.
    EXPECT_EQ(shown.getVal(false).back(), 0xBB);

    draft.commitTo(image);  // sent
    // Without the commit, the draft would still show its own "Sejour" here.
    image.u8NomZone = str2Uint8<10>("Atelier");
    EXPECT_EQ(draft.over(image).u8NomZone, str2Uint8<10>("Atelier"))
        << "once the heat pump has it, it follows";
}

TEST(RecordLog, ACellPerMember) {
    // Members left out are logged as 0, so header and content keep the same length and match cell
    // by cell.
    const S_MODE_ZX mode{.Mode = 2, .i16Consigne_Tint_Reduit = -5, .i16Consigne_Tint_Vacances = 140};
    EXPECT_THAT(mode.toCSVHeader(),
                ElementsAre("MODE ZX : Mode", "MODE ZX : Exception", "MODE ZX : i16Consigne_Tint_Reduit",
                            "MODE ZX : i16Consigne_Tint_Normal", "MODE ZX : i16Consigne_Tint_Confort",
                            "MODE ZX : u16Time_Sablier", "MODE ZX : i16Consigne_Tint_Sablier",
                            "MODE ZX : i16Consigne_Tint_Vacances"));
    EXPECT_THAT(mode.toCSVContent(), ElementsAre("2", "0", "-5", "0", "0", "0", "0", "140"));
}

// The value under the first `column` that follows the cell `label`.
std::string logged(const auto& record, const char* label, const char* column) {
    // Columns such as "STATUT ZX : i16Tint" occur once per zone, so the search for the column
    // starts at the label. If either is absent, the position equals the header's length and at()
    // throws, provided the content is as long.
    const CsvCells header = record.toCSVHeader();
    const auto cell = std::find(std::ranges::find(header, label), header.end(), column);
    return record.toCSVContent().at(cell - header.begin());
}

TEST(RecordLog, SubRecordsFollowTheirLabels) {
    PacValues store;
    // Zones count from 0 in the code and from 1 in the log, so this one appears under "Zone 2".
    store.zoneStatus(1).i16Tint = 201;
    store.zoneStatus(GroupEntry::B).i16Tint = 209;
    store.cyclRegT1.sStatutPac.sOutTorReg.PW_Relec = 3;
    // Above 2,147,483,647, so a log that went through a signed 32-bit number would print it as
    // negative.
    store.cyclRegT1.sStatutTpsFonct.u32TpsCompresseur1 = 4'000'000'000;
    // Two models' records are filled in one store, and both values are read back below, so neither
    // overlays the other.
    store.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sStatutMitsu.Autre = 450;
    store.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sOutTor.V4V_R410 = 1;

    const auto& first = store.cyclRegT1;
    EXPECT_EQ(logged(first, "CYCLIQUE T1", "OUT TOR REG : PW_Relec"), "3");
    EXPECT_EQ(logged(first, "Zone 1", "STATUT ZX : i16Tint"), "0");
    EXPECT_EQ(logged(first, "Zone 2", "STATUT ZX : i16Tint"), "201");
    // The label only sets where the search starts: this counter is no part of a zone but comes
    // later in the record.
    EXPECT_EQ(logged(first, "Zone 2", "STATUT TPS FONCT : u32TpsCompresseur1"), "4000000000");
    EXPECT_EQ(logged(first, "Debug 1", "Debug 8"), " ");
    EXPECT_EQ(logged(store.cyclRegT2, "Groupe B", "STATUT ZX : i16Tint"), "209");
    EXPECT_EQ(logged(store.cyclFrigo, "REG FRI COMMUN", "S_CYC_FRI_COMMUN : u16NbDegivrage"), "0");
    EXPECT_EQ(logged(store.cyclFrigo, "REG FRI PAC", "STATUT MITSU : Autre (Teau depart priamire Mistu SUZ)"),
              "450");
    EXPECT_EQ(logged(store.cyclFrigo, "REG FRI PAC", "OUT TOR FIROG TORIX : V4V_R410"), "1");

    // The error lists and the consumed power are members of the status, yet must have no column.
    EXPECT_THAT(first.toCSVHeader(), Not(Contains(HasSubstr("Liste_Erreur"))));
    EXPECT_THAT(first.toCSVHeader(), Not(Contains(HasSubstr("Consommee"))));
}

}  // namespace
}  // namespace kelvio
