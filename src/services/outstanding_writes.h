#pragma once

#include <QtGlobal>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "paccom/frame.h"

namespace kelvio {

struct PacValues;

// Which records this program has written, or is about to write, and after which request, so that an
// answer never undoes a later write. Records are known by their place in the store.
class OutstandingWrites {
public:
    using Ticket = std::uint64_t;
    struct Request {
        Ticket ticket;
        bool writes;
    };
    // Lets go of a write that still waits, in a pause or on its way to the queue, when the last copy goes.
    using Hold = std::shared_ptr<void>;

    explicit OutstandingWrites(PacValues& store) : store_(store) {}
    Q_DISABLE_COPY_MOVE(OutstandingWrites)

    // Keeps every answer off what `frame` would write, until the hold is let go.
    Hold hold(const Frame& frame);
    // A request as it joins the queue: its ticket comes after that of every request before it.
    Request enter(const Frame& frame);
    // The records that an answer to the request with this ticket must leave as they are.
    std::vector<const void*> keptFrom(Ticket ticket) const;
    // An answer to a write was decoded: the records that it did not leave alone are confirmed.
    void confirm(const Frame& answer, const std::vector<const void*>& kept);
    // How many answers to writes have given the record its value.
    int confirmations(const void* record) const;

private:
    static bool isWrite(const Frame& frame) { return frame.ctrl == CONTROL::Write; }

    PacValues& store_;
    Ticket lastTicket_ = 0;
    std::map<const void*, Ticket> writtenAfter_;  // the ticket of the last write of each record
    std::map<const void*, int> held_;             // by the holds still alive
    std::map<const void*, int> confirmations_;
};

// Tells a page, once, that the heat pump has answered a write of a record: the page's own copy of it, if
// it keeps one, then shows what the heat pump kept.
class AnswerWatch {
public:
    AnswerWatch(const OutstandingWrites& writes, const auto& record)
        : writes_(writes), record_(&record), seen_(writes.confirmations(record_)) {}

    bool answered() {
        const int now = writes_.confirmations(record_);
        return std::exchange(seen_, now) != now;
    }

private:
    const OutstandingWrites& writes_;
    const void* record_;
    int seen_;
};

}  // namespace kelvio
