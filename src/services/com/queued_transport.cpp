#include "services/com/queued_transport.h"

#include <algorithm>

#include "paccom/commands.h"
#include "paccom/envelope.h"
#include "platform/byte_array.h"
#include "platform/console.h"
#include "services/services.h"

namespace kelvio {
namespace {

constexpr Millis longestSilence = 10s;
// An answer later than this after its time-out is taken for a frame sent unasked.
constexpr Millis lateAnswerLife = 30s;

// The self-update frames fold their control bits into `scom`; a received frame never does.
int subCommand(const Frame& frame) {
    return frame.scom & 0x3F;
}

bool sameCodes(const Frame& one, const Frame& other) {
    return one.com == other.com && subCommand(one) == subCommand(other);
}

bool sameKind(const Frame& one, const Frame& other) {
    return one.com == other.com && one.scom == other.scom && one.ctrl == other.ctrl &&
           one.destination == other.destination;
}

template <class... Commands>
bool isOneOf(const Frame& frame) {
    return ((frame.com == Commands::com && frame.scom == Commands::scom) || ...);
}

// Two boards are asked under the same codes for the download and for the fault history (where the forced
// command of an outdoor unit shares them): there the source tells whose answer it is.
bool answers(const Frame& frame, const Frame& request) {
    const bool shared = isOneOf<SC_RECUP_GENERAL, SC_SAV_HISTO_ERR>(request);
    return sameCodes(frame, request) && (!shared || frame.source == request.destination);
}

// The bytes as a list of numbers. Access codes are left out, with the CRC that would give them away.
void printBytes(ByteView bytes, const Frame& frame, bool enveloped) {
    const bool secret = isOneOf<SC_INSTALL_INSTALL_PAC, SC_USINE_INSTALL_PAC, SC_USINE_PASSWORD>(frame);
    if (secret) bytes = bytes.first(frameHeaderLength + (enveloped ? Envelope::headerLength : 0));

    printLine(secret ? listOf(bytes).replace("]", ", ...]") : listOf(bytes));
}

}  // namespace

void QueuedTransport::Commande::end(SendResult result) {
    for (auto& completer : completers) completer.complete(result);
}

QueuedTransport::QueuedTransport(Services& services, const LinkSettings& settings)
    : services_(services),
      settings_(settings),
      clock_(services.platform.clock),
      pump_(clock_),
      watchdog_(clock_) {}

void QueuedTransport::start() {
    linkHeld_ = true;
    openedAt_ = clock_.now();
    lastReceive_.reset();
    watchdog_.every(settings_.watchdogPeriod, [this] { watch(); });
}

void QueuedTransport::shut() {
    closeLink();
    openedAt_.reset();
    pump_.cancel();
    watchdog_.cancel();
    endPending(SendResult::NoLink);
    for (Commande& command : queue_) command.end(SendResult::NoLink);
    queue_.clear();
    overdue_.clear();
}

void QueuedTransport::disconnect() {
    services_.recorder.endRecording();
    shut();
    report(LinkStatus::Disconnected);
}

void QueuedTransport::sendTrame(const Frame& frame, bool noWait, Completer<SendResult> done) {
    queue(frame, noWait, std::move(done), nullptr);
}

void QueuedTransport::sendRepeat(const Frame& frame, const void* key) {
    queue(frame, false, {}, key);
}

void QueuedTransport::dropRepeats(const void* key) {
    std::erase_if(queue_, [key](const Commande& queued) { return queued.repeatOf == key; });
}

void QueuedTransport::queue(const Frame& frame, bool noWait, Completer<SendResult> done,
                            const void* repeatOf) {
    if (!linkHeld_) connect(std::nullopt);
    if (!openedAt_) return done.complete(SendResult::NoLink);

    Bytes bytes = prepareTrame(frame);
    printBytes(bytes, frame, false);
    if (settings_.enveloped) bytes = Envelope{EnvelopeType::Frame, std::move(bytes)}.wireBytes();
    if (settings_.logsQueuing) {
        printLine("list");
        printBytes(bytes, frame, settings_.enveloped);
    }
    if (noWait && settings_.honoursNoWait) done.complete(SendResult::Done);
    const Request request = services_.writes.enter(frame);
    enqueue(
        {std::move(bytes), {std::move(done)}, frame, clock_.now() + settings_.queueDelay, request, repeatOf});
    wakePump();
}

// A write is what the user did, and reaches the heat pump even when another of its kind follows; only a
// page's own repeat takes the place of its copy. The self-update's acknowledgements are alike: one says it
// all.
void QueuedTransport::enqueue(Commande command) {
    const bool merges = settings_.supersedes && (command.trame.ctrl != CONTROL::Write ||
                                                 command.trame.com == CommandCode::SelfUpdate);
    const auto isReplaced = [&](const Commande& queued) {
        return sameKind(queued.trame, command.trame) && (merges || queued.repeatOf == command.repeatOf);
    };
    const bool replaces = merges || command.repeatOf;
    const auto slot = replaces ? std::ranges::find_if(queue_, isReplaced) : queue_.end();
    if (slot == queue_.end()) return queue_.push_back(std::move(command));

    command.completers.insert(command.completers.begin(), slot->completers.begin(), slot->completers.end());
    // A read is answered at the place of the one it replaces, before the writes queued since.
    if (merges) command.request = slot->request;
    *slot = std::move(command);
}

// The pump sleeps while it has nothing to do, but keeps the beat that began when the link opened.
void QueuedTransport::wakePump() {
    if (pump_.active() || (queue_.empty() && !pending_)) return;
    const Millis sinceLastBeat = (clock_.now() - *openedAt_) % settings_.pumpPeriod;
    pump_.once(settings_.pumpPeriod - sinceLastBeat, [this] { pump(); });
}

void QueuedTransport::pump() {
    if (mayWrite()) writeHead();
    if (pending_ && olderThan(lastSend_, settings_.answerTimeout)) endPending(SendResult::Timeout);
    wakePump();
}

bool QueuedTransport::mayWrite() const {
    if (pending_ || queue_.empty() || queue_.front().readyAt > clock_.now()) return false;
    if (lastSend_ && !olderThan(lastSend_, writeGap)) return false;
    return !settings_.quietTime || olderThan(lastReceive_, *settings_.quietTime);
}

void QueuedTransport::writeHead() {
    pending_ = std::move(queue_.front());
    queue_.pop_front();

    // The transport's very first write waits for its answer, whatever it is.
    const bool unanswered =
        settings_.updatesUnanswered && pending_->trame.com == CommandCode::SelfUpdate && lastSend_;
    if (!unanswered) {
        printLine("SENT COMMAND");
        printBytes(pending_->bytes, pending_->trame, settings_.enveloped);
    }
    write(pending_->bytes);
    if (pending_) reportWritten(pending_->trame);
    noteSend();
    if (unanswered) endPending(SendResult::Done);
}

void QueuedTransport::endPending(SendResult result) {
    if (!pending_) return;
    pending_->end(result);
    if (result == SendResult::Timeout) overdue_.push_back({pending_->trame, pending_->request, clock_.now()});
    pending_.reset();
}

void QueuedTransport::noteReceive() {
    lastReceive_ = clock_.now();
}

void QueuedTransport::noteSend() {
    lastSend_ = clock_.now();
}

void QueuedTransport::receive(const Frame& frame) {
    // An earlier frame of the same read may have ended the link.
    if (!openedAt_) return;

    const bool isAnswer = pending_ && answers(frame, pending_->trame);
    if (settings_.logsReceiving) {
        // An answer is named as it was asked for, with the control bits of a self-update frame.
        const Frame& named = isAnswer ? pending_->trame : frame;
        const QString line = isAnswer ? "ack command : %1_%2" : "other command : %1_%2";
        printLine(line.arg(named.com).arg(named.scom));
    }
    // Taken out first, because dispatching a frame can send another or end the link.
    std::optional<Commande> answered = isAnswer ? std::exchange(pending_, std::nullopt) : std::nullopt;
    const bool accepted = services_.dispatch(frame, answeredBy(frame, answered));
    if (!answered) return;
    if (frame.data.empty()) return answered->end(SendResult::EmptyAnswer);
    answered->end(accepted ? SendResult::Done : SendResult::RefusedAnswer);
}

// Codes alone cannot tell a late answer from that of the pending command, so the frame is taken for the
// answer to the older one, which keeps more records. It is the late answer for certain only when nothing is
// pending.
std::optional<QueuedTransport::Request> QueuedTransport::answeredBy(const Frame& frame,
                                                                    const std::optional<Commande>& answered) {
    std::erase_if(overdue_, [&](const Overdue& late) { return olderThan(late.since, lateAnswerLife); });
    const auto late =
        std::ranges::find_if(overdue_, [&](const Overdue& late) { return answers(frame, late.trame); });
    if (late == overdue_.end()) return answered ? std::optional(answered->request) : std::nullopt;

    const Request request = late->request;
    if (!answered) overdue_.erase(late);
    return request;
}

void QueuedTransport::watch() {
    if (!olderThan(lastReceive_, longestSilence)) return;
    printLine("COM HAS CRASHED !!!");
    expire();
}

bool QueuedTransport::olderThan(const std::optional<Millis>& time, Millis age) const {
    return time && clock_.now() - *time > age;
}

}  // namespace kelvio
