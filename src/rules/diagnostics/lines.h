#pragma once

#include <vector>

#include "rules/text.h"

// What a technician reads on the system-variables page, one list for each tab. The words are French in every
// language and the rows are quoted by number over the telephone, so a line that does not apply keeps its
// place, and spellings and spacings stay as technicians know them.
namespace kelvio {

struct PacValues;

namespace diagnostics {

using Lines = std::vector<Line>;

Lines primaryLines(const PacValues& store);
Lines zoneLines(const PacValues& store);
Lines groupLines(const PacValues& store);
Lines optionLines(const PacValues& store);
Lines configurationLines(const PacValues& store);

// The lines of the stored model's family. `outdoorUnit` (0 to 7) picks the SOLVARA unit that is identified.
Lines refrigerationLines(const PacValues& store, int outdoorUnit);

}  // namespace diagnostics
}  // namespace kelvio
