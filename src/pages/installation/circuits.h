#pragma once

#include "pages/kit/yes_no_page.h"

namespace kelvio {

// The ground loop of the ground-source model, and its circulator.
class ParamCaptagePage final : public Page {
public:
    explicit ParamCaptagePage(const Context& context);

private:
    int type_;
    bool forced_;
    int speed_;
};

// The circulator between the heat pump and the house.
class ParamPrimairePage final : public Page {
public:
    explicit ParamPrimairePage(const Context& context);

private:
    int type_;
    bool forced_;
    int speed_;
};

class ParamFreeCoolGeoPage final : public YesNoPage {
public:
    explicit ParamFreeCoolGeoPage(const Context& context);
};

class ParamWattPage final : public Page {
public:
    explicit ParamWattPage(const Context& context);

private:
    bool fitted_;
    int pulses_;
};

}  // namespace kelvio
