#pragma once

#include <QString>

namespace kelvio {

struct PacValues;

// Exactly, and with its case.
bool isDistributorCode(const QString& code);

// The logo of whoever sold the heat pump. The demonstration shows the brand of the build.
QString homeLogo(const PacValues& store, bool kelvioBrand);

}  // namespace kelvio
