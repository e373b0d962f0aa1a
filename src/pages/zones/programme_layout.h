#pragma once

#include "widgets/layout.h"

namespace kelvio {

// The backdrop of the two programme pages. The rows take four fifths of the width, down to the foot of the
// window; the buttons stand beside them, above the validate button.
Control* programmeLayout(const Controls& rows, const Controls& buttons);

}  // namespace kelvio
