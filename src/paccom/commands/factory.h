/*
 * Defines the restart and the commands under the factory code, mainly by giving a base from
 * `kinds.h` its codes and a list of records. The lists take the store and the carrier as `auto`,
 * so that one function serves both the payload sent and the answer applied.
 */
#pragma once

#include "paccom/commands/kinds.h"

// What the factory's screens send.
namespace kelvio {

struct RESTART_PAC : BareCommand<CommandCode::Restart, 0, LIEN_COM::CommunicationBoard> {};

// The destination is chosen by the caller, so this goes through `frameTo` instead of the default
// address.
struct SC_USINE_SOLVARA : CommandCodes<CommandCode::Factory, 0> {
    static Frame build(const PacValues& store, LIEN_COM unit) {
        return frameTo(unit, store.sModele_UE.getVal());
    }
};

struct SC_USINE_PARAM : WriteCommand<SC_USINE_PARAM, CommandCode::Factory, 1> {
    static void records(auto& store, auto& carry) {
        carry(store.sModele_PAC_III);
        carryModelConfiguration(store, carry);
    }
};

struct SC_USINE_INSTALL_PAC : WriteCommand<SC_USINE_INSTALL_PAC, CommandCode::Factory, 3> {
    static void records(auto& store, auto& carry) { carry(store.sInstall_PAC_III); }
};

// Carries the same whole record as `SC_USINE_INSTALL_PAC`; only the sub-code tells the two apart.
struct SC_USINE_PASSWORD : WriteCommand<SC_USINE_PASSWORD, CommandCode::Factory, 4> {
    static void records(auto& store, auto& carry) { carry(store.sInstall_PAC_III); }
};

struct SC_USINE_RAZ_CONFIG : BareCommand<CommandCode::Factory, 5> {};

// The frame itself is empty: `records` serves to clear the local copies, which happens as soon as
// the frame is built, before any answer.
struct SC_USINE_RAZ_ENERGIE : ResetCommand<SC_USINE_RAZ_ENERGIE, CommandCode::Factory, 6> {
    static void reset(PacValues& store);
    static void records(auto& store, auto& carry) {
        carry(store.sEnergieCons24H_III);
        carry(store.sEnergieCons24J_III);
        carry(store.sEnergieCons12M_III);
        carry(store.sEnergieProd24H_III);
        carry(store.sEnergieProd24J_III);
        carry(store.sEnergieProd12M_III);
        carry(store.sEnergieConsCumul_III);
        carry(store.sEnergieProdCumul_III);
    }
};

}  // namespace kelvio
