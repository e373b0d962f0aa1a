#pragma once

#include "widgets/layout.h"

namespace kelvio {

enum class SliderColor { Orange, Jaune, Rouge, Bleu, BleuClair, Vert, VertClair, VertFonce, Rose, Beige };

// A set-point in steps of 0.1 °C, on a track between a minus and a plus button. A value outside the bounds is
// shown at the nearer one, and none is ever reported. `name` is not drawn: it is what a screen reader speaks.
class PacSliderTemperature : public Box {
public:
    PacSliderTemperature(Text name, Binding<double> value, double min, double max, SliderColor color);

protected:
    using Format = QString (*)(int tenths);
    PacSliderTemperature(Text name, Binding<double> value, double min, double max, SliderColor color,
                         Format format);
};

// For a circuit without a room probe, whose set-point shifts the water law: 20.5 reads "5.0 °C".
class PacSliderTemperatureContact final : public PacSliderTemperature {
public:
    PacSliderTemperatureContact(Text name, Binding<double> value, double min, double max, SliderColor color);
};

}  // namespace kelvio
