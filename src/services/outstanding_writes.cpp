/*
 * Guards newer local writes against older answers. Each request gets a rising ticket, noted
 * against the records that a write covers, and a hold counts writes that are not queued yet. For
 * an incoming answer, the records to leave alone are listed first, and the same list then tells
 * which ones it confirmed.
 */
#include "services/outstanding_writes.h"

#include <algorithm>

#include "paccom/frame_parser.h"

namespace kelvio {

OutstandingWrites::Hold OutstandingWrites::hold(const Frame& frame) {
    if (!isWrite(frame)) return {};
    std::vector<const void*> records = FrameParser::recordsOf(frame, store_);
    for (const void* record : records) ++held_[record];
    // The pointer is null because only its deleter matters: it lowers the counts when the last
    // copy goes, so this object must outlive its holds.
    return {nullptr, [this, records = std::move(records)](void*) {
                for (const void* record : records) --held_[record];
            }};
}

OutstandingWrites::Request OutstandingWrites::enter(const Frame& frame) {
    ++lastTicket_;
    if (isWrite(frame)) {
        for (const void* record : FrameParser::recordsOf(frame, store_)) writtenAfter_[record] = lastTicket_;
    }
    return {lastTicket_, isWrite(frame)};
}

std::vector<const void*> OutstandingWrites::keptFrom(Ticket ticket) const {
    std::vector<const void*> kept;
    for (const auto& [record, last] : writtenAfter_) {
        // With a record last written at ticket 5, an answer to request 4 must leave it alone,
        // while the answer to 5 may set it.
        if (last > ticket) kept.push_back(record);
    }
    for (const auto& [record, holds] : held_) {
        if (holds > 0 && std::ranges::find(kept, record) == kept.end()) kept.push_back(record);
    }
    return kept;
}

void OutstandingWrites::confirm(const Frame& answer, const std::vector<const void*>& kept) {
    for (const void* record : FrameParser::recordsOf(answer, store_)) {
        if (std::ranges::find(kept, record) == kept.end()) ++confirmations_[record];
    }
}

int OutstandingWrites::confirmations(const void* record) const {
    const auto found = confirmations_.find(record);
    return found == confirmations_.end() ? 0 : found->second;
}

}  // namespace kelvio
