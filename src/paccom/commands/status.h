#pragma once

#include "paccom/commands/kinds.h"

// The configuration download, and the frames that the controller sends by itself.
namespace kelvio {

// Each board answers with its own records, under the same codes.
struct SC_RECUP_GENERAL : CommandCodes<CommandCode::Download, 0> {
    static Frame build(const PacValues&, LIEN_COM board) { return frameTo(board, {}, CONTROL::Read); }
    static Bytes payload(const PacValues& store, LIEN_COM board);
    static bool applyValues(const Frame& answer, PacValues& store);
    static void gather(const Frame& answer, PacValues& store, RecordGatherer& gatherer);
};

struct SC_RECUP_TRAME2 : ReadCommand<SC_RECUP_TRAME2, CommandCode::Download, 1> {
    static constexpr LengthRule lengthRule = LengthRule::AtLeast;
    static void records(auto& store, auto& carry) { carryAllZoneParameters(store, carry); }
};

struct SC_RECUP_CONFIG_SOLVARA : ReadCommand<SC_RECUP_CONFIG_SOLVARA, CommandCode::Download, 2> {
    static void records(auto& store, auto& carry) { carry(store.sConfigSolvara); }
};

struct CYC_REG_FRI : RecordFrame<CYC_REG_FRI, CommandCode::RefrigerantStatus, 0> {
    static void records(auto& store, auto& carry) {
        carry(store.cyclFrigo, store.sModele_PAC_III.u8ModelePAC);
    }
    static bool applyValues(const Frame& frame, PacValues& store);
};

struct CYC_REG_T1 : RecordFrame<CYC_REG_T1, CommandCode::RegulationStatus, 0> {
    static constexpr LengthRule lengthRule = LengthRule::AtLeast;
    static void records(auto& store, auto& carry) { carry(store.cyclRegT1); }
};

// Zones 3 to 8 and the groups, then the radio statuses when the frame has room for them.
struct CYC_REG_T2 : CommandCodes<CommandCode::RegulationStatus, 1> {
    static Bytes payload(const PacValues& store);
    static bool applyValues(const Frame& frame, PacValues& store);
};

struct CYC_ETHER : RecordFrame<CYC_ETHER, CommandCode::NetworkStatus, 0> {
    static void records(auto& store, auto& carry) { carry(store.sCyclEtherIHM); }
};

}  // namespace kelvio
