#pragma once

#include "pages/kit/page.h"
#include "rules/energy.h"

namespace kelvio {

// One use of the consumed or the produced energy, month by month, day by day or hour by hour.
class HistoPage final : public Page {
public:
    HistoPage(const Context& context, bool consumed);

private:
    template <class Months, class Days, class Hours>
    void requestHistories();

    EnergyBars bars() const;
    Control* chart(int period);
    Control* useButtons();
    Control* periodButtons();

    bool consumed_;
    int use_ = EnergyUse::Total;
    int period_ = EnergyPeriod::Months;
    Timer daysRequest_{clock()}, hoursRequest_{clock()};
};

}  // namespace kelvio
