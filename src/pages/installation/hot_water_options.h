/*
 * Declares the pages for single hot-water options; those given a report call it with the new state
 * once it is stored.
 */
#pragma once

#include "pages/kit/yes_no_page.h"

namespace kelvio {

class ECSSolairePage final : public Page {
public:
    ECSSolairePage(const Context& context, Report<bool> report);

private:
    bool enabled_;
    // A ContactLogic value.
    int contact_;
};

// EJP is the tariff whose signal announces the peak days.
class InhibitionEJPPage final : public YesNoPage {
public:
    InhibitionEJPPage(const Context& context, Report<bool> report);
};

class PWAppointECSPage final : public Page {
public:
    explicit PWAppointECSPage(const Context& context);

private:
    // In watts, whereas the record counts hundreds of watts.
    int watts_;
};

class PWEchangeurECSPage final : public Page {
public:
    explicit PWEchangeurECSPage(const Context& context);

private:
    // An ExchangerPower value, not a number of kilowatts.
    int power_;
};

}  // namespace kelvio
