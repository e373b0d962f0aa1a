#include <gmock/gmock.h>

#include <QFile>

#include "platform/byte_array.h"
#include "support/full_disk.h"
#include "support/hex.h"
#include "support/link_bench.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Step { Chunk, Offer, End };

const Bytes acknowledgement = hex("02 01 02 C0 00 00 3D BD");
const Bytes acceptance = hex("02 01 02 C1 00 00 6C 7D");
const Bytes refusal = hex("02 01 02 C2 00 00 9C 7D");

// Version "IH0120", nine bytes: "123456789".
const Bytes offer = hex("49 48 30 31 32 30  09 00 00 00");
const Bytes chunks[]{hex("00 00  31 32 33 34"), hex("01 00  35 36 37"), hex("02 00  38 39")};
const Bytes packageCrc = hex("37 4B");

Frame frameOf(Step step, const Bytes& payload) {
    return {.destination = LIEN_COM::Screen,
            .source = LIEN_COM::CommunicationBoard,
            .com = 2,
            .scom = step,
            .data = payload};
}

struct SelfUpdate : testing::Test, LinkBench {
    SelfUpdate() : LinkBench(Link::Usb) {}
    void SetUp() override { ASSERT_TRUE(connect()); }

    // What the screen writes to the cable in answer.
    std::vector<Bytes> exchange(Step step, const Bytes& payload) {
        machine.serialPort.written.clear();
        controller.send(frameOf(step, payload));
        advance(600ms);
        return machine.serialPort.written;
    }

    void receivePackage() {
        ASSERT_THAT(exchange(Offer, offer), ElementsAre(acceptance));
        for (const Bytes& chunk : chunks) ASSERT_THAT(exchange(Chunk, chunk), ElementsAre(acknowledgement));
    }

    std::string package() const { return contentOf(machine.folders.updatePackage).toStdString(); }
    bool uploading() const { return services.preferences.getValue(preference::uploadingApk).value(); }
    bool installs() const { return !machine.channels.calls.filter("updateAPK").isEmpty(); }
};

TEST_F(SelfUpdate, APackageOfferedOnConnectingIsReceivedAndInstalled) {
    Bytes sent(1500);
    for (int i = 0; i < 1500; ++i) sent[i] = i % 251;
    int nextChunk = 0;
    controller.intercept = [&](const Frame& frame) {
        if (frame.com != 2) return false;
        if (frame.ctrl == CONTROL::Read) {
            controller.send(frameOf(Offer, hex("49 48 30 31 32 30  DC 05 00 00")));
        } else if (nextChunk < 15) {
            const auto data = sent.begin() + 100 * nextChunk;
            controller.send(frameOf(Chunk, joined({setUint16(nextChunk++), Bytes(data, data + 100)})));
        } else {
            controller.send(frameOf(End, hex("31 AD FF")));
        }
        return true;
    };
    putFile(machine.folders.updatePackage, "an earlier package");
    connection.add(DeviceDisconnectEvent{});
    settle();

    ASSERT_TRUE(connect());
    EXPECT_TRUE(uploading());
    advance(10s);
    EXPECT_EQ(contentOf(machine.folders.updatePackage), toByteArray(sent));
    EXPECT_THAT(machine.channels.calls, ElementsAre("pac/updateAPK updateAPK name=app-embedded-release.apk"));
    EXPECT_FALSE(uploading());
    EXPECT_THAT(states, ElementsAre("disconnected"));
    EXPECT_TRUE(machine.serialPort.openDevice.isEmpty());
}

TEST_F(SelfUpdate, NothingIsTakenWithoutAnAcceptedOffer) {
    const struct {
        const char* payload;
        std::vector<Bytes> answers;
    } offers[] = {
        {"49 48 30 31 31 39  09 00 00 00", {refusal}},  // the screen's own version
        {"49 48 30 31 32 30  09 00 00", {refusal}},    {"49 48 30 31 32 30  09 00 00 00 00", {refusal}},
        {"FF FF FF FF FF FF  FF FF FF FF", {}},        {"49", {refusal}},
    };
    putFile(machine.folders.updatePackage, "123456789");
    for (const auto& [payload, answers] : offers) {
        SCOPED_TRACE(payload);
        EXPECT_EQ(exchange(Offer, hex(payload)), answers);
        EXPECT_THAT(exchange(Chunk, chunks[0]), IsEmpty());
        exchange(End, packageCrc);
        EXPECT_EQ(package(), "123456789");
        EXPECT_FALSE(uploading());
        EXPECT_FALSE(installs());
    }
}

TEST_F(SelfUpdate, RepeatedAndStrayChunksAreAcknowledgedAndDropped) {
    exchange(Offer, offer);
    for (const int index : {2, 0, 0, 2, 1, 1, 0, 2}) {
        EXPECT_THAT(exchange(Chunk, chunks[index]), ElementsAre(acknowledgement));
    }
    EXPECT_THAT(exchange(Chunk, hex("03")), IsEmpty());
    exchange(End, hex("37"));
    EXPECT_FALSE(installs());

    exchange(End, packageCrc);
    EXPECT_EQ(package(), "123456789");
    EXPECT_TRUE(installs());
}

