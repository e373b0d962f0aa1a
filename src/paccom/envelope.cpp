#include "paccom/envelope.h"

namespace kelvio {
namespace {

constexpr std::size_t longestEmail = 0xFF;
constexpr std::size_t tokenEventTrailerLength = 4;  // a number that nothing uses

void appendBigEndian(Bytes& bytes, std::size_t value, std::size_t width) {
    while (width-- > 0) bytes.push_back(value >> 8 * width & 0xFF);
}

void appendText(Bytes& bytes, std::string_view text, std::size_t lengthWidth) {
    appendBigEndian(bytes, text.size(), lengthWidth);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Reads a text behind its length and moves `bytes` past it.
bool takeText(ByteView& bytes, std::size_t lengthWidth, std::string& text) {
    if (bytes.size() < lengthWidth) return false;
    std::size_t length = 0;
    for (const std::uint8_t byte : bytes.first(lengthWidth)) length = length << 8 | byte;
    bytes = bytes.subspan(lengthWidth);
    if (bytes.size() < length) return false;
    text.assign(bytes.begin(), bytes.begin() + length);
    bytes = bytes.subspan(length);
    return true;
}

std::optional<Envelope> ifItFits(Envelope envelope) {
    if (envelope.body.size() > Envelope::longestBody) return std::nullopt;
    return envelope;
}

}  // namespace

Bytes Envelope::wireBytes() const {
    Bytes bytes{startByte};
    appendBigEndian(bytes, body.size(), 2);
    appendBigEndian(bytes, ~body.size(), 2);
    bytes.push_back(static_cast<std::uint8_t>(type));
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.push_back(endByte);
    return bytes;
}

std::optional<Envelope> emailLogin(std::string_view email, std::string_view passwordDigest) {
    if (email.size() > longestEmail) return std::nullopt;
    Envelope login{EnvelopeType::EmailLogin};
    appendText(login.body, email, 1);
    appendText(login.body, passwordDigest, 2);
    return ifItFits(std::move(login));
}

std::optional<Envelope> tokenLogin(std::string_view token) {
    Envelope login{EnvelopeType::TokenLogin};
    appendText(login.body, token, 2);
    return ifItFits(std::move(login));
}

std::optional<TokenEvent> decodeTokenEvent(ByteView body) {
    TokenEvent event;
    const bool complete = takeText(body, 2, event.token) && takeText(body, 1, event.wip) &&
                          takeText(body, 1, event.ip) && body.size() >= tokenEventTrailerLength;
    if (!complete) return std::nullopt;
    return event;
}

}  // namespace kelvio
