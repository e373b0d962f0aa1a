// Feeds everything that reads a peer's bytes: the two framers and, behind the CRC, every handler.

#include <cstdlib>
#include <cstring>

#include "paccom/frame_parser.h"
#include "paccom/pac_values.h"
#include "paccom/stream_framer.h"

namespace kelvio {
namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Only a frame that was applied may change more than the length fault.
void dispatch(const Frame& frame, PacValues& store) {
    static_assert(std::is_trivially_copyable_v<PacValues>);
    static PacValues before;  // compared as bytes, which is a hundred times quicker than by member
    std::memcpy(&before, &store, sizeof store);

    const Dispatch result = FrameParser::parseFrame(frame, store);
    const int fault = store.au16Liste_Erreur_En_Cours_IHM[1];
    if (result != Dispatch::Empty) {
        require(fault == (result == Dispatch::Refused ? wrongLengthFault : 0));
        before.au16Liste_Erreur_En_Cours_IHM[1] = fault;
    }
    if (result != Dispatch::Applied) require(std::memcmp(&before, &store, sizeof store) == 0);
}

void asStream(ByteView stream, std::size_t readLength, PacValues& store) {
    EnvelopeFramer envelopes;
    BareFramer frames;
    while (!stream.empty()) {
        const ByteView read = stream.first(std::min(readLength, stream.size()));
        stream = stream.subspan(read.size());
        for (const Envelope& envelope : envelopes.feed(read)) {
            decodeTokenEvent(envelope.body);
            if (const auto frame = parse(envelope.body)) dispatch(*frame, store);
        }
        for (const Frame& frame : frames.feed(read)) dispatch(frame, store);
        require(envelopes.bytesKept() <= Envelope::longestBody + Envelope::overhead);
        require(frames.bytesKept() <= BareFramer::longestPayload + frameOverhead);
    }
}

// Source, command, sub-command and payload length, then the bytes that repeat to fill the payload.
void asFrame(ByteView input, PacValues& store) {
    constexpr std::size_t headerLength = 5;
    if (input.size() <= headerLength) return;
    Frame frame{.source = LIEN_COM{input[0]}, .com = input[1], .scom = input[2] & 0x3F};
    frame.data.resize(getUint16(input, 3) % 1024);
    const ByteView filling = input.subspan(headerLength);
    for (std::size_t i = 0; i < frame.data.size(); ++i) frame.data[i] = filling[i % filling.size()];
    dispatch(frame, store);
}

}  // namespace
}  // namespace kelvio

// The first byte picks the road and the size of a read; the second is the model code.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const kelvio::ByteView input(data + 2, size - 2);
    kelvio::PacValues store;
    store.sModele_PAC_III.u8ModelePAC = data[1];
    if (data[0] % 2 == 0) {
        kelvio::asFrame(input, store);
    } else {
        kelvio::asStream(input, data[0], store);
    }
    return 0;
}
