#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The user's settings menu.
class ParametresPage final : public Page {
public:
    explicit ParametresPage(const Context& context);
};

// How to reach the customer's web account, and the code that it asks for.
class AccesDistantPage final : public Page {
public:
    explicit AccesDistantPage(const Context& context);
};

}  // namespace kelvio
