#pragma once

#include "pages/kit/page.h"

namespace kelvio {

// The installer's menu. Its tiles keep the colours that they had when it opened.
class CInstallationIIIPage final : public Page {
public:
    explicit CInstallationIIIPage(const Context& context);
};

class ParamAvanceePage final : public Page {
public:
    explicit ParamAvanceePage(const Context& context);

private:
    bool isTorix() const;

    bool busTerminated_;  // as at opening, then as the Modbus page reports it
    bool torix_;  // model 16's tiles: as at opening, then read again at each report of the Modbus page
};

}  // namespace kelvio
