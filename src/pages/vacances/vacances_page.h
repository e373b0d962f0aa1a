#pragma once

#include "pages/kit/page.h"
#include "rules/holiday.h"

namespace kelvio {

// Sets how long the occupants are away, and what is kept at which temperature meanwhile.
class VacancesPage final : public Page {
public:
    explicit VacancesPage(const Context& context);

private:
    Control* lineRow(HolidayLine& line, bool first);
    bool needsExplanation() const;

    Holiday holiday_;
};

}  // namespace kelvio
