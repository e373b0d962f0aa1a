#pragma once

#include "pages/kit/page.h"
#include "services/streams.h"

// Service requests to an outdoor unit. Their results come back in the cyclic refrigerant frame.
namespace kelvio {

struct S_INFO_TRAME_KIRO;

// Models 17 and 18: sends a test code.
class ModeCommandePage final : public Page {
public:
    explicit ModeCommandePage(const Context& context);

private:
    S_INFO_TRAME_KIRO& exchange() const;
    bool answered() const;
    Text status() const;
    void ask();

    int testCode_ = 0;
    bool asking_ = false;
    std::optional<Frame> unwritten_;  // the request, until the link has taken it
    Subscription writes_;
};

// Model 21: reads a register of one of the outdoor units.
class ModeCommandeSolvaraPage final : public Page {
public:
    explicit ModeCommandeSolvaraPage(const Context& context);

private:
    void ask(const QString& typed);

    int unit_ = 1;  // its address, as shown
};

}  // namespace kelvio
