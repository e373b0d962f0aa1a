/*
 * Lets the user step a number with two arrows around its text. The steps work on value_, a copy of
 * the page's value, and report() rounds it and sends it back through the binding. The display kind
 * sets the text and whether the steps pass through 0 as "off".
 */
#include "widgets/number_select.h"

#include "rules/format.h"

namespace kelvio {

PacListSelectNumber::PacListSelectNumber(const Text& title, Binding<double> binding, NumberRange range)
    : binding_(std::move(binding)), range_(std::move(range)) {
    if (range_.forceRefresh) {
        watch([this] {
            value_ = binding_.value();
            return false;
        });
    }
    setParts(title, {previousArrow([this] { previousItem(); }, true),
                     valuePart([this] { return getText() + range_.addText; }),
                     nextArrow([this] { nextItem(); }, true)});
}

// With min 60, max 1440 and pas 15, a step from off gives 15, which is raised to 60; 1425 reaches
// 1440 and turns to off.
void PacListSelectNumber::nextItem() {
    if (value_ < range_.max()) value_ += range_.pas;
    if (cyclesThroughOff()) {
        if (value_ < range_.min()) value_ = range_.min();
        if (value_ == range_.max()) value_ = 0;
    }
    report();
}

// With the same range, 75 drops to 60 and turns to off, and the next step goes to 1440.
void PacListSelectNumber::previousItem() {
    if (value_ > range_.lower.value_or(range_.min)()) value_ -= range_.pas;
    if (cyclesThroughOff()) {
        if (value_ < range_.min()) value_ = range_.max();
        if (value_ == range_.min()) value_ = 0;
    }
    report();
}

void PacListSelectNumber::report() {
    // Keeps binary errors from piling up over many steps: 0.30000000000000004 becomes 0.3.
    value_ = std::round(value_ * 10) / 10;
    binding_.report(value_);
}

Text PacListSelectNumber::getText() const {
    const auto whole = static_cast<std::int64_t>(value_);
    const int remainder = static_cast<int>(whole % 60);
    switch (range_.display) {
        case Display::Int: return fixed(value_, 0);
        case Display::Hour:
        case Display::Duration: {
            if (value_ == 0 && !range_.noOff) return "OFF";
            // 1505 minutes read "1 H 05" as a time of day and "25 H 05" as a duration.
            const std::int64_t hours = range_.display == Display::Hour ? whole / 60 % 24 : whole / 60;
            return decimal(hours) + " H " + twoDigits(remainder);
        }
        case Display::MinSec: return decimal(whole / 60 % 60) + " min " + decimal(remainder) + " sec";
        case Display::Minute: return value_ == 0 ? Text("ILLIMITE"_key) : Text(fixed(value_, 0) + " min ");
        case Display::Decimal: break;
    }
    return fixed(value_, 1);
}

Control* number(const Text& title, Binding<double> binding, NumberRange range) {
    return new PacListSelectNumber(title, std::move(binding), std::move(range));
}

}  // namespace kelvio
