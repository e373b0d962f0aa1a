/*
 * Defines the commands under the service code. Some carry whole records and apply the answer to
 * them, while others send a plain value from the store, cut to the width the command uses, or
 * nothing but their codes. Values such as `modeCommande` must be set in the store before `build`,
 * which reads them at that moment.
 */
#pragma once

#include "paccom/commands/kinds.h"

// Service commands: fault history, forced commands, tests and the pump-down.
namespace kelvio {

// Sent empty and marked as a read, whereas `SC_SAV_SOLVARA` goes out under the same codes as a
// write with two bytes of data.
struct SC_SAV_HISTO_ERR : ReadCommand<SC_SAV_HISTO_ERR, CommandCode::Service, 0> {
    static void records(auto& store, auto& carry) { carry(store.sHistoErreur_III); }
};

// Shares its codes with the fault history. The result arrives in the cyclic refrigerant frame.
struct SC_SAV_SOLVARA : CommandCodes<CommandCode::Service, 0> {
    static Frame build(const PacValues& store, LIEN_COM unit) {
        return frameTo(unit, setUint16(store.modeCommande));
    }
};

struct SC_SAV_PARAM : CommandCodes<CommandCode::Service, 2> {
    static Frame build(const PacValues& store);
};

struct SC_SAV_SHUNT_TEMPO : WriteCommand<SC_SAV_SHUNT_TEMPO, CommandCode::Service, 4> {
    static void records(auto& store, auto& carry) { carry(store.sParam_SAV_III); }
};

// The low byte of `NumTestComp` is the whole payload; start and stop are separate commands without
// data.
struct SC_SAV_TEST_CPS : CommandCodes<CommandCode::Service, 5> {
    static Frame build(const PacValues& store) {
        return frame({static_cast<std::uint8_t>(store.NumTestComp)});
    }
};

struct SC_SAV_TEST_CPS_START : BareCommand<CommandCode::Service, 6> {};
struct SC_SAV_TEST_CPS_STOP : BareCommand<CommandCode::Service, 7> {};

struct SC_SAV_TEST_PAC : WriteCommand<SC_SAV_TEST_PAC, CommandCode::Service, 8> {
    static void records(auto& store, auto& carry) { carry(store.sParam_TestPAC_III); }
};

// Only received: the heat-pump test is over.
struct SC_SAV_TEST_PAC_STOP : CommandCodes<CommandCode::Service, 9> {
    // The frame's data is not looked at, so this succeeds at any length.
    static bool applyValues(const Frame&, PacValues& store) {
        store.sParam_TestPAC_III.clear();
        return true;
    }
};

// Sends only the low byte of `modeCommande`, where `SC_SAV_SOLVARA` sends 16 bits, and its
// destination is fixed to the first outdoor unit.
struct SC_SAV_PAR21 : CommandCodes<CommandCode::Service, 12, LIEN_COM::FirstOutdoorUnit> {
    static Frame build(const PacValues& store) {
        return frame({static_cast<std::uint8_t>(store.modeCommande)});
    }
};

// Opens the Ethernet access for 1 to 255 minutes.
struct SC_SAV_ETHER : CommandCodes<CommandCode::Service, 15, LIEN_COM::CommunicationBoard> {
    static Frame build(const PacValues&, int minutes);
};

struct SC_SAV_RAZ_SOFT_FLASH : BareCommand<CommandCode::Service, 17, LIEN_COM::CommunicationBoard> {};
// On a Torix, the end of the pump-down depends on the pressures that `CYC_REG_FRI` copies into the
// store.
struct SC_TYPE_PUMP_DOWN : BareCommand<CommandCode::Service, 29> {};
struct SC_TYPE_PUMP_DOWN_STOP : BareCommand<CommandCode::Service, 30> {};

}  // namespace kelvio
