#include "paccom/frame.h"

namespace kelvio {
namespace {

std::size_t wordAt(ByteView bytes, std::size_t index) {
    return bytes[index] | bytes[index + 1] << 8;
}

void appendWord(Bytes& bytes, std::size_t word) {
    bytes.push_back(word & 0xFF);
    bytes.push_back(word >> 8 & 0xFF);
}

}  // namespace

std::uint16_t crc16Param(ByteView bytes, std::uint16_t start) {
    std::uint16_t crc = start;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xA001 : crc >> 1;
    }
    return crc;
}

Bytes prepareTrame(const Frame& frame) {
    Bytes bytes{static_cast<std::uint8_t>(frame.destination), static_cast<std::uint8_t>(LIEN_COM::Screen),
                static_cast<std::uint8_t>(frame.com),
                static_cast<std::uint8_t>(static_cast<int>(frame.ctrl) * 64 + frame.scom)};
    appendWord(bytes, frame.data.size());
    bytes.insert(bytes.end(), frame.data.begin(), frame.data.end());
    appendWord(bytes, crc16Param(bytes));
    return bytes;
}

std::optional<Frame> parse(ByteView bytes) {
    if (bytes.size() < frameOverhead) return std::nullopt;
    const std::size_t length = wordAt(bytes, 4);
    if (bytes.size() < length + frameOverhead) return std::nullopt;
    const std::size_t end = frameHeaderLength + length;
    if (crc16Param(bytes.first(end)) != wordAt(bytes, end)) return std::nullopt;

    const ByteView payload = bytes.subspan(frameHeaderLength, length);
    return Frame{.destination = LIEN_COM{bytes[0]},
                 .source = LIEN_COM{bytes[1]},
                 .com = bytes[2],
                 .scom = bytes[3] & 0x3F,
                 .ctrl = static_cast<CONTROL>(bytes[3] >> 6),
                 .data = {payload.begin(), payload.end()}};
}

}  // namespace kelvio
