#pragma once

#include "paccom/envelope.h"

// Both framers take a link's bytes as they come and give back every message that a read completes.
// They keep at most one unfinished message, and find their step again after noise or a false length.
namespace kelvio {

// For the TCP and relay links.
class EnvelopeFramer {
public:
    std::vector<Envelope> feed(ByteView read);
    void clear() { tail_.clear(); }
    std::size_t bytesKept() const { return tail_.size(); }

private:
    Bytes tail_;
};

// For the serial link, where only its CRC tells a frame from noise.
class BareFramer {
public:
    // Eight times the longest record; it bounds the work that a noisy line can cause.
    static constexpr std::size_t longestPayload = 4096;

    std::vector<Frame> feed(ByteView read);
    void clear() { tail_.clear(); }
    std::size_t bytesKept() const { return tail_.size(); }

private:
    Bytes tail_;
};

}  // namespace kelvio
