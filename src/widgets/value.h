#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <type_traits>

#include "style/pac_theme.h"

namespace kelvio {

template <class T>
using Report = std::function<void(T)>;

// What a control shows: a constant, or a function that is read again at every update.
template <class T>
class Value {
public:
    Value() : Value(T{}) {}
    template <std::convertible_to<T> Constant>
    requires(!std::invocable<Constant>) Value(Constant constant)
        : read_([value = T(std::move(constant))] { return value; }) {}
    template <std::invocable Function>
    requires std::convertible_to<std::invoke_result_t<Function>, T> Value(Function function)
        : read_(std::move(function)) {}

    T operator()() const { return read_(); }

private:
    std::function<T()> read_;
};

// A page's variable as it is at each update. Handed over bare, it would be a constant.
template <class Variable>
auto live(const Variable& variable) {
    return [&variable] { return variable; };
}
template <class Variable>
void live(const Variable&&) = delete;

// What a control edits: where it reads the value and where it reports a change.
template <class T>
struct Binding {
    Value<T> value;
    Report<T> report;

    Binding(Value<T> value, Report<T> report) : value(std::move(value)), report(std::move(report)) {}

    // A page's variable; `changed` runs after each write. A real number is truncated into an integer.
    template <class Variable>
    requires std::is_arithmetic_v<Variable> Binding(Variable& variable, std::function<void()> changed = {})
        : value([&variable] { return static_cast<T>(variable); }),
          report([&variable, changed = std::move(changed)](T newValue) {
              variable = static_cast<Variable>(newValue);
              if (changed) changed();
          }) {}
};

// A variable held in tenths and edited in units.
inline Binding<double> inTenths(int& variable, std::function<void()> changed = {}) {
    return {[&variable] { return variable / 10.0; },
            [&variable, changed = std::move(changed)](double value) {
                variable = static_cast<int>(std::lround(value * 10));
                if (changed) changed();
            }};
}

// A size that follows the window: a field of the theme, a function of the theme, or fixed pixels.
class Length {
public:
    Length() = default;
    Length(double pixels) : of_([pixels](const PacThemeSize&) { return pixels; }) {}
    template <std::invocable<const PacThemeSize&> Function>
    requires(!std::same_as<Function, Length>) Length(Function function) : of_(std::move(function)) {}

    explicit operator bool() const { return of_ != nullptr; }
    double operator()(const PacThemeSize& theme) const { return of_ ? std::fmax(of_(theme), 0) : 0; }

    Length operator*(double factor) const {
        return [length = *this, factor](const PacThemeSize& theme) { return length(theme) * factor; };
    }

private:
    std::function<double(const PacThemeSize&)> of_;
};

inline Length ofWidth(double fraction) {
    return Length(&PacThemeSize::longSide) * fraction;
}

inline Length ofHeight(double fraction) {
    return Length(&PacThemeSize::shortSide) * fraction;
}

inline Length spacings(double count = 1) {
    return Length(&PacThemeSize::spacing) * count;
}

}  // namespace kelvio
