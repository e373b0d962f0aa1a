#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// Takes a distributor's code, which chooses the logo of the home screen.
class GestionLogoPage final : public Page {
public:
    explicit GestionLogoPage(const Context& context);

private:
    void check(const QString& typed);
};

}  // namespace kelvio
