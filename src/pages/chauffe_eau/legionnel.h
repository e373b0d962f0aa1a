#pragma once

#include "pages/kit/yes_no_page.h"

namespace kelvio {

// The user's switch of the anti-legionella cycle. `report` is told the validated answer.
class LegionnelPage final : public YesNoPage {
public:
    LegionnelPage(const Context& context, Report<bool> report);
};

}  // namespace kelvio
