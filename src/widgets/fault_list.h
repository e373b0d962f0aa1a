#pragma once

#include "rules/fault_history.h"
#include "widgets/control.h"

namespace kelvio {

// A scrolling list of faults: the number on a red or yellow badge, the text and, where given, the moment.
Control* faultList(Value<std::vector<PastFault>> faults);

}  // namespace kelvio
