#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// One tile for each configured zone, two to a column, coloured by its water group.
class MultiZonesPage final : public Page {
public:
    explicit MultiZonesPage(const Context& context);
};

}  // namespace kelvio
