#pragma once

#include "rules/diagnostics/lines.h"

// The refrigeration tab of each family of models.
namespace kelvio::diagnostics {

Lines torixLines(const PacValues& store);
Lines suzUnitLines(const PacValues& store);
Lines outdoorUnitLines(const PacValues& store);
Lines groundSourceLines(const PacValues& store);
Lines variablesSolvara(const PacValues& store, int outdoorUnit);

}  // namespace kelvio::diagnostics
