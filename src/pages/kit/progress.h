#pragma once

#include "widgets/label.h"
#include "widgets/layout.h"

namespace kelvio {

// The turning ring, above what is being waited for.
inline Control* progressWith(Text text) {
    return column({progressRing(), paragraph(std::move(text), 1)})->withGap(spacings(4));
}

}  // namespace kelvio
