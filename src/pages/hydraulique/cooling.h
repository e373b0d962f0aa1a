#pragma once

#include "pages/kit/page.h"

// Whether a circuit cools, and with what water. Temperatures are whole degrees; one that is stored outside
// a selector's range is shown, and written back, as it is.
namespace kelvio {

// Of a water group, or of a zone of a multi-zone installation. It goes out with the wizard.
class ModeRafraichissementPage final : public Page {
public:
    ModeRafraichissementPage(const Context& context, int numZone, int typeEmetteur, int temperatureEau,
                             Report<bool> report);

private:
    bool modeFroid_;
    int temperatureEau_;
};

// Of zone 1 or 2 of a one- or two-zone installation, with its heating. Validating sends both zones.
class ParametresComplementairesZonePage final : public Page {
public:
    ParametresComplementairesZonePage(const Context& context, const Text& titre, int numZone,
                                      int typeEmetteur, Report<bool> report);

private:
    bool modeFroid_, modeChaud_;
    int temperatureEau_;
};

// Of the external regulation, with its heating. Validating sends it.
class ParametresComplementairesInstallPage final : public Page {
public:
    explicit ParametresComplementairesInstallPage(const Context& context);

private:
    bool modeFroid_, modeChaud_;
    int temperatureEau_;
    bool freeCooling_;
};

}  // namespace kelvio
