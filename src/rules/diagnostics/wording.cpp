/*
 * Holds the formatting shared by the diagnostics builders: units, yes/no words, names for codes,
 * and the joining of sections. The functions keep no state, and many build on others, so changing
 * both or tenths alters rows in several places.
 */
#include "rules/diagnostics/wording.h"

#include "rules/model_names.h"

namespace kelvio::diagnostics {

Line separator() {
    return {};
}

Lines joined(std::initializer_list<Lines> sections) {
    Lines lines;
    for (const Lines& section : sections) lines.insert(lines.end(), section.begin(), section.end());
    return lines;
}

QString onOff(bool on) {
    return on ? "On" : "Off";
}

QString ouiNon(bool yes) {
    return yes ? "Oui" : "Non";
}

QString onlyIf(bool applies, const QString& value) {
    // Both arguments are evaluated before the call, so this hides a value but doesn't prevent it
    // from being read.
    return applies ? value : notApplicable;
}

QString named(int code, std::initializer_list<const char*> names, const char* fallback) {
    return nameOfCode(code, names, fallback);
}

QString both(const QString& first, const QString& second) {
    return first + " / " + second;
}

QString degrees(int value) {
    return tenths(value) + "°C";
}

QString spacedDegrees(int value) {
    return tenths(value) + " °C";
}

QString bars(int value) {
    return tenths(value) + " bar";
}

QString hysteresis(int below, int above) {
    return both(tenths(below), tenths(above));
}

QString percent(int value) {
    return decimal(value) + " %";
}

QString flowRate(int value) {
    return decimal(value) + " l/h";
}

QString hours(std::int64_t seconds) {
    // Adding half an hour before the integer division rounds to the nearest hour: 5399 s gives 1
    // and 5400 s gives 2.
    return decimal((seconds + 1800) / 3600);
}

QString bytetoBin(int value) {
    // Keeps the low byte and pads to eight digits, so 5 becomes 00000101.
    return QString::number(value & 0xFF, 2).rightJustified(8, '0');
}

QString withSaturation(int pressure, SaturationCurve curve) {
    return both(bars(pressure), spacedDegrees(convertPressionToTemperature(curve, pressure)));
}

QString backupStage(int stage, const char* fallback) {
    return named(stage, {"0 %", "33 %", "66 %", "100 %"}, fallback);
}

QString backupName(int type) {
    return named(type, {"Non", "Electrique", "Relève Chaudière", "Appoint Chaudière"});
}

QString circulatorManagement(int code) {
    return named(code,
                 {"Par Défaut", "V40", "V50", "V60", "V70", "V80", "V90", "V100", "Delta 5", "Delta 7",
                  "Delta 10", "Delta 15"},
                 "xxx");
}

QString groundSourceCirculatorManagement(int code) {
    // Code 0 is specific to this family; the rest are the common codes shifted by one, so 1 gives
    // "Par Défaut" and 2 gives "V40".
    return code == 0 ? QString("Marche Forcé") : circulatorManagement(code - 1);
}

}  // namespace kelvio::diagnostics
