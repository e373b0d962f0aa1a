#pragma once

#include "pages/kit/page.h"

namespace kelvio {

enum class SimultaneousWith { HotWater, Pool };

// Whether the house is still heated while the tank or the pool is.
class ModeSimultanePage final : public Page {
public:
    ModeSimultanePage(const Context& context, SimultaneousWith kind, Report<bool> report);

private:
    // The two records name these three settings alike.
    template <class Command>
    void edit(auto& record, Report<bool> report);

    bool enabled_ = false;
    int reduction_ = 0;  // of the water law, °C
    int minimumOpening_ = 0;
};

}  // namespace kelvio
