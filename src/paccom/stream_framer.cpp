#include "paccom/stream_framer.h"

#include <algorithm>

#include "paccom/bytes.h"

namespace kelvio {
namespace {

// What begins at one position of the stream.
struct Candidate {
    enum Kind {
        Noise,
        Doubtful,  // unfinished; a whole message behind it shows that it was noise
        Awaited,   // unfinished, and what lies behind it is its own content
        Taken,
    } kind;
    std::size_t length = 0;  // of a taken message
};

// Shows `examine` each position in turn, and leaves in `tail` what may still become a message.
void scan(Bytes& tail, ByteView read, auto examine) {
    tail.insert(tail.end(), read.begin(), read.end());
    std::optional<std::size_t> unfinished;
    for (std::size_t position = 0; position < tail.size();) {
        const Candidate candidate = examine(ByteView(tail).subspan(position), unfinished.has_value());
        if (candidate.kind == Candidate::Taken) {
            unfinished.reset();
            position += candidate.length;
            continue;
        }
        if (candidate.kind != Candidate::Noise && !unfinished) unfinished = position;
        if (candidate.kind == Candidate::Awaited) break;
        ++position;
    }
    tail.erase(tail.begin(), tail.begin() + unfinished.value_or(tail.size()));
}

std::size_t payloadLength(ByteView frame) {
    return getUint16(frame, 4);
}

// True when the envelope holds a frame of ordinary size whose own length agrees with the envelope's.
bool lengthIsConfirmed(ByteView envelope, std::size_t bodyLength) {
    constexpr std::size_t ordinaryBody = 1024;
    const ByteView body = envelope.subspan(Envelope::headerLength);
    return EnvelopeType{envelope[5]} == EnvelopeType::Frame && bodyLength <= ordinaryBody &&
           body.size() >= frameHeaderLength && payloadLength(body) + frameOverhead == bodyLength;
}

bool isLinkAddress(std::uint8_t byte) {
    const LIEN_COM link{byte};
    return link == LIEN_COM::Screen || link == LIEN_COM::CommunicationBoard ||
           link == LIEN_COM::RegulationBoard ||
           (link >= LIEN_COM::FirstOutdoorUnit && link <= LIEN_COM::LastOutdoorUnit);
}

}  // namespace

std::vector<Envelope> EnvelopeFramer::feed(ByteView read) {
    std::vector<Envelope> messages;
    scan(tail_, read, [&](ByteView bytes, bool) -> Candidate {
        if (bytes[0] != Envelope::startByte) return {Candidate::Noise};
        if (bytes.size() < Envelope::headerLength) return {Candidate::Doubtful};
        if ((bytes[1] ^ bytes[3]) != 0xFF || (bytes[2] ^ bytes[4]) != 0xFF) return {Candidate::Noise};

        const std::size_t bodyLength = bytes[1] << 8 | bytes[2];
        const std::size_t length = bodyLength + Envelope::overhead;
        if (bytes.size() < length) {
            return {lengthIsConfirmed(bytes, bodyLength) ? Candidate::Awaited : Candidate::Doubtful};
        }
        if (bytes[length - 1] != Envelope::endByte) return {Candidate::Noise};

        const ByteView body = bytes.subspan(Envelope::headerLength, bodyLength);
        messages.push_back({EnvelopeType{bytes[5]}, {body.begin(), body.end()}});
        return {Candidate::Taken, length};
    });
    return messages;
}

std::vector<Frame> BareFramer::feed(ByteView read) {
    std::vector<Frame> frames;
    scan(tail_, read, [&](ByteView bytes, bool behindUnfinished) -> Candidate {
        if (bytes.size() < frameHeaderLength) return {Candidate::Doubtful};
        if (payloadLength(bytes) > longestPayload) return {Candidate::Noise};
        const std::size_t length = payloadLength(bytes) + frameOverhead;
        if (bytes.size() < length) return {Candidate::Doubtful};

        // One CRC in 65536 matches by chance, so a frame half received is not given up on a CRC alone.
        const bool beginsTheRead = bytes.size() == read.size();
        const bool likely = beginsTheRead || std::ranges::all_of(bytes.first(2), isLinkAddress);
        if (behindUnfinished && !likely) return {Candidate::Noise};

        std::optional<Frame> frame = parse(bytes);
        if (!frame) return {Candidate::Noise};
        frames.push_back(std::move(*frame));
        return {Candidate::Taken, length};
    });
    return frames;
}

}  // namespace kelvio
