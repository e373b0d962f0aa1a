#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The energy menu. Consumed energy is offered only where a wattmeter counts it.
class ConsommationPage final : public Page {
public:
    explicit ConsommationPage(const Context& context);
};

}  // namespace kelvio
