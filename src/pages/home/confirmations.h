#pragma once

#include "pages/kit/yes_no_page.h"

namespace kelvio {

// Asks before the heat pump is switched off or, with `stop` false, on.
class ConfirmStopPACPage final : public YesNoPage {
public:
    ConfirmStopPACPage(const Context& context, bool stop, Action confirmed);
};

// The embedded screen's reminder. Its only way out is to acknowledge it, which the heat pump counts.
class VerificationAnodePage final : public Page {
public:
    VerificationAnodePage(const Context& context, Action acknowledged);
};

}  // namespace kelvio
