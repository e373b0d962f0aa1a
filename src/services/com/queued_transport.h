#pragma once

#include <deque>

#include "services/com/icom_service.h"
#include "services/outstanding_writes.h"

namespace kelvio {

class Services;

// How one kind of link paces and wraps its commands.
struct LinkSettings {
    Millis queueDelay;  // from `sendTrame` to the earliest write
    Millis pumpPeriod;
    Millis answerTimeout;
    Millis watchdogPeriod;
    std::optional<Millis> quietTime;  // set: write only once the controller has spoken, then paused this long
    bool enveloped = false;
    bool logsQueuing = false;
    bool logsReceiving = false;
    bool honoursNoWait = false;
    bool supersedes = false;  // a command that writes nothing takes the place of a queued one of its kind
    bool updatesUnanswered = false;  // frames of the self-update wait for no answer
};

// What the links to a real controller share: the queue with its one pending command, the pump that
// writes and times out, the road from a received frame to the store, and the receive watchdog.
class QueuedTransport : public ICOMService {
public:
    // Two writes are always more than this apart.
    static constexpr Millis writeGap = 200ms;

    void disconnect() override;
    void sendTrame(const Frame& frame, bool noWait = false, Completer<SendResult> done = {}) override;
    void sendRepeat(const Frame& frame, const void* key) override;
    void dropRepeats(const void* key) override;

protected:
    QueuedTransport(Services& services, const LinkSettings& settings);

    // Starts the pump and the watchdog on a link that has just opened.
    void start();
    // Shuts the link and fails every command. It reports nothing.
    void shut();

    void noteReceive();
    void noteSend();
    void receive(const Frame& frame);
    void endPending(SendResult result);

    Services& services_;
    bool linkHeld_ = false;  // open or shut; without one, a send first calls `connect`

private:
    using Request = OutstandingWrites::Request;

    struct Commande {
        Bytes bytes;
        std::vector<Completer<SendResult>> completers;  // its own, and those of the commands it replaced
        Frame trame;
        Millis readyAt;
        Request request;
        const void* repeatOf = nullptr;

        void end(SendResult result);
    };
    // A command whose answer did not come in time, and may still come.
    struct Overdue {
        Frame trame;
        Request request;
        Millis since;
    };

    virtual void write(ByteView bytes) = 0;
    virtual void closeLink() = 0;
    virtual void expire() = 0;

    void queue(const Frame& frame, bool noWait, Completer<SendResult> done, const void* repeatOf);
    void enqueue(Commande command);
    void wakePump();
    void pump();
    bool mayWrite() const;
    void writeHead();
    std::optional<Request> answeredBy(const Frame& frame, const std::optional<Commande>& answered);
    void watch();
    bool olderThan(const std::optional<Millis>& time, Millis age) const;

    const LinkSettings settings_;
    Clock& clock_;
    std::deque<Commande> queue_;
    std::optional<Commande> pending_;
    std::deque<Overdue> overdue_;  // the oldest first
    std::optional<Millis> openedAt_, lastSend_, lastReceive_;
    Timer pump_, watchdog_;
};

}  // namespace kelvio
