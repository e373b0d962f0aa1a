#pragma once

#include "services/streams.h"

namespace kelvio {

struct PacValues;

// The history sampler: it fills the store's ring of the last sixty minutes, and its one-second tick is
// what redraws the screens.
class DataTpsReelService {
public:
    DataTpsReelService(Clock& clock, PacValues& store)
        : clock_(clock), store_(store), sampling_(clock), tick_(clock) {}

    // Takes the first sample at once. A sampler that runs already is left alone.
    void start();
    // Stops it. The next start goes on from the ring's current position, after the slots that the time
    // in between would have filled.
    void destroyInstance();

    StoreStream stream;  // each sample and each tick

private:
    void skipTimeWithoutSamples();
    void updateTempsReel();

    Clock& clock_;
    PacValues& store_;
    Timer sampling_, tick_;
};

}  // namespace kelvio
