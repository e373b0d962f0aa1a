#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "paccom/frame.h"

namespace kelvio {

// Little-endian numbers. The caller checks that the bytes are there.
int getUint16(ByteView bytes, std::size_t index);
std::uint32_t getUint32(ByteView bytes, std::size_t index);
Bytes setUint16(int value);
Bytes setUint32(std::uint32_t value);

void append(Bytes& bytes, ByteView more);

// A fixed-length text: one Latin-1 character per byte, padded with NUL.
template <std::size_t Length>
using ByteText = std::array<std::uint8_t, Length>;

// One character per byte, NUL included.
std::string uint8toStr(ByteView bytes);

// As screens show it: each NUL becomes a space, and both ends are trimmed.
std::string trimmedText(ByteView bytes);

// Cuts or pads `text` to `Length` bytes.
template <std::size_t Length>
ByteText<Length> str2Uint8(std::string_view text) {
    ByteText<Length> bytes{};
    std::copy_n(text.begin(), std::min(Length, text.size()), bytes.begin());
    return bytes;
}

}  // namespace kelvio
