#pragma once

#include "pages/installation/installer_menu.h"
#include "support/ui/app.h"

namespace kelvio {

// Known bytes in every record that the installer's pages edit. Zone 1 is a floor, zone 2 has radiators.
inline void knownInstallation(PacValues& pump) {
    // Zones 1 and 2; pool, hot water, a "Tri 800" wattmeter, an electric backup heater.
    pump.sOption_PAC_III.putVal(Bytes{0x03, 0x17, 0, 0, 0, 0, 0, 0});
    // Buffer tank; speed 60 %; cut-off 18 °C; the slab's set-points and its fifth day; two hystereses.
    Bytes pac{0x40, 0x06, 0x03, 0, 25, 30, 35, 40,   45,   50,   45,
              40,   35,   30,   0, 0,  0,  5,  0xF4, 0x0C, 0xEC, 0x14};
    pac.resize(S_PARAM_PAC::length);
    pump.sParam_PAC_III.putVal(pac);
    pump.sParam_Frigo_III.putVal(Bytes{0x0A, 0, 0, 0});
    pump.sParam_ECS_III.putVal(Bytes{0x43, 90, 75, 0x0B, 0x65, 0x45, 0xF6, 0x0E, 1, 2, 3, 4});
    pump.sParam_Piscine_III.putVal(Bytes{60, 0x05, 0x90, 0x01, 0xF8, 0x06, 0x63, 0x77});
    pump.sConfig_PAC_III.putVal(Bytes{0, 0, 0, 0, 0, 0x20, 0, 0}, pump.sModele_PAC_III.u8ModelePAC);
    pump.sModele_PAC_III.bReversible = 0;
    pump.sMode_PAC_III.putVal(Bytes{0x01, 0, 0, 0});
    for (S_MODE_ZX& mode : pump.sMode_Zx_III) mode.Mode = ZoneMode::HeatingProgrammed;
    for (S_PARAM_ZX& zone : pump.sParam_Zx_III) zone.TypeEmmetteur = EmitterType::Floor;
    pump.sParam_Zx_III[1].TypeEmmetteur = EmitterType::Radiator;
}

using Arrange = std::function<void(PacValues&)>;

inline App installation(int model = Model::Torix, Arrange differences = {}) {
    return connected({.model = model, .arrange = [differences](PacValues& pump) {
                          knownInstallation(pump);
                          if (differences) differences(pump);
                      }});
}

using Taps = std::vector<const char*>;

// Opens the installer's menu and goes on from there.
inline App& go(App& app, const Taps& path) {
    app.open<CInstallationIIIPage>();
    for (const char* label : path) app.tap(label);
    return app;
}

}  // namespace kelvio
