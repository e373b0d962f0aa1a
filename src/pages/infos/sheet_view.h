#pragma once

#include "rules/system_info.h"
#include "widgets/layout.h"

namespace kelvio {

struct BlockLook {
    double labelShare = 6.0 / 11;
    double minTextSize = 12;
};

// An information sheet as ruled tables in two columns: the installation at the left, the software versions
// and the addresses at the right.
class SheetView final : public Box {
public:
    explicit SheetView(Value<system_info::Sheet> sheet, BlockLook versionsLook = {});

private:
    system_info::Sheet sheet_;
};

}  // namespace kelvio
