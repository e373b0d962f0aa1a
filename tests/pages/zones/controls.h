#pragma once

#include "support/ui/app.h"
#include "widgets/slider_temperature.h"

namespace kelvio {

// The tiles from the first to the last; a green one is marked with "+" and a red one with "!".
inline std::string tilesOf(App& app) {
    QStringList tiles;
    QString mark;
    for (QString name : app.pictures()) {
        if (name.startsWith("Bouton_L85xh53_"))
            mark = name.endsWith("Vert") ? "+" : name.endsWith("Rouge") ? "!" : "";
        if (name.startsWith("Picto_L85xh53_")) tiles << mark + name.remove("Picto_L85xh53_");
    }
    return tiles.join(' ').toStdString();
}

// What the sliders read, from top to bottom.
inline std::string slidersOf(App& app) {
    QStringList values;
    for (QWidget* widget : User::visibleWidgets(app.top())) {
        if (dynamic_cast<PacSliderTemperature*>(widget)) values << widget->accessibleDescription();
    }
    return values.join(" | ").toStdString();
}

inline testing::Matcher<Frame> IsRead(int com, int scom) {
    return AllOf(IsFrame(com, scom), testing::Field("ctrl", &Frame::ctrl, CONTROL::Read));
}

inline testing::Matcher<Frame> IsWrite(int com, int scom,
                                       const testing::Matcher<Bytes>& payload = testing::_) {
    return AllOf(IsFrame(com, scom, payload), testing::Field("ctrl", &Frame::ctrl, CONTROL::Write));
}

// A third zone with a room probe, which may heat and cool, in a house without backup heating.
inline void withStudy(PacValues& pump) {
    pump.sOption_PAC_III.sZone = 0b111;
    pump.sOption_PAC_III.TypeAppoint = BackupType::None;
    pump.sParam_PAC_III.TypeRegul = RegulationType::BufferMultiZone;
    S_PARAM_ZX& zone = pump.sParam_Zx_III[2] = {};
    storeText(zone.u8NomZone, "Bureau");
    zone.bModeChaud = zone.bModeFroid = 1;
    S_MODE_ZX& mode = pump.sMode_Zx_III[2] = {};
    mode.Mode = ZoneMode::Heating;
    mode.i16Consigne_Tint_Reduit = 185;
    mode.i16Consigne_Tint_Normal = 205;
    mode.i16Consigne_Tint_Confort = 215;
    mode.u16Time_Sablier = 120;
    mode.i16Consigne_Tint_Sablier = 220;

    pump.sParamRegulExt_III.bModeChaud = pump.sParamRegulExt_III.bModeFroid = 1;
    S_MODE_REG_EXT& tank = pump.sMode_RegulExt_III = {};
    tank.i16Consigne_Eau_Reduit = 195;
    tank.i16Consigne_Eau_Normal = 200;
    tank.i16Consigne_Eau_Confort = 204;
}

}  // namespace kelvio
