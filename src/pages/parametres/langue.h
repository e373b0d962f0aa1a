#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The language of this program and of the heat pump's own screen.
class Langue final : public Page {
public:
    explicit Langue(const Context& context);

private:
    int code_;
};

}  // namespace kelvio
