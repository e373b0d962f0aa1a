#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// What identifies the installation, its software and its addresses, for every model but SOLVARA.
class InfosSystemePage final : public Page {
public:
    explicit InfosSystemePage(const Context& context);
};

// The same for a SOLVARA, with each of its outdoor units.
class InfosSystemeSolvaraPage final : public Page {
public:
    explicit InfosSystemeSolvaraPage(const Context& context);
};

}  // namespace kelvio
