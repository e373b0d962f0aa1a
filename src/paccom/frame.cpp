/*
 * Builds and checks the wire form of a frame: a six-byte header that ends with the payload length,
 * the payload, then a CRC over both.
 */
#include "paccom/frame.h"

#include "paccom/bytes.h"

namespace kelvio {

std::uint16_t crc16Param(ByteView bytes, std::uint16_t start) {
    std::uint16_t crc = start;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xA001 : crc >> 1;
    }
    return crc;
}

Bytes prepareTrame(const Frame& frame) {
    // The control code fills the two high bits and `scom` the low six: Read (2) with scom 5 gives
    // 2 * 64 + 5 = 133. A scom above 63 would spill into the control bits.
    Bytes bytes{static_cast<std::uint8_t>(frame.destination), static_cast<std::uint8_t>(LIEN_COM::Screen),
                static_cast<std::uint8_t>(frame.com),
                static_cast<std::uint8_t>(static_cast<int>(frame.ctrl) * 64 + frame.scom)};
    append(bytes, setUint16(static_cast<int>(frame.data.size())));
    append(bytes, frame.data);
    append(bytes, setUint16(crc16Param(bytes)));
    return bytes;
}

std::optional<Frame> parse(ByteView bytes) {
    if (bytes.size() < frameOverhead) return std::nullopt;
    const std::size_t length = getUint16(bytes, 4);
    // Bytes beyond the frame are accepted and ignored: a length of 4 needs 12 bytes, and more may
    // follow.
    if (bytes.size() < length + frameOverhead) return std::nullopt;
    const std::size_t end = frameHeaderLength + length;
    if (crc16Param(bytes.first(end)) != getUint16(bytes, end)) return std::nullopt;

    const ByteView payload = bytes.subspan(frameHeaderLength, length);
    return Frame{.destination = LIEN_COM{bytes[0]},
                 .source = LIEN_COM{bytes[1]},
                 .com = bytes[2],
                 .scom = bytes[3] & 0x3F,
                 .ctrl = static_cast<CONTROL>(bytes[3] >> 6),
                 .data = {payload.begin(), payload.end()}};
}

}  // namespace kelvio
