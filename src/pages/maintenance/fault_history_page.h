#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The faults that the regulation board remembers, newest first.
class HistoriqueDefautsPage final : public Page {
public:
    explicit HistoriqueDefautsPage(const Context& context);
};

enum class FactoryFaults { Hidden, Shown };

// What a menu's tile does: asks for the history again and opens it. The choice outlasts the page, and
// holds for the current faults too.
void openFaultHistory(Screen& menu, FactoryFaults factoryFaults);

}  // namespace kelvio
