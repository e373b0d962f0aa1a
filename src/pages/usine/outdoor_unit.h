#pragma once

#include "paccom/records/identity.h"
#include "pages/kit/page.h"

namespace kelvio {

// Sets up one outdoor unit of a SOLVARA. The record goes straight to that unit, and is never read from it.
class ConfigSolvaraPage final : public Page {
public:
    explicit ConfigSolvaraPage(const Context& context);

private:
    int address_ = 1;
    S_MODELE_UE unit_;
    QString serialNumber_;  // at first the last one sent on this link
};

// Reports nothing but a whole serial number.
class ConfigSolvaraNumeroSeriePage final : public Page {
public:
    ConfigSolvaraNumeroSeriePage(const Context& context, Report<QString> report);
};

}  // namespace kelvio
