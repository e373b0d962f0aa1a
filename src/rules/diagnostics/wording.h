#pragma once

#include <initializer_list>

#include "rules/diagnostics/lines.h"
#include "rules/format.h"
#include "rules/refrigerant.h"

// How the diagnostic lines write their values.
namespace kelvio::diagnostics {

inline constexpr auto notApplicable = "NA";
inline constexpr auto unknownCode = "xxxx";

// A row with nothing but its number.
Line separator();

// One list of several.
Lines joined(std::initializer_list<Lines> sections);

QString onOff(bool on);
QString ouiNon(bool yes);

// The value, or "NA" where it means nothing.
QString onlyIf(bool applies, const QString& value);

// The name at place `code`.
QString named(int code, std::initializer_list<const char*> names, const char* fallback = unknownCode);

// "a / b"
QString both(const QString& first, const QString& second);

// From tenths: "21.5°C", "21.5 °C" and "2.1 bar".
QString degrees(int value);
QString spacedDegrees(int value);
QString bars(int value);

// "-0.5 / 1.0", to which the line adds its unit.
QString hysteresis(int below, int above);

// "40 %" and "850 l/h"
QString percent(int value);
QString flowRate(int value);

// Whole hours, rounded to the nearest.
QString hours(std::int64_t seconds);

// The low eight bits, highest first.
QString bytetoBin(int value);

// "25.0 bar / 43.1 °C"
QString withSaturation(int pressure, SaturationCurve curve);

// The share of the electric backup heater that a PW_Relec stage switches on.
QString backupStage(int stage, const char* fallback = unknownCode);

// "Electrique", "Relève Chaudière", …
QString backupName(int type);

// "Par Défaut", "V40", "Delta 5", …
QString circulatorManagement(int code);

// The ground-source board numbers its circulator modes from "Marche Forcé", one place ahead of the above.
QString groundSourceCirculatorManagement(int code);

}  // namespace kelvio::diagnostics
