#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// Explains zones that are fed by water groups, or independent ones. Validating starts the wiring afresh,
// unless groups are wanted and one is active already.
class ParametrageRegroupementZonesPage final : public Page {
public:
    ParametrageRegroupementZonesPage(const Context& context, bool regroupement);
};

}  // namespace kelvio
