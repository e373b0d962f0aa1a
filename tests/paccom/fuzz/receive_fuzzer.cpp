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

// Noise, then its second half as the body of a sound envelope, which chance would seldom make.
Bytes withAGoodMessage(ByteView input) {
    const ByteView noise = input.first(input.size() / 2), body = input.subspan(noise.size());
    Bytes stream(noise.begin(), noise.end());
    append(stream, Envelope{EnvelopeType::Frame, {body.begin(), body.end()}}.wireBytes());
    return stream;
}

// Every frame that a handler accepts, at its shortest. Chance alone would seldom hit an exact length.
std::vector<Frame> acceptedFrames() {
    constexpr std::size_t longestPayload = 600;
    std::vector<Frame> frames;
    PacValues store;
    for (const LIEN_COM source : {LIEN_COM::CommunicationBoard, LIEN_COM::RegulationBoard}) {
        for (int codes = 0; codes < 256 * 64; ++codes) {
            Frame frame{.source = source, .com = codes / 64, .scom = codes % 64};
            Dispatch result = Dispatch::Refused;
            while (result == Dispatch::Refused) {
                require(frame.data.size() < longestPayload);
                frame.data.push_back(0);
                result = FrameParser::parseFrame(frame, store);
            }
            if (result == Dispatch::Applied) frames.push_back(frame);
        }
    }
    return frames;
}

// Two bytes pick an accepted frame and a third may spoil its length; the rest repeats to fill its payload.
void asFrame(ByteView input, PacValues& store) {
    static const std::vector<Frame> accepted = acceptedFrames();
    if (input.size() <= 3) return;
    Frame frame = accepted[getUint16(input, 0) % accepted.size()];
    if (input[2] >= 128) frame.data.resize(std::max(0, static_cast<int>(frame.data.size()) + input[2] - 192));
    const ByteView filling = input.subspan(3);
    for (std::size_t i = 0; i < frame.data.size(); ++i) frame.data[i] = filling[i % filling.size()];
    dispatch(frame, store);
}

}  // namespace
}  // namespace kelvio

// The first byte picks the road and the size of a read; the second picks a model code, known or not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const kelvio::ByteView input(data + 2, size - 2);
    kelvio::PacValues store;
    store.sModele_PAC_III.u8ModelePAC = kelvio::Model::Torix - 1 + data[1] % 8;
    const std::size_t readLength = data[0] / 4 * 16 + 1;
    switch (data[0] % 4) {
        case 0: kelvio::asStream(input, readLength, store); break;
        case 1: kelvio::asStream(kelvio::withAGoodMessage(input), readLength, store); break;
        default: kelvio::asFrame(input, store);
    }
    return 0;
}
