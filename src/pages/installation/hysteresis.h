#pragma once

#include "pages/kit/page.h"
#include "rules/hysteresis.h"

namespace kelvio {

// Whose hysteresis is edited. `Water` serves the primary probe and that of the buffer tank alike.
enum class HysteresisOf { Room, Water, HotWater, Outdoor, Pool };

class HysteresisPage final : public Page {
public:
    // `entry` is the place of a room's zone or water group in sParam_Zx_III.
    HysteresisPage(const Context& context, const Text& title, HysteresisOf probe, int entry = 0);

private:
    Control* chart();
    // The lower and the upper field, in the store.
    std::pair<int&, int&> fields() const;
    Frame command() const;

    HysteresisOf probe_;
    int entry_;
    HysteresisScale scale_;
    HysteresisPair pair_;
};

}  // namespace kelvio
