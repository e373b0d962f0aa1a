#pragma once

#include "pages/kit/yes_no_page.h"
#include "rules/controller_clock.h"

namespace kelvio {

// Edits the controller's clock, starting from what it read at opening.
class Date final : public Page {
public:
    explicit Date(const Context& context);

private:
    Control* calendar();
    Control* stepColumn(Key name, DateField field, const Text& value);

    QDateTime edited_;
};

// Whatever the answer, validating opens a new settings menu; this page and the editor stay beneath it.
class DateValidation final : public YesNoPage {
public:
    DateValidation(const Context& context, const QDateTime& date);
};

}  // namespace kelvio
