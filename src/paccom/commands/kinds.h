#pragma once

#include "paccom/commands/payload.h"

// The few shapes that commands have. Each offers, as far as it applies:
//   com, scom                   its codes
//   build(store, extra...)      the frame to send
//   payload(store)              its records, encoded: what a write sends, or what a controller answers
//   applyValues(frame, store)   decodes an answer; false, with nothing changed, when the length is wrong
//   records(store, carry)       the records that it writes, or resets, and that its answer holds
namespace kelvio {

namespace CommandCode {
enum : int {
    SelfUpdate = 2,
    Restart = 5,
    Download = 6,
    RefrigerantStatus = 10,
    RegulationStatus = 11,
    NetworkStatus = 12,
    User = 16,
    Programme = 17,
    Energy = 18,
    Installer = 19,
    RadioProbe = 20,
    Factory = 21,
    Service = 22,
};
}

// The link address of outdoor unit 1 to 8.
LIEN_COM outdoorUnit(int number);

// `number` - 1. Past 1 to `count` lies another command's code, so that throws std::out_of_range.
int entryOfNumber(int number, int count);

template <int Com, int Scom, LIEN_COM To = LIEN_COM::RegulationBoard>
struct CommandCodes {
    static constexpr int com = Com, scom = Scom;
    static constexpr int scomCount = 1;  // a command per zone has several in a row

protected:
    static Frame frame(Bytes data = {}, CONTROL ctrl = CONTROL::Write, int entry = 0) {
        return {.destination = To, .com = Com, .scom = Scom + entry, .ctrl = ctrl, .data = std::move(data)};
    }

    static Frame frameTo(LIEN_COM link, Bytes data, CONTROL ctrl = CONTROL::Write) {
        return {.destination = link, .com = Com, .scom = Scom, .ctrl = ctrl, .data = std::move(data)};
    }
};

// No payload, and an answer that changes nothing.
template <int Com, int Scom, LIEN_COM To = LIEN_COM::RegulationBoard>
struct BareCommand : CommandCodes<Com, Scom, To> {
    static Frame build(const PacValues&) { return BareCommand::frame(); }
};

// No payload; `Self::reset(store)` runs when the frame is built and again on its answer, and
// `Self::records` names what it resets.
template <class Self, int Com, int Scom>
struct ResetCommand : CommandCodes<Com, Scom> {
    static Frame build(PacValues& store) {
        Self::reset(store);
        return ResetCommand::frame();
    }
    static bool applyValues(const Frame&, PacValues& store) {
        Self::reset(store);
        return true;
    }
};

// A payload made of `Self::records(store, carry)`. On its own, a frame that the controller sends unasked.
template <class Self, int Com, int Scom, LIEN_COM To = LIEN_COM::RegulationBoard>
struct RecordFrame : CommandCodes<Com, Scom, To> {
    static constexpr LengthRule lengthRule = LengthRule::Exact;

    static Bytes payload(const PacValues& store) { return encodePayload(store, list()); }
    static bool applyValues(const Frame& answer, PacValues& store) {
        return decodePayload(answer.data, store, Self::lengthRule, list());
    }

private:
    static auto list() {
        return [](auto& store, auto& carry) { Self::records(store, carry); };
    }
};

// Asks for its records.
template <class Self, int Com, int Scom>
struct ReadCommand : RecordFrame<Self, Com, Scom> {
    static Frame build(const PacValues&) { return ReadCommand::frame({}, CONTROL::Read); }
};

// Sends its records; the answer holds what the controller kept of them.
template <class Self, int Com, int Scom, LIEN_COM To = LIEN_COM::RegulationBoard>
struct WriteCommand : RecordFrame<Self, Com, Scom, To> {
    static Frame build(const PacValues& store) { return WriteCommand::frame(Self::payload(store)); }
};

// The same for one of `Count` zones, numbered from 1, with `Self::records(store, carry, entry)`.
template <class Self, int Com, int FirstScom, int Count>
struct ZoneCommand : CommandCodes<Com, FirstScom> {
    static constexpr int scomCount = Count;

    static Frame build(const PacValues& store, int number) {
        return ZoneCommand::frame(payload(store, number), CONTROL::Write, entryOfNumber(number, Count));
    }
    static Bytes payload(const PacValues& store, int number) { return encodePayload(store, list(number)); }
    static bool applyValues(const Frame& answer, PacValues& store) {
        return decodePayload(answer.data, store, LengthRule::Exact, list(answer.scom - FirstScom + 1));
    }
    static void gather(const Frame& frame, PacValues& store, RecordGatherer& gatherer) {
        list(frame.scom - FirstScom + 1)(store, gatherer);
    }

private:
    static auto list(int number) {
        return [entry = entryOfNumber(number, Count)](auto& store, auto& carry) {
            Self::records(store, carry, entry);
        };
    }
};

}  // namespace kelvio
