#pragma once

#include "pages/kit/page.h"

namespace kelvio {

class ConfigPiscinePage final : public Page {
public:
    explicit ConfigPiscinePage(const Context& context);

private:
    void redirectModeSimultane();

    int setPoint_;  // tenths
    int priority_;
    bool installed_;
    bool simultaneous_;  // only shown: its own page writes it
};

class ParametresAvancesPiscinePage final : public Page {
public:
    explicit ParametresAvancesPiscinePage(const Context& context);

private:
    int comfort_;
    int valveSeconds_;
};

}  // namespace kelvio
