#pragma once

#include <algorithm>
#include <functional>
#include <span>

#include "paccom/pac_values.h"

// A command lists its records once, as calls of `carry(record, form...)`. These three read that list.
namespace kelvio {

// Takes tables apart, down to records and day rows.
template <class Self>
struct Carrier {
    template <class Item>
    void operator()(Item& item, auto... form) {
        if constexpr (requires { item.getVal(form...); }) {
            static_cast<Self&>(*this).record(item, form...);
        } else if constexpr (requires { ByteView(item); }) {
            static_cast<Self&>(*this).row(item);
        } else {
            for (auto& element : item) (*this)(element);
        }
    }
};

struct PayloadMeasure : Carrier<PayloadMeasure> {
    std::size_t length = 0;

    void record(const auto& record, auto...) { length += record.length; }
    void row(const DayProgramme& day) { length += day.size(); }
};

struct PayloadWriter : Carrier<PayloadWriter> {
    Bytes bytes;

    void record(const auto& record, auto... form) { append(bytes, record.getVal(form...)); }
    void row(const DayProgramme& day) { append(bytes, day); }
};

// The payload must have been measured first.
struct PayloadReader : Carrier<PayloadReader> {
    ByteView rest;

    void record(auto& record, auto... form) {
        record.putVal(rest, form...);
        rest = rest.subspan(record.length);
    }
    void row(DayProgramme& day) {
        std::copy_n(rest.begin(), day.size(), day.begin());
        rest = rest.subspan(day.size());
    }
};

// Finds the records that a frame carries, by their place in the store. Each one named in `kept` is also
// copied, so that `restore` can undo what a decoding did to it.
struct RecordGatherer : Carrier<RecordGatherer> {
    std::span<const void* const> kept;
    std::vector<const void*> places;

    void record(auto& record, auto...) { note(record); }
    void row(DayProgramme& day) { note(day); }
    void restore() const {
        for (const auto& undo : undos_) undo();
    }

private:
    template <class Item>
    void note(Item& item) {
        places.push_back(&item);
        if (std::ranges::find(kept, &item) != kept.end())
            undos_.emplace_back([&item, copy = item] { item = copy; });
    }

    std::vector<std::function<void()>> undos_;
};

enum class LengthRule { Exact, AtLeast };

// `list(store, carry)` names the records.
Bytes encodePayload(const PacValues& store, auto list) {
    PayloadWriter writer;
    list(store, writer);
    return writer.bytes;
}

// False, with the store untouched, when the length is wrong.
bool decodePayload(ByteView payload, PacValues& store, LengthRule rule, auto list) {
    PayloadMeasure measure;
    list(store, measure);
    if (rule == LengthRule::Exact ? payload.size() != measure.length : payload.size() < measure.length) {
        return false;
    }
    PayloadReader reader{{}, payload};
    list(store, reader);
    return true;
}

// Entries past the zones are water groups, which have a layout of their own.
void carryZoneParameters(auto& store, auto& carry, int entry) {
    carry(store.sParam_Zx_III[entry], entry >= zoneCount);
}

void carryAllZoneParameters(auto& store, auto& carry) {
    for (int entry = 0; entry < zoneAndGroupCount; ++entry) carryZoneParameters(store, carry, entry);
}

// Listed after the model record, it is decoded with the model code just read.
void carryModelConfiguration(auto& store, auto& carry) {
    carry(store.sConfig_PAC_III, store.sModele_PAC_III.u8ModelePAC);
}

}  // namespace kelvio