TEST_F(SelfUpdate, APackageThatDoesNotCheckIsNotInstalled) {
    const struct {
        const char* onDisk;
        const char* crc;
    } cases[] = {
        {"123456789", "38 4B"},
        {"123456780", "37 4B"},  // spoiled on the disk: only the running CRC agrees
        {"123456780", "F7 4D"},  // only that of the file does
    };
    receivePackage();
    for (const auto& [onDisk, crc] : cases) {
        putFile(machine.folders.updatePackage, onDisk);
        EXPECT_THAT(exchange(End, hex(crc)), IsEmpty());
    }
    EXPECT_TRUE(uploading());

    // Both CRCs agree, but a byte is missing from the announced length.
    advance(300s);
    ASSERT_THAT(exchange(Offer, hex("49 48 30 31 32 30  0A 00 00 00")), ElementsAre(acceptance));
    for (const Bytes& chunk : chunks) exchange(Chunk, chunk);
    exchange(End, packageCrc);
    EXPECT_FALSE(installs());
}

TEST_F(SelfUpdate, FiveMinutesAfterTheLastChunkTheTransferIsNoLongerMarkedYetGoesOn) {
    exchange(Offer, offer);
    advance(200s);
    exchange(Chunk, chunks[0]);
    exchange(Chunk, chunks[1]);
    advance(299s);
    EXPECT_TRUE(uploading());
    advance(400ms);
    EXPECT_FALSE(uploading());
    advance(10min);

    machine.serialPort.written.clear();
    controller.send(frameOf(Chunk, chunks[2]));
    advance(90ms);
    EXPECT_THAT(machine.serialPort.written, IsEmpty());
    advance(60ms);
    EXPECT_THAT(machine.serialPort.written, ElementsAre(acknowledgement));
    EXPECT_TRUE(uploading());
    EXPECT_EQ(package(), "123456789");

    exchange(End, packageCrc);
    EXPECT_THAT(machine.channels.calls, ElementsAre("pac/updateAPK updateAPK name=app-embedded-release.apk"));
    EXPECT_FALSE(uploading());
}

TEST_F(SelfUpdate, AnOfferWhileATransferIsMarkedEndsIt) {
    exchange(Offer, offer);
    EXPECT_THAT(exchange(Offer, offer), ElementsAre(refusal));
    EXPECT_THAT(exchange(Chunk, chunks[0]), IsEmpty());
    advance(300s);
    EXPECT_FALSE(uploading());

    receivePackage();
    exchange(End, packageCrc);
    EXPECT_TRUE(installs());
}

TEST_F(SelfUpdate, AChunkThatCannotBeWrittenIsNotAcknowledged) {
    exchange(Offer, offer);
    exchange(Chunk, chunks[0]);
    const auto answers = (FullDisk(5), exchange(Chunk, chunks[1]));
    EXPECT_THAT(answers, IsEmpty());

    exchange(Chunk, chunks[1]);
    exchange(Chunk, chunks[2]);
    exchange(End, packageCrc);
    EXPECT_TRUE(installs());
}

// On a socket no quiet time of the line hides the pause before an acknowledgement.
TEST(SelfUpdateOverASocket, AChunkIsAcknowledgedATenthOfASecondAfterItCame) {
    LinkBench bench(Link::Tcp, Model::Torix, true);
    std::vector<Millis> acknowledged;
    bench.controller.intercept = [&](const Frame& frame) {
        if (frame.com == 2 && frame.scom == Chunk) acknowledged.push_back(bench.machine.clock.now());
        return false;
    };
    ASSERT_TRUE(bench.connect());
    EXPECT_TRUE(bench.console.shows("ack command : 2_129"));  // the ask, named as it was sent

    // Unlike the cable, a socket waits for an answer to the acceptance, which never comes.
    bench.controller.send(frameOf(Offer, offer));
    bench.advance(6s);
    bench.controller.send(frameOf(Chunk, chunks[0]));
    bench.advance(1s);
    // 100 ms, then the 100 ms that every send waits on a socket.
    EXPECT_THAT(acknowledged, ElementsAre(9200ms));
}

TEST_F(SelfUpdate, TheOfferedVersionIsPrintedOnItsOwnLine) {
    console.lines.clear();
    ASSERT_THAT(exchange(Offer, hex("49 48 0A 1B 5B 48  09 00 00 00")), ElementsAre(acceptance));
    const qsizetype name = console.lines.indexOf("version name");
    ASSERT_GE(name, 0);
    EXPECT_EQ(console.lines.mid(name + 1, 2), QStringList({"IH\\n\\x1b[H", "IH0119"}));
}

TEST(SelfUpdateOnTheDesktop, AnOfferIsOnlyPrinted) {
    LinkBench bench(Link::Tcp);
    ASSERT_TRUE(bench.connect());
    bench.controller.send(frameOf(Offer, offer));
    bench.controller.send(frameOf(Chunk, chunks[0]));
    bench.advance(1s);
    EXPECT_TRUE(bench.console.shows("[73, 72, 48, 49, 50, 48, 9, 0, 0, 0]"));
    EXPECT_THAT(bench.controller.received, IsEmpty());
    EXPECT_FALSE(QFile::exists(bench.machine.folders.updatePackage));
}

}  // namespace
}  // namespace kelvio
