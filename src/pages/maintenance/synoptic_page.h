#pragma once

#include "pages/kit/page.h"
#include "rules/synoptic.h"

namespace kelvio {

// The heat pump's circuits, with each live value beside the part that it measures.
class SynoptiquePage final : public Page {
public:
    explicit SynoptiquePage(const Context& context);

private:
    SynopticSheet sheet_ = SynopticSheet::First;
};

}  // namespace kelvio
