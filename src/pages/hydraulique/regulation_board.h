#pragma once

#include "paccom/records/parameters.h"
#include "pages/kit/yes_no_page.h"

// The two pages of the installation that the installer's menu opens by itself.
namespace kelvio {

struct FunctionReg;

// Which terminal of the regulation board each on/off function uses. A stored number that no choice has is
// shown as unused, and kept until its row is changed.
class ConfigCarteREGPage final : public Page {
public:
    explicit ConfigCarteREGPage(const Context& context);

private:
    Control* functionRow(const FunctionReg& function);

    S_PARAM_PAC edited_;  // only its terminals are written back
};

class RAZInstallationPage final : public YesNoPage {
public:
    explicit RAZInstallationPage(const Context& context);
};

}  // namespace kelvio
