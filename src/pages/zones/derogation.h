#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// A zone that heats or cools, the external regulation, or a one-off heating of the hot water.
enum class OverrideKind { MrxChaud, MrxFroid, ExtChaud, Ecs };

// Starts or ends a temporary override. `callback` is told whether one is active after a validation.
class Derogation final : public Page {
public:
    Derogation(const Context& context, int zone, OverrideKind type, Report<bool> callback = {});

private:
    void load();
    void save();

    int zone_;
    OverrideKind type_;
    bool active_ = false;
    int duration_ = 0;  // minutes
    int setPoint_ = 0;  // tenths of a degree
};

}  // namespace kelvio
