/*
 * Plays the controller's side of the link, over either a server socket or a serial cable. Opening
 * a line sends the cyclic frames at once and then every second, while incoming requests pass
 * through receive, which answers them well or with the next queued fault. Output meets in
 * sendBytes and write, which use whichever link is current. Attaching or serving first drops the
 * old line, so the socket and the cable are never both set.
 */
#include "support/fake_controller.h"

#include "paccom/commands/kinds.h"
#include "paccom/demo_data.h"
#include "platform/build_settings.h"
#include "support/fake_answers.h"
#include "support/hex.h"
#include "support/test_platform.h"

namespace kelvio {

FakeController::FakeController(Clock& clock, int model, quint16 port)
    : clock_(clock), server_(port), cyclic_(clock), trickle_(clock) {
    addDemoData(values, buildSettings::demoAccessCode);
    // Set after the demo data, so that the caller's model is the one that holds.
    values.sModele_PAC_III.u8ModelePAC = model;

    server_.onConnected = [this] { serve(server_); };
    server_.onMessage = [this](const Envelope& message) { receive(message); };
    server_.onClosed = [this] { release(server_); };
}

FakeController::~FakeController() {
    // The caller owns the cable, and its onWrite captures this object, so it must be cleared
    // before the object goes.
    dropLine();
}

void FakeController::spoilAnswer(Fault fault, int afterGoodAnswers) {
    // Pads the queue so the fault comes after that many answers. With nothing queued, Fault::Short
    // after 2 lands in third place; a further call counts from the end of the queue.
    faults_.resize(faults_.size() + afterGoodAnswers);
    faults_.push_back(fault);
}

void FakeController::recover() {
    // Late answers and trickling bytes already under way are left to finish.
    answers = sendsCyclicFrames = true;
    faults_.clear();
}

void FakeController::attach(TestSerialPort& cable) {
    dropLine();
    // Must be set before openLine, which sends at once and needs to know the link to choose the
    // wire format.
    cable_ = &cable;
    cable.onWrite = [this](ByteView bytes) {
        for (const Frame& frame : cableFramer_.feed(bytes)) receive(frame);
    };
    openLine();
}

void FakeController::serve(FakeServer& socket) {
    dropLine();
    socket_ = &socket;
    openLine();
}

void FakeController::release(FakeServer& socket) {
    // A socket that is no longer current may still report its closing, and that must not drop the
    // line that replaced it.
    if (socket_ == &socket) dropLine();
}

void FakeController::openLine() {
    const auto beat = [this] {
        // Checked at each beat, so the timer keeps running while the frames are switched off and
        // they resume by themselves.
        if (sendsCyclicFrames) sendCyclicFrames();
    };
    beat();
    cyclic_.every(1s, beat);
}

void FakeController::dropLine() {
    if (cable_) cable_->onWrite = {};
    socket_ = nullptr;
    cable_ = nullptr;
    cyclic_.cancel();
    // Leftover bytes and late answers belong to the old line and must not turn up on the next one.
    // Queued faults survive.
    trickling_.clear();
    lateAnswers_.clear();
}

void FakeController::closeLink() {
    if (socket_) socket_->closeClient();
    if (cable_) cable_->unplug();
}

void FakeController::receive(const Envelope& message) {
    if (const auto frame = parse(message.body); frame && message.type == EnvelopeType::Frame) receive(*frame);
}

void FakeController::receive(const Frame& request) {
    received.push_back(request);
    if (intercept && intercept(request)) return;
    const bool acknowledgesUpdate = request.com == CommandCode::SelfUpdate && request.ctrl != CONTROL::Read;
    // Requests that leave before this point get no answer and use up no queued fault.
    if (!answers || acknowledgesUpdate) return;

    std::optional<Fault> fault;
    if (!faults_.empty()) {
        fault = faults_.front();
        faults_.pop_front();
    }
    // Returns before answerTo, so the refused write leaves the values unchanged. With the other
    // faults, even Silent, the request is still carried out.
    if (fault == Fault::Kept) return send(keptAnswerTo(request, values));
    const Frame answer = answerTo(request, values);
    if (fault) return sendSpoiled(answer, *fault);
    if (answerDelay == 0ms) return send(answer);
    lateAnswers_.emplace_back(clock_).once(answerDelay, [=, this] { send(answer); });
}

void FakeController::sendSpoiled(Frame answer, Fault fault) {
    // Cut before the bytes are built, so the CRC matches the shortened data.
    if (fault == Fault::Short && !answer.data.empty()) answer.data.pop_back();
    if (fault == Fault::Empty) answer.data.clear();
    Bytes bytes = wireBytes(answer);

    switch (fault) {
        case Fault::Short:
        case Fault::Empty:
        case Fault::Kept: break;
        case Fault::Joined: bytes = joined({cyclicBytes(), bytes, cyclicBytes()}); break;
        case Fault::Noise: bytes = joined({hex("00 55 AA 01 04 55 00 FF 7E"), bytes}); break;
        // On the cable the CRC is the last two bytes, so this flips one bit in the first of them.
        case Fault::BadCrc: bytes[bytes.size() - 2] ^= 1; break;
        case Fault::FalseLength:
            // The bytes to change sit elsewhere on a socket, where an envelope surrounds the
            // frame.
            if (cable_) {
                bytes[5] = 0x0F;
            } else {
                bytes[1] = 0xF0;
                bytes[3] = 0x0F;
            }
            break;
        case Fault::Split: trickling_.insert(trickling_.end(), bytes.begin(), bytes.end()); return trickle();
        case Fault::Late:
            return lateAnswers_.emplace_back(clock_).once(lateness, [=, this] { send(answer); });
        case Fault::Silent: return;
        case Fault::Closed: return closeLink();
    }
    sendBytes(bytes);
}

void FakeController::sendCyclicFrames() {
    sendBytes(cyclicBytes());
}

void FakeController::sendBytes(ByteView bytes) {
    // While an answer trickles out, other bytes queue behind it, so that they cannot land in the
    // middle of its frame.
    if (trickling_.empty()) return write(bytes);
    trickling_.insert(trickling_.end(), bytes.begin(), bytes.end());
}

// The program reads between two timers, so each byte is a read of its own.
void FakeController::trickle() {
    // The timer is set again even after the last byte, and that final call ends here.
    if (trickling_.empty()) return;
    const Bytes next{trickling_.front()};
    trickling_.pop_front();
    write(next);
    trickle_.once(0ms, [this] { trickle(); });
}

void FakeController::write(ByteView bytes) {
    if (socket_) socket_->write(bytes);
    if (cable_) cable_->feed(bytes);
}

Bytes FakeController::wireBytes(const Frame& frame) const {
    Bytes bytes = prepareTrame(frame);
    // The source replaces the byte prepareTrame put here, which makes its CRC stale, so the last
    // two bytes are dropped and computed again.
    bytes[1] = static_cast<std::uint8_t>(frame.source);
    bytes.resize(bytes.size() - 2);
    bytes = joined({bytes, setUint16(crc16Param(bytes))});
    return cable_ ? bytes : Envelope{EnvelopeType::Frame, bytes}.wireBytes();
}

Bytes FakeController::cyclicBytes() const {
    Bytes bytes;
    // Built from the current values each time, so an accepted write can show in the next beat.
    for (const Frame& frame : cyclicFrames(values)) append(bytes, wireBytes(frame));
    return bytes;
}

}  // namespace kelvio
