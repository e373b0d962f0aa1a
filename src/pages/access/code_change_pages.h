#pragma once

#include "paccom/records/identity.h"
#include "pages/kit/page.h"

namespace kelvio {

// Replaces one of the access codes that the heat pump keeps.
class CodeChangePage : public Page {
protected:
    CodeChangePage(const Context& context, ByteText<4> S_INSTALL_PAC::*code, Action changed);
};

class ModifCodeInstallPage final : public CodeChangePage {
public:
    explicit ModifCodeInstallPage(const Context& context);
};

// Stays open, under a new maintenance menu.
class ModifCodeMaintPage final : public CodeChangePage {
public:
    explicit ModifCodeMaintPage(const Context& context);
};

}  // namespace kelvio
