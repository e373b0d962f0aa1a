#pragma once

#include <deque>

#include "paccom/pac_values.h"
#include "services/com/icom_service.h"
#include "support/fake_server.h"

namespace kelvio {

struct TestSerialPort;

// What can go wrong with one answer.
enum class Fault {
    Split,        // it comes a byte at a time
    Joined,       // it comes in one piece with cyclic frames before and after it
    Noise,        // stray bytes come before it
    BadCrc,       // its CRC is wrong
    FalseLength,  // its header announces far more bytes than follow
    Short,        // its payload lacks the last byte
    Empty,        // it has no payload
    Late,         // it comes after `FakeController::lateness`
    Silent,       // it never comes
    Closed,       // the link is closed instead
    Kept,         // the write is refused: its answer holds what the controller had
};

// A heat pump's controller that speaks real bytes, to one program at a time: on a loopback port, behind
// a FakeRelay or on the test's serial port. It answers every command at once, keeps what is written, and
// sends its four cyclic frames when a link opens and then every second.
class FakeController {
public:
    static constexpr Millis lateness = 9s;  // past the time-out of every link

    explicit FakeController(Clock& clock, int model = Model::Torix, quint16 port = 0);
    ~FakeController();

    // The installation; at first that of the demonstration. A change of status goes out with the next
    // cyclic frames. Set `ModifConfig` to have the program download a changed configuration.
    PacValues values;
    std::vector<Frame> received;

    bool answers = true;
    bool sendsCyclicFrames = true;
    // How long each sound answer takes, as on a busy relay.
    Millis answerDelay = 0ms;
    void fallSilent() { answers = sendsCyclicFrames = false; }
    // Answers everything again, soundly: the spoilt answers still to come are forgotten.
    void recover();
    // Each call spoils one more of the coming answers, after `afterGoodAnswers` sound ones.
    void spoilAnswer(Fault fault, int afterGoodAnswers = 0);
    // Sees each frame first; true means that it has dealt with it.
    std::function<bool(const Frame&)> intercept;

    quint16 port() const { return server_.port(); }
    ConnectParams address() const { return {.host = "127.0.0.1", .port = QString::number(port())}; }
    // Takes the far end of the cable, which must outlive this controller. The test plugs it in.
    void attach(TestSerialPort& cable);
    bool isConnected() const { return socket_ || cable_; }

    // Unlike the program's, these frames carry their own `source` on the wire.
    void send(const Frame& frame) { sendBytes(wireBytes(frame)); }
    void sendCyclicFrames();
    void sendBytes(ByteView bytes);
    void closeLink();
    void refuseConnections() { server_.stopListening(); }

private:
    friend class FakeRelay;
    void serve(FakeServer& socket);
    void release(FakeServer& socket);
    void receive(const Envelope& message);

    void openLine();
    void dropLine();
    void receive(const Frame& request);
    void sendSpoiled(Frame answer, Fault fault);
    void write(ByteView bytes);
    void trickle();
    Bytes wireBytes(const Frame& frame) const;
    Bytes cyclicBytes() const;

    Clock& clock_;
    FakeServer server_;
    FakeServer* socket_ = nullptr;
    TestSerialPort* cable_ = nullptr;
    BareFramer cableFramer_;
    std::deque<std::optional<Fault>> faults_;
    std::deque<std::uint8_t> trickling_;
    std::deque<Timer> lateAnswers_;
    Timer cyclic_, trickle_;
};

}  // namespace kelvio
