/*
 * Tests how messages are wrapped into envelopes and how two framers cut a byte stream back into
 * messages. EnvelopeFramer yields envelopes and BareFramer yields frames that come without one. A
 * framer keeps unfinished bytes between calls to feed, so most streams are fed in two parts, cut
 * at each possible place. Damaged input must cost only the damaged message, and the bytes kept
 * must stay bounded.
 */
#include <gmock/gmock.h>

#include <random>

#include "paccom/stream_framer.h"
#include "support/hex.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Bytes bare = hex("01 04 10 09 03 00 0A 0B 0C 74 FC");
const Frame frame{LIEN_COM::Screen, LIEN_COM::RegulationBoard, 16, 9, CONTROL::Write, {10, 11, 12}};
// Start byte 55, the payload length high byte first (11 = 00 0B), its complement FF F4, the type,
// the payload and the end byte AA. The length inside the bare frame goes low byte first instead
// (03 00).
const Bytes wrapped = joined({hex("55 00 0B FF F4 40"), bare, hex("AA")});
const Envelope envelope{EnvelopeType::Frame, bare};

template <class Framer>
auto feedInTwo(ByteView stream, std::size_t cut) {
    // One framer must see both parts, since the first may end inside a message. Cuts at 0 and at
    // the full size feed an empty part.
    Framer framer;
    auto messages = framer.feed(stream.first(cut));
    for (auto& message : framer.feed(stream.subspan(cut))) messages.push_back(message);
    return messages;
}

TEST(Envelope, WireBytes) {
    EXPECT_EQ(envelope.wireBytes(), wrapped);
    EXPECT_EQ(Envelope{EnvelopeType::KeepAlive}.wireBytes(), hex("55 00 00 FF FF 23 AA"));
    // A length above 255 shows the order of its two bytes: 01 02, with the complement FE FD.
    EXPECT_EQ((Envelope{EnvelopeType::Frame, Bytes(0x102)}.wireBytes()),
              joined({hex("55 01 02 FE FD 40"), Bytes(0x102), hex("AA")}));
    // The address has a one-byte length and the digest a two-byte one: 1 + 5 + 2 + 64 = 72 = 0x48.
    EXPECT_EQ(emailLogin("a@b.c", std::string(64, 'f'))->wireBytes(),
              joined({hex("55 00 48 FF B7 20 05 61 40 62 2E 63 00 40"), Bytes(64, 'f'), hex("AA")}));
    EXPECT_EQ(tokenLogin("0123456789")->wireBytes(),
              hex("55 00 0C FF F3 21 00 0A 30 31 32 33 34 35 36 37 38 39 AA"));
}

TEST(Envelope, ALoginThatDoesNotFitIsNeverTruncated) {
    EXPECT_TRUE(emailLogin(std::string(255, 'a'), "digest"));
    EXPECT_FALSE(emailLogin(std::string(256, 'a'), "digest"));
    // The payload would be 1 + 1 + 2 + 65532 = 65536 bytes, one more than its length field can
    // state. A token has two bytes of overhead, so 65533 is its longest.
    EXPECT_FALSE(emailLogin("a", std::string(65532, 'f')));
    EXPECT_TRUE(tokenLogin(std::string(65533, 't')));
    EXPECT_FALSE(tokenLogin(std::string(65534, 't')));
}

TEST(Envelope, ATokenEventNeedsEveryField) {
    // Three texts, the first with a two-byte length, then four bytes that TokenEvent does not show
    // but that must be there: even a body short of just the last one is refused.
    const Bytes body = hex("00 03 61 62 E9  01 77  02 69 70  00 00 25 A9");
    EXPECT_EQ(decodeTokenEvent(body), (TokenEvent{"ab\xE9", "w", "ip"}));
    for (std::size_t length = 0; length < body.size(); ++length) {
        EXPECT_FALSE(decodeTokenEvent(ByteView(body).first(length))) << length;
    }
}

TEST(EnvelopeFramer, JoinedMessagesSurviveACutAtEveryByte) {
    const Bytes stream = joined({wrapped, hex("55 00 00 FF FF 25 AA  55 00 00 FF FF 40 AA"), wrapped});
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        EXPECT_THAT(feedInTwo<EnvelopeFramer>(stream, cut),
                    ElementsAre(envelope, Envelope{EnvelopeType::LoginRefused}, Envelope{EnvelopeType::Frame},
                                envelope))
            << cut;
    }
}

