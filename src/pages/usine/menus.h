#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The factory's menu. It also opens the installer's and the technician's menus, without their codes.
class CUsineIIIPage final : public Page {
public:
    explicit CUsineIIIPage(const Context& context);
};

class ParametresAvancesUsinePage final : public Page {
public:
    explicit ParametresAvancesUsinePage(const Context& context);
};

}  // namespace kelvio
