/*
 * Pins the frame format byte by byte: the checksum, what prepareTrame writes, what parse accepts
 * and refuses, and the number and text helpers. Expected bytes are literals, so an error made
 * alike in writing and reading still shows.
 */
#include <gtest/gtest.h>

#include "paccom/bytes.h"
#include "support/hex.h"

namespace kelvio {
namespace {

TEST(Crc, IsModbusAndCanBeContinued) {
    EXPECT_EQ(crc16Param(str2Uint8<9>("123456789")), 0x4B37);
    // The second argument is the checksum so far, which lets a message be summed in pieces.
    EXPECT_EQ(crc16Param(str2Uint8<5>("56789"), crc16Param(str2Uint8<4>("1234"))), 0x4B37);
}

TEST(Frame, WireBytes) {
    const Frame read{.destination = LIEN_COM::RegulationBoard, .com = 6, .scom = 1, .ctrl = CONTROL::Read};
    // 81 is scom 1 with bit 7 set for a read; the length 00 00 and two checksum bytes follow.
    EXPECT_EQ(prepareTrame(read), hex("04 01 06 81 00 00 6C FF"));

    // The source is never taken from the frame, and the length has two bytes.
    const Bytes wire = prepareTrame({.destination = LIEN_COM::CommunicationBoard,
                                     .source = LIEN_COM::CommunicationBoard,
                                     .com = 2,
                                     .scom = 193,
                                     .data = Bytes(0x102, 7)});
    // Six header bytes and two of checksum surround the data.
    ASSERT_EQ(wire.size(), 0x102u + 8);
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 7), hex("02 01 02 C1 02 01 07"));
}

const Bytes answer = hex("01 04 11 92 02 00 0A 0B 38 44");

TEST(Frame, IsReadBackWhateverFollowsIt) {
    const Frame expected{LIEN_COM::Screen, LIEN_COM::RegulationBoard, 17, 18, CONTROL::Read, {10, 11}};
    EXPECT_EQ(parse(answer), expected);
    EXPECT_EQ(parse(joined({answer, hex("FF FF")})), expected);
}

TEST(Frame, CutShortOrDamagedAnywhereIsNoFrame) {
    for (std::size_t i = 0; i < answer.size(); ++i) {
        EXPECT_FALSE(parse(ByteView(answer).first(i))) << i;
        Bytes damaged = answer;
        // A flipped length bit asks for 3 or 258 data bytes where only 2 came.
        damaged[i] ^= 0x01;
        EXPECT_FALSE(parse(damaged)) << i;
    }
}

TEST(ByteFields, NumbersAreLittleEndian) {
    EXPECT_EQ(getUint16(hex("00 34 F2"), 1), 0xF234);
    EXPECT_EQ(getUint32(hex("00 78 56 34 F2"), 1), 0xF2345678);
    EXPECT_EQ(setUint16(-2), hex("FE FF"));
    EXPECT_EQ(setUint32(0xF2345678), hex("78 56 34 F2"));
}

TEST(ByteFields, TextsAreCutPaddedAndTrimmed) {
    EXPECT_EQ(uint8toStr(str2Uint8<4>("ab")), std::string("ab\0\0", 4));
    EXPECT_EQ(uint8toStr(str2Uint8<4>("abcdef")), "abcd");
    // Zeros and spaces go at both ends, while a zero inside the text becomes a space.
    EXPECT_EQ(trimmedText(hex("00 20 41 00 E9 20 00")), "A \xE9");
    EXPECT_EQ(trimmedText(Bytes(10)), "");
}

}  // namespace
}  // namespace kelvio
