/*
 * Lists the functions that can be wired to the regulation board's terminals and finds two that
 * claim the same one. Each table row points to its side and to the member of S_PARAM_PAC that
 * holds its terminal, so terminalClash can read all of them in one loop. The order of the table
 * decides which clash is reported first.
 */
#include "rules/terminals.h"

namespace kelvio {
namespace {

// Rows refer to these two objects by address, and terminalClash compares those addresses. Inputs
// and outputs therefore number their terminals separately: input 3 and output 3 do not clash.
constexpr TerminalSide input{"ENTREE"_key, 7, "PLUSIEURS_FONCTIONS_ENTREE"_key};
constexpr TerminalSide output{"SORTIE"_key, 6, "PLUSIEURS_FONCTIONS_SORTIE"_key};

// The peak tariff and the first power reduction may share this one input.
bool mayShare(const FunctionReg& first, const FunctionReg& second, int terminal) {
    // The test works one way round, and relies on the table listing u4InxEJP before u4InxReducPW1.
    return terminal == 13 && first.terminal == &S_PARAM_PAC::u4InxEJP &&
           second.terminal == &S_PARAM_PAC::u4InxReducPW1;
}

}  // namespace

// The 14 inputs must stay ahead of the 10 outputs for an input clash to be reported first. The
// size is repeated in the header; with fewer rows than that, the remainder would hold null
// pointers that terminalClash follows.
constexpr std::array<FunctionReg, 24> terminalFunctions{{
    {&input, &S_PARAM_PAC::u4InxEJP, "EJP"_key},
    {&input, &S_PARAM_PAC::u4InxReducPW1, "REDUC_PW1"_key},
    {&input, &S_PARAM_PAC::u4InxReducPW2, "REDUC_PW2"_key},
    {&input, &S_PARAM_PAC::u4InxTH1, "Th1"_key},
    {&input, &S_PARAM_PAC::u4InxTH2, "Th2"_key},
    {&input, &S_PARAM_PAC::u4InxFonction1, "FONCTION"_key, 1},
    {&input, &S_PARAM_PAC::u4InxFonction2, "FONCTION"_key, 2},
    {&input, &S_PARAM_PAC::u4InxFonction3, "FONCTION"_key, 3},
    {&input, &S_PARAM_PAC::u4InxFonction4, "FONCTION"_key, 4},
    {&input, &S_PARAM_PAC::u4InxFonction5, "FONCTION"_key, 5},
    {&input, &S_PARAM_PAC::u4InxFonction6, "FONCTION"_key, 6},
    {&input, &S_PARAM_PAC::u4InxFonction7, "FONCTION"_key, 7},
    {&input, &S_PARAM_PAC::u4InxFonction8, "ADAPT_LOI_DEAU"_key},
    {&input, &S_PARAM_PAC::u4InxFonction9, "ADAPT_CONSIGNE"_key},
    {&output, &S_PARAM_PAC::u3OutxCarter, "RESIST_CARTER"_key},
    {&output, &S_PARAM_PAC::u3OutxRelevePAC, "RELEV_PAC"_key},
    {&output, &S_PARAM_PAC::u3OutxModeChaudFroid, "INFO_CHAUD_FROID"_key},
    {&output, &S_PARAM_PAC::u3OutxInfoDefautPAC, "INFO_DEFAUT_PAC"_key},
    {&output, &S_PARAM_PAC::u3OutxChaudFroidVoie1, "CHAUD_FROID_VOIE_1"_key},
    {&output, &S_PARAM_PAC::u3OutxChaudFroidVoie2, "CHAUD_FROID_VOIE_2"_key},
    {&output, &S_PARAM_PAC::u3OutxFonction7, "FONCTION"_key, 7},
    {&output, &S_PARAM_PAC::u3OutxFonction8, "FONCTION"_key, 8},
    {&output, &S_PARAM_PAC::u3OutxFonction9, "FONCTION"_key, 9},
    {&output, &S_PARAM_PAC::u3OutxFonction10, "FONCTION"_key, 10},
}};

std::optional<Key> terminalClash(const S_PARAM_PAC& parameters) {
    for (auto first = terminalFunctions.begin(); first != terminalFunctions.end(); ++first) {
        const int terminal = parameters.*first->terminal;
        // Functions that are not wired all hold 0 and would otherwise clash with one another.
        if (terminal == 0) continue;
        for (auto second = first + 1; second != terminalFunctions.end(); ++second) {
            const bool shared = second->side == first->side && parameters.*second->terminal == terminal;
            // The exemption covers one pair, so a third function on the shared input is still a
            // clash.
            if (shared && !mayShare(*first, *second, terminal)) return first->side->clash;
        }
    }
    return std::nullopt;
}

}  // namespace kelvio
