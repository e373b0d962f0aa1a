/*
 * Moves integers in and out of bit fields that may straddle bytes, and collects the values and log
 * cells that a FieldLister meets on its walk through a layout.
 */
#include "paccom/record_codec.h"

namespace kelvio {
namespace {

int byteCount(Bits place) {
    return (place.bit + place.width + 7) / 8;
}

std::uint64_t widthMask(Bits place) {
    return (std::uint64_t{1} << place.width) - 1;
}

}  // namespace

std::int64_t readBits(ByteView bytes, Bits place) {
    // 64 bits wide because a 32-bit field that starts inside a byte touches five bytes.
    std::uint64_t window = 0;
    for (int i = 0; i < byteCount(place); ++i) window |= std::uint64_t{bytes[place.byte + i]} << 8 * i;
    const auto value = static_cast<std::int64_t>(window >> place.bit & widthMask(place) & place.readMask);
    const bool negative = place.isSigned && value >> (place.width - 1) != 0;
    // Two's complement: the bytes FE FF as I16 read 65534, and 65534 - 65536 = -2.
    return negative ? value - (std::int64_t{1} << place.width) : value;
}

void writeBits(std::span<std::uint8_t> bytes, Bits place, std::int64_t value) {
    const std::uint64_t mask = widthMask(place) << place.bit;
    const std::uint64_t bits = static_cast<std::uint64_t>(value) << place.bit & mask;
    for (int i = 0; i < byteCount(place); ++i) {
        std::uint8_t& byte = bytes[place.byte + i];
        // Neighbouring bits survive: for 4 bits from bit 6 the mask is 0x3C0, so byte 0 keeps its
        // low six bits and byte 1 its high six.
        byte = static_cast<std::uint8_t>((byte & ~(mask >> 8 * i)) | bits >> 8 * i);
    }
}

void FieldLister::label(const char* text) {
    if (valuesOnly_) return;
    header.emplace_back(text);
    content.emplace_back(" ");
}

void FieldLister::label(const char* text, int number) {
    label((text + std::to_string(number)).c_str());
}

void FieldLister::operator()(const char* name, std::int64_t value, Bits) {
    // Comes before the return, so that members without a column still count in comparisons.
    values.push_back(value);
    if (!name || valuesOnly_) return;
    header.push_back(std::string(prefix_) + " : " + name);
    content.push_back(std::to_string(value));
}

void FieldLister::keepBytes(ByteView bytes) {
    values.insert(values.end(), bytes.begin(), bytes.end());
}

}  // namespace kelvio
