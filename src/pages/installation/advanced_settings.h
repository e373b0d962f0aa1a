#pragma once

#include "pages/kit/yes_no_page.h"

namespace kelvio {

class RegulAvanceePage final : public Page {
public:
    explicit RegulAvanceePage(const Context& context);

private:
    int adaptation_;
    int cutOff_;
    int simultaneous_;
};

class ModeSilencePage final : public YesNoPage {
public:
    explicit ModeSilencePage(const Context& context);
};

// The order in which the two three-way valves serve the house, the tank and the pool.
class ParamAvV3VPage final : public Page {
public:
    explicit ParamAvV3VPage(const Context& context);

private:
    int type_;
};

class ParamReducPWPage final : public Page {
public:
    explicit ParamReducPWPage(const Context& context);

private:
    int level_;
};

// Validating does nothing, and leaves the page open, until a value differs from the store's.
class ParamDegivrePage final : public Page {
public:
    explicit ParamDegivrePage(const Context& context);

private:
    int condition_;
    int pressureLoss_;
};

}  // namespace kelvio
