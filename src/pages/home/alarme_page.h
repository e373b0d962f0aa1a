#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The faults that are active when the page opens.
class AlarmePage final : public Page {
public:
    explicit AlarmePage(const Context& context);
};

}  // namespace kelvio
