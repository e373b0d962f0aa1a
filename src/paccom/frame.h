#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelvio {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Link address of one end of a frame.
enum class LIEN_COM : std::uint8_t {
    Screen = 1,  // this program
    CommunicationBoard = 2,
    RegulationBoard = 4,
    FirstOutdoorUnit = 16,
    LastOutdoorUnit = 23,
};

// The two high bits of the sub-command byte.
enum class CONTROL : std::uint8_t { Write = 0, Read = 2 };

struct Frame {
    LIEN_COM destination{};
    LIEN_COM source = LIEN_COM::Screen;
    int com{};
    int scom{};
    CONTROL ctrl{};
    Bytes data;

    bool operator==(const Frame&) const = default;
};

inline constexpr std::size_t frameHeaderLength = 6;
inline constexpr std::size_t frameOverhead = frameHeaderLength + 2;  // header and CRC

// CRC-16/MODBUS; pass an earlier result as `start` to continue it.
std::uint16_t crc16Param(ByteView bytes, std::uint16_t start = 0xFFFF);

// The frame's wire bytes. The source byte is always this program's address.
Bytes prepareTrame(const Frame& frame);

// The frame at the start of `bytes`; none when it is incomplete or its CRC is wrong.
std::optional<Frame> parse(ByteView bytes);

}  // namespace kelvio
