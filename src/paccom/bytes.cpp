/*
 * Converts between raw bytes, little-endian integers and text, without checking any index.
 */
#include "paccom/bytes.h"

namespace kelvio {

// The bytes 0x34, 0x12 give 0x34 | 0x1200 = 0x1234. The result is 0 to 65535, never negative.
int getUint16(ByteView bytes, std::size_t index) {
    return bytes[index] | bytes[index + 1] << 8;
}

std::uint32_t getUint32(ByteView bytes, std::size_t index) {
    // The cast keeps the shift unsigned for a high half of 0x8000 or more.
    return getUint16(bytes, index) | static_cast<std::uint32_t>(getUint16(bytes, index + 2)) << 16;
}

// Keeps the low 16 bits: -2 becomes 0xFE, 0xFF.
Bytes setUint16(int value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

Bytes setUint32(std::uint32_t value) {
    Bytes bytes = setUint16(value & 0xFFFF);
    append(bytes, setUint16(value >> 16));
    return bytes;
}

void append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

std::string uint8toStr(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string trimmedText(ByteView bytes) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    std::string text = uint8toStr(bytes);
    std::ranges::replace(text, '\0', ' ');
    // For a text of blanks only, `npos` + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(blanks) + 1);
    return text.erase(0, text.find_first_not_of(blanks));
}

}  // namespace kelvio