TEST(EnvelopeFramer, APayloadThatLooksLikeAMessageIsNotOne) {
    // The 15 bytes contain a complete refused-login message. The framer has to step over the
    // payload by its length instead of searching it for start bytes.
    const Bytes body = hex("01 04 11 00 07 00  55 00 00 FF FF 25 AA  12 34");
    const Bytes stream = joined({hex("55 00 0F FF F0 40"), body, hex("AA")});
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        EXPECT_THAT(feedInTwo<EnvelopeFramer>(stream, cut), ElementsAre(Envelope{EnvelopeType::Frame, body}))
            << cut;
    }
}

TEST(EnvelopeFramer, OnlyTheDamagedMessageIsLost) {
    const std::pair<const char*, Bytes> faults[]{
        {"noise", hex("00 55 AA 55 55 FF 55")},
        {"complement", joined({hex("55 00 0B FF F5 40"), bare, hex("AA")})},
        {"end byte", joined({hex("55 00 0B FF F4 40"), bare, hex("AB")})},
        {"length too short", joined({hex("55 00 0A FF F5 40"), bare, hex("AA")})},
        {"length a little too long", joined({hex("55 00 0E FF F1 40"), bare, hex("AA")})},
        {"length far too long", joined({hex("55 F0 00 0F FF 40"), bare, hex("AA")})},
        {"both lengths far too long", hex("55 F0 08 0F F7 40 01 04 10 09 00 F0")},
        {"cut short", hex("55 00 0B FF F4 40 01 04 10 09 03 00")},
    };
    // Several faults have a matching complement and show only later. With length 14 instead of 11
    // the payload swallows the end byte and two bytes of the good message, so the search must
    // resume inside what was already read. The far too long ones ask for over 61000 bytes that
    // never come, so waiting for them would lose the good message.
    for (const auto& [name, damaged] : faults) {
        const Bytes stream = joined({damaged, wrapped});
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            EXPECT_THAT(feedInTwo<EnvelopeFramer>(stream, cut), ElementsAre(envelope)) << name << ' ' << cut;
        }
    }
}

TEST(BareFramer, TakesEveryFrameAndFindsItsStepAgain) {
    const std::pair<const char*, Bytes> faults[]{
        {"none", {}},
        {"noise", hex("FF 00 01 04 7E")},
        {"bad CRC", hex("01 04 10 09 03 00 0A 0B 0C 74 FD")},
        {"false length", hex("01 04 10 09 00 08 0A 0B 0C 74 FC")},
        {"cut short", hex("01 04 10 09 90 00 0A")},
    };
    // The false length 00 08 means 2048 bytes and the cut frame asks for 144, both more than the
    // stream still holds. The two good frames behind must come out all the same.
    for (const auto& [name, damaged] : faults) {
        const Bytes stream = joined({bare, damaged, bare, bare});
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            EXPECT_THAT(feedInTwo<BareFramer>(stream, cut), ElementsAre(frame, frame, frame))
                << name << ' ' << cut;
        }
    }
}

TEST(BareFramer, AChanceCrcInsideAHalfReceivedFrameIsNoFrame) {
    BareFramer framer;
    // The header announces 32 data bytes, so 40 in all, of which 14 are here. The last eight have
    // the size of a frame without data; taking them for one would break up the real frame, so
    // nothing comes out and all 14 bytes are kept.
    EXPECT_THAT(framer.feed(hex("01 04 10 09 20 00  00 00 00 00 00 00 00 1B")), IsEmpty());
    EXPECT_EQ(framer.bytesKept(), 14u);
}

TEST(Framers, KeepABoundedTailOfEndlessNoise) {
    EnvelopeFramer envelopes;
    BareFramer frames;
    // Default seeding gives the same noise on every run.
    std::mt19937 random;
    for (int read = 0; read < 80; ++read) {
        Bytes noise(1000);
        for (std::uint8_t& byte : noise) byte = random();
        // The header claims 65535 bytes, the longest payload possible. With 1006 bytes a round, 80
        // rounds pass the limit of 65535 + 7 = 65542 checked below.
        envelopes.feed(joined({hex("55 FF FF 00 00 40"), noise}));
        frames.feed(noise);
        ASSERT_LT(envelopes.bytesKept(), 65542u);
        ASSERT_LT(frames.bytesKept(), 4104u);
    }
    EXPECT_THAT(envelopes.feed(wrapped), ElementsAre(envelope));
    EXPECT_THAT(frames.feed(bare), ElementsAre(frame));
}

}  // namespace
}  // namespace kelvio
