#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The second main page: the user's other functions, and the doors of the three protected levels.
class ConfigurationPage final : public Page {
public:
    explicit ConfigurationPage(const Context& context);

private:
    void openInformation();
};

}  // namespace kelvio
