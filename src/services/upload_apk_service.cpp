/*
 * Takes the self-update from offer to installation. An accepted offer opens a transfer, chunks in
 * the right order are appended to the package file and counted into a running CRC, and the end
 * frame must match in length and CRC before the installer is called. The transfer lives in memory,
 * while a mark in the preferences says that an upload is under way; the mark outlives the process,
 * and a timer clears it after a long pause.
 */
#include "services/upload_apk_service.h"

#include <QFile>
#include <algorithm>

#include "paccom/commands.h"
#include "platform/byte_array.h"
#include "platform/console.h"
#include "platform/files.h"
#include "services/com/icom_provider.h"

namespace kelvio {
namespace {

constexpr char packageName[] = "app-embedded-release.apk";
constexpr std::int64_t sizeLimit = 100'000'000;
constexpr Millis acknowledgementDelay = 100ms;
constexpr Millis longestPause = 300s;

constexpr std::size_t versionLength = 6;
// An offer is 10 bytes: the version in bytes 0 to 5, the package's length in bytes 6 to 9.
constexpr std::size_t offerLength = versionLength + 4;  // then the package's length
constexpr std::size_t wordLength = 2;                   // a chunk's index, or the package's CRC

void printLines(std::initializer_list<QString> lines) {
    for (const QString& line : lines) printLine(line);
}

void printStep(const QString& title, ByteView payload) {
    const QString rule = "----------------------";
    printLines({rule, title, listOf(payload), rule});
}

// An offer filled with 0xFF is printed but gets no reply.
bool offersNothing(ByteView offer) {
    return std::ranges::all_of(offer, [](std::uint8_t byte) { return byte == 0xFF; });
}

// Read back from the disk, which proves what the installer will get. 0 without a file.
std::uint16_t getFullAPKCrc(const QString& path) {
    constexpr int sliceLength = 510;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    std::uint16_t crc = 0xFFFF;
    // The CRC of one slice seeds the next, so the result is that of the whole file and the slice
    // length only limits the memory used. An empty read ends the loop.
    for (QByteArray slice; !(slice = file.read(sliceLength)).isEmpty();) crc = crc16Param(viewOf(slice), crc);
    return crc;
}

}  // namespace

UploadAPKService::UploadAPKService(Platform& platform, const Config& config, const PacValues& store,
                                   ICOMProvider& provider)
    : platform_(platform),
      config_(config),
      store_(store),
      provider_(provider),
      preferences_(platform),
      acknowledgement_(platform.clock),
      expiry_(platform.clock) {}

void UploadAPKService::receive(const Frame& frame) {
    // A chunk and the end begin with a word; an offer of another length than its own is refused.
    const bool usable = config_.isEmbedded() && frame.data.size() >= wordLength;
    const bool offered = config_.isEmbedded() && !frame.data.empty() && !offersNothing(frame.data);
    switch (frame.scom) {
        case SelfUpdateStep::Start:
            printStep("APK START", frame.data);
            if (offered) createAPK(frame.data);
            break;
        case SelfUpdateStep::Chunk:
            if (usable && transfer_) addLines(frame.data);
            break;
        case SelfUpdateStep::End:
            printStep("APK END", frame.data);
            if (usable && transfer_) startInstallAPK(frame.data);
            break;
        case SelfUpdateStep::Error: printStep("APK ERROR", frame.data); break;
    }
}

void UploadAPKService::createAPK(ByteView offer) {
    // The mark is read before anything changes it. One left by a run that died also makes this
    // offer refused, but the timer started here clears it after 300 seconds, so a later offer can
    // succeed.
    const bool busy = preferences_.getValue(preference::uploadingApk).value_or(false);
    printLine("call create apk");
    restartExpiry();
    // A refusal also stops the controller's side of a transfer under way.
    transfer_.reset();
    const auto refuse = [this] { send(SC_UPLOAD_APK_END::build(store_)); };
    if (offer.size() != offerLength || busy) return refuse();

    const QString version = QString::fromLatin1(trimmedText(offer.first(versionLength)).c_str());
    const std::int64_t length = getUint32(offer, versionLength);
    printLines(
        {"should be length : " + QString::number(length), "version name", escaped(version), config_.version});
    // An offer of the running version gets the end command as its answer, just like a malformed
    // one or one that comes while busy.
    if (version == config_.version) return refuse();
    if (platform_.folders.updatePackage.isEmpty()) return endTransfer();

    preferences_.setValue(preference::uploadingApk, true);
    // Chunks are appended, so what an earlier attempt left in the file must go before the first
    // one arrives.
    removeFile(platform_.folders.updatePackage);
    transfer_ = Transfer{.announcedLength = length};
    printLine("SENT TRAME START UPLOAD APK");
    send(SC_UPLOAD_APK_START::build(store_));
}

void UploadAPKService::addLines(ByteView chunk) {
    if (transfer_->receivedLength > sizeLimit) {
        printLines({"!!!!!!!!!!!!!!!!!!!!!", "TOO LONG"});
        return endTransfer();
    }
    const int index = getUint16(chunk, 0);
    // Most often a repeat, whose first acknowledgement was lost.
    if (!transfer_->expects(index)) return sendACK();

    const ByteView data = chunk.subspan(wordLength);
    // When the disk refuses the data, no acknowledgement goes out and lastChunk stays as it was,
    // so the same chunk is still expected.
    if (!appendToFile(platform_.folders.updatePackage, toByteArray(data))) return;
    transfer_->runningCrc = crc16Param(data, transfer_->runningCrc);
    transfer_->receivedLength += std::ssize(data);
    transfer_->lastChunk = index;

    acknowledgement_.once(acknowledgementDelay, [this] { sendACK(); });
    // The mark may have lapsed during a long pause, so each stored chunk sets it again. When it is
    // already set, the preferences file is not rewritten.
    preferences_.setValue(preference::uploadingApk, true);
    restartExpiry();
}

void UploadAPKService::startInstallAPK(ByteView end) {
    const QString& path = platform_.folders.updatePackage;
    const qint64 length = QFile(path).size();
    printLines({"---------------------------", "start install apk", QString::number(length),
                QString::number(transfer_->announcedLength)});
    // Returning here, or at the CRC check below, keeps the transfer open: missing chunks or
    // another end frame can still follow.
    if (length != transfer_->announcedLength) return;

    const int crc = getUint16(end, 0);
    const int fileCrc = getFullAPKCrc(path);
    printLines({"CRC COMPARISON", "crc", QString::number(crc), "APKcrc",
                QString::number(transfer_->runningCrc), "fullAPKCrc", QString::number(fileCrc)});
    // The running CRC covers the bytes as they arrived and the file's CRC those on the disk. The
    // controller's value must equal both, so a transmission error and a bad file are each caught.
    if (crc != transfer_->runningCrc || crc != fileCrc) return;

    // The mark is cleared before the package is handed over; otherwise, if the process were
    // replaced, the next run would find it set and refuse offers until it lapsed.
    endTransfer();
    provider_.service()->disconnect();
    platform_.channels.updateAPK(packageName);
}

// The embedded screen always has a transport: the serial one, when no other is chosen.
void UploadAPKService::send(const Frame& frame) {
    provider_.service()->sendTrame(frame);
}

void UploadAPKService::sendACK() {
    send(SC_UPLOAD_APK_GENERAL::build(store_));
}

// Only the mark lapses: a controller that pauses longer goes on where it stopped, and a new offer is
// accepted again.
void UploadAPKService::restartExpiry() {
    expiry_.once(longestPause, [this] { preferences_.setValue(preference::uploadingApk, false); });
}

// The timer is cancelled along with the transfer, as the mark it would clear is cleared here at
// once.
void UploadAPKService::endTransfer() {
    transfer_.reset();
    expiry_.cancel();
    preferences_.setValue(preference::uploadingApk, false);
}

}  // namespace kelvio
