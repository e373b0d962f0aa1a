#pragma once

#include "pages/kit/yes_no_page.h"

// The maintenance pages that ask one thing and send one command.
namespace kelvio {

class ShuntTempoPage final : public YesNoPage {
public:
    explicit ShuntTempoPage(const Context& context);
};

class DerogationPressionPage final : public YesNoPage {
public:
    explicit DerogationPressionPage(const Context& context);
};

class RazHistoErreurPage final : public YesNoPage {
public:
    explicit RazHistoErreurPage(const Context& context);
};

class FrequenceHistoPage final : public Page {
public:
    explicit FrequenceHistoPage(const Context& context);

private:
    int period_;  // seconds
};

}  // namespace kelvio
