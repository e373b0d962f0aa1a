#pragma once

#include "widgets/selector.h"

namespace kelvio {

enum class Display {
    Int,
    Decimal,   // one decimal
    Hour,      // a time of day in minutes, as "1 H 05", cycling through "OFF"
    Duration,  // minutes as "26 H 05", cycling through "OFF" as Hour does
    MinSec,    // seconds as "1 min 15 sec"
    Minute,    // 0 is "unlimited"
};

struct NumberRange {
    Value<double> min;
    Value<double> max;
    double pas = 1;
    Display display = Display::Decimal;
    Text addText;                        // the unit, appended without a separator
    std::optional<Value<double>> lower;  // stops the minus button in place of `min`
    bool noOff = false;
    bool forceRefresh = false;  // always shows the page's value, instead of taking it once
};

// The bounds are tested before a step, so a value off the step grid can pass one by less than a step.
class PacListSelectNumber final : public Selector {
public:
    PacListSelectNumber(const Text& title, Binding<double> binding, NumberRange range);

private:
    void appeared() override { value_ = binding_.value(); }
    void nextItem();
    void previousItem();
    void report();
    bool cyclesThroughOff() const {
        return range_.display == Display::Hour || range_.display == Display::Duration;
    }
    Text getText() const;

    Binding<double> binding_;
    NumberRange range_;
    double value_ = 0;
};

Control* number(const Text& title, Binding<double> binding, NumberRange range);

}  // namespace kelvio
