#pragma once

#include <array>

#include "pages/kit/chart.h"
#include "pages/kit/yes_no_page.h"

// The heat-up that dries the screed of a new heated floor.
namespace kelvio {

// Starts or ends it. The answer goes out at once, whatever becomes of the programme that a yes opens.
class ParamDallePage final : public YesNoPage {
public:
    explicit ParamDallePage(const Context& context);
};

// Its ten water set-points.
class ChauffeDallePage final : public Page {
public:
    explicit ChauffeDallePage(const Context& context);

private:
    Chart* chart();

    std::array<int, 10> setPoints_;  // °C
};

}  // namespace kelvio
