#pragma once

#include "pages/kit/yes_no_page.h"

// The resets and the restarts. Each explains itself, asks once, and acts only on "yes".
namespace kelvio {

class RazEnergyPage final : public YesNoPage {
public:
    explicit RazEnergyPage(const Context& context);
};

class RAZLogEthernetPage final : public YesNoPage {
public:
    explicit RAZLogEthernetPage(const Context& context);
};

class RAZSoftFlashPage final : public YesNoPage {
public:
    explicit RAZSoftFlashPage(const Context& context);
};

class RAZUsinePage final : public YesNoPage {
public:
    explicit RAZUsinePage(const Context& context);
};

class RAZCodeInstallPage final : public YesNoPage {
public:
    explicit RAZCodeInstallPage(const Context& context);
};

class RAZCodeMaintenancePage final : public YesNoPage {
public:
    explicit RAZCodeMaintenancePage(const Context& context);
};

class RedemarragePACPage final : public YesNoPage {
public:
    explicit RedemarragePACPage(const Context& context);
};

// Restarts the program of the embedded screen. It stays open until that has succeeded.
class RedemarrageIHMPage final : public YesNoPage {
public:
    explicit RedemarrageIHMPage(const Context& context);
};

}  // namespace kelvio
