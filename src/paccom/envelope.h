#pragma once

#include <string>
#include <string_view>

#include "paccom/frame.h"

namespace kelvio {

// A direct link carries frames only; the other types are the relay's.
enum class EnvelopeType : std::uint8_t {
    EmailLogin = 0x20,
    TokenLogin = 0x21,
    TokenEvent = 0x22,
    KeepAlive = 0x23,
    MultipleConnection = 0x24,
    LoginRefused = 0x25,
    HeatPumpAbsent = 0x26,
    LinkLost = 0x27,
    Frame = 0x40,
};

// One message of a TCP or relay link: 55, length (high byte first), its complement, type, body, AA.
struct Envelope {
    static constexpr std::uint8_t startByte = 0x55;
    static constexpr std::uint8_t endByte = 0xAA;
    static constexpr std::size_t headerLength = 6;
    static constexpr std::size_t overhead = headerLength + 1;
    static constexpr std::size_t longestBody = 0xFFFF;

    EnvelopeType type{};
    Bytes body;

    // The body must not exceed `longestBody`.
    Bytes wireBytes() const;

    bool operator==(const Envelope&) const = default;
};

// The relay's logins, from UTF-8 texts; none when a text does not fit the message.
std::optional<Envelope> emailLogin(std::string_view email, std::string_view passwordDigest);
std::optional<Envelope> tokenLogin(std::string_view token);

// What the relay hands out after a login. The texts hold one character per byte.
struct TokenEvent {
    std::string token;
    std::string wip;
    std::string ip;

    bool operator==(const TokenEvent&) const = default;
};

// None when the body ends before its last field does.
std::optional<TokenEvent> decodeTokenEvent(ByteView body);

}  // namespace kelvio
