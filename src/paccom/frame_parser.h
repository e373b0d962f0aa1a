#pragma once

#include <span>
#include <vector>

#include "paccom/frame.h"

namespace kelvio {

struct PacValues;

enum class Dispatch {
    Applied,     // decoded into the store
    Empty,       // no payload: nothing was touched
    Unhandled,   // an answer that carries nothing for the store, or an unknown command
    Refused,     // wrong length: no record changed, and fault 931 is raised
    SelfUpdate,  // a step of the self-update (SelfUpdateStep), which is the caller's to take
};

// Routes a received frame to the command that decodes it.
struct FrameParser {
    // Any frame with a payload first clears the fault 931 of the frame before it. The records of the store
    // at the places in `kept` keep their value.
    static Dispatch parseFrame(const Frame& frame, PacValues& store, std::span<const void* const> kept = {});

    // The places in the store of the records that a frame of these codes carries, or that it resets.
    static std::vector<const void*> recordsOf(const Frame& frame, PacValues& store);
};

}  // namespace kelvio
