#pragma once

#include <array>
#include <optional>

#include "paccom/records/parameters.h"
#include "rules/text.h"

// The on/off functions of the regulation board, and the terminal that each is wired to. 0 is none.
namespace kelvio {

struct TerminalSide {
    Key name;
    int lastTerminal;
    Key clash;
};

struct FunctionReg {
    const TerminalSide* side;
    int S_PARAM_PAC::*terminal;
    Key name;
    int number = 0;  // follows the name of a general-purpose function
};

// The inputs, then the outputs.
extern const std::array<FunctionReg, 24> terminalFunctions;

// The message for two functions on one terminal; that of the inputs comes first.
std::optional<Key> terminalClash(const S_PARAM_PAC& parameters);

}  // namespace kelvio
