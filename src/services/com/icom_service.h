#pragma once

#include <QPointer>
#include <QString>
#include <optional>

#include "paccom/frame.h"
#include "services/streams.h"

namespace kelvio {

struct ConnectParams {
    std::optional<QString> host;
    std::optional<QString> port;  // as the user typed it
    std::optional<QString> login;
    std::optional<QString> password;  // its digest, never the password itself
    std::optional<QString> token;     // takes the place of the login and the password
    std::optional<bool> rememberConnection;

    bool operator==(const ConnectParams&) const = default;
};

enum class SendResult {
    Done,           // answered, or sent where no answer is awaited
    EmptyAnswer,    // a plain acknowledgement, which is of no use to a read
    RefusedAnswer,  // a payload of the wrong length: the store is unchanged
    Timeout,
    AbsencePac,
    NoLink,  // there was none, or it ended first
};

inline bool wasAnswered(SendResult result) {
    return result == SendResult::Done || result == SendResult::EmptyAnswer ||
           result == SendResult::RefusedAnswer;
}

// Where the outcome of a call goes: once, from the event loop, and only while its owner lives.
template <class Result>
class Completer {
public:
    Completer() = default;  // nobody waits
    Completer(QObject* owner, std::function<void(Result)> then) : owner_(owner), then_(std::move(then)) {}

    void complete(Result result) {
        if (owner_) later(owner_, [then = std::move(then_), result] { then(result); });
        owner_.clear();
    }

private:
    QPointer<QObject> owner_;
    std::function<void(Result)> then_;
};

// One way of reaching a heat pump. What it receives goes straight into the store.
class ICOMService {
public:
    virtual ~ICOMService() = default;

    // Both end whatever the earlier link still had to send or to answer.
    virtual void connect(const std::optional<ConnectParams>& params, Completer<bool> done = {}) = 0;
    virtual void disconnect() = 0;

    // The answer is in the store before `done` runs. Only the serial link honours `noWait`.
    virtual void sendTrame(const Frame& frame, bool noWait = false, Completer<SendResult> done = {}) = 0;
    // For a frame that a screen sends again at each update: it takes the place of its copy still queued under
    // the same key, and `dropRepeats` drops whatever still waits under the key.
    virtual void sendRepeat(const Frame& frame, const void* /*key*/) { sendTrame(frame); }
    virtual void dropRepeats(const void* /*key*/) {}

    StoreStream& getStream() { return values_; }
    StatusStream& getStatusStream() { return status_; }
    WriteStream& getWriteStream() { return writes_; }

protected:
    void announceStore() { emit values_.announced(); }
    void report(LinkStatus status) { emit status_.reported(status); }
    void reportWritten(const Frame& frame) { emit writes_.written(frame); }

private:
    StoreStream values_;
    StatusStream status_;
    WriteStream writes_;
};

}  // namespace kelvio
