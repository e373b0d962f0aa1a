#pragma once

#include "paccom/records/identity.h"
#include "pages/kit/page.h"

// The set-up of a heat pump at the end of production, in the order of its steps. Each step sends its
// records as soon as it is validated, and stays below the next one; the last returns to the factory menu.
namespace kelvio {

class ConfigUsineChoixModelePage final : public Page {
public:
    explicit ConfigUsineChoixModelePage(const Context& context);

private:
    int model_;
    int borelix_;  // the ground-source model's sub-type
};

// The last step for a SOLVARA, whose outdoor units are set up one by one.
class ConfigUsineChoixSerialPage final : public Page {
public:
    explicit ConfigUsineChoixSerialPage(const Context& context);

private:
    void submit(const QString& serialNumber);
};

class ConfigTorixPage final : public Page {
public:
    explicit ConfigTorixPage(const Context& context);

private:
    int variant_;
};

class ConfigQuorvisPage final : public Page {
public:
    explicit ConfigQuorvisPage(const Context& context);

private:
    void save();

    // Only the fields that the page edits go back to the store.
    S_MODELE_PAC model_;
    S_CONFIG_PAC config_;
};

class ConfigUsineChoixFluidePage final : public Page {
public:
    explicit ConfigUsineChoixFluidePage(const Context& context);

private:
    int circuit1_, circuit2_;
    bool mitsuBoard_;
};

class ConfigAdditionnellePage final : public Page {
public:
    explicit ConfigAdditionnellePage(const Context& context);

private:
    int regulation_;  // any regulation type until the selector is moved
};

}  // namespace kelvio
