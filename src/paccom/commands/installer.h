/*
 * Defines the commands under the installer code and the two for radio probes. A write sends its
 * listed records from the store, and the answer, holding the same records, overwrites them there;
 * an answer of another length changes nothing. The order in a list is therefore the layout on the
 * wire, and moving a line changes both directions.
 */
#pragma once

#include "paccom/commands/kinds.h"

// What the installer's screens send.
namespace kelvio {

// Numbers 9 and 10 are water groups A and B.
struct SC_PARAM_Z : ZoneCommand<SC_PARAM_Z, CommandCode::Installer, 0, zoneAndGroupCount> {
    // `entry` counts from 0: number 9 arrives as 8, which is `GroupEntry::A`, and is sent with
    // sub-code 8.
    static void records(auto& store, auto& carry, int entry) { carryZoneParameters(store, carry, entry); }
};

// Sub-codes 0 to 9 are taken by the entries of `SC_PARAM_Z`, so this is the first free one after
// them.
struct SC_PARAM_REG_EXT : WriteCommand<SC_PARAM_REG_EXT, CommandCode::Installer, 10> {
    static void records(auto& store, auto& carry) { carry(store.sParamRegulExt_III); }
};

struct SC_PARAM_ECS : WriteCommand<SC_PARAM_ECS, CommandCode::Installer, 11> {
    static void records(auto& store, auto& carry) { carry(store.sParam_ECS_III); }
};

struct SC_PARAM_PISCINE : WriteCommand<SC_PARAM_PISCINE, CommandCode::Installer, 12> {
    static void records(auto& store, auto& carry) { carry(store.sParam_Piscine_III); }
};

// Sends in a single frame what `SC_PARAM_Z` sends zone by zone, followed by the three records that
// also have commands of their own.
struct SC_PARAM_ZX : WriteCommand<SC_PARAM_ZX, CommandCode::Installer, 13> {
    static void records(auto& store, auto& carry) {
        carryAllZoneParameters(store, carry);
        carry(store.sParamRegulExt_III);
        carry(store.sParam_ECS_III);
        carry(store.sParam_Piscine_III);
    }
};

struct SC_INSTALL_PARAM : WriteCommand<SC_INSTALL_PARAM, CommandCode::Installer, 14> {
    static void records(auto& store, auto& carry) {
        carry(store.sOption_PAC_III);
        carry(store.sParam_PAC_III);
        carry(store.sParam_Frigo_III);
    }
};

// Carries one field of the install record, so the answer leaves the record's other fields as they
// are.
struct SC_INSTALL_DATE_INSTALL : WriteCommand<SC_INSTALL_DATE_INSTALL, CommandCode::Installer, 15> {
    static void records(auto& store, auto& carry) { carry(store.sInstall_PAC_III.sDateMiseEnService); }
};

// Runs when the request is built and again on the answer, which also drops a history received in
// between.
struct SC_INSTALL_RAZ_HISTO_ERR : ResetCommand<SC_INSTALL_RAZ_HISTO_ERR, CommandCode::Installer, 16> {
    static void reset(PacValues& store) { store.sHistoErreur_III.clear(); }
    static void records(auto& store, auto& carry) { carry(store.sHistoErreur_III); }
};

struct SC_INSTALL_RAZ_CONFIG : BareCommand<CommandCode::Installer, 17> {};

struct SC_INSTALL_CONFIG_PAC : WriteCommand<SC_INSTALL_CONFIG_PAC, CommandCode::Installer, 18> {
    static void records(auto& store, auto& carry) { carryModelConfiguration(store, carry); }
};

struct SC_INSTALL_INSTALL_PAC : WriteCommand<SC_INSTALL_INSTALL_PAC, CommandCode::Installer, 19> {
    static void records(auto& store, auto& carry) { carry(store.sInstall_PAC_III); }
};

struct SC_INSTALL_MODBUS
    : WriteCommand<SC_INSTALL_MODBUS, CommandCode::Installer, 22, LIEN_COM::CommunicationBoard> {
    static void records(auto& store, auto& carry) { carry(store.sParamModbus); }
};

// Pairs or unpairs the radio probe of zone 1 to 8; the outcome shows in the cyclic frames.
template <int FirstScom>
struct RadioProbeCommand : CommandCodes<CommandCode::RadioProbe, FirstScom> {
    // The zone is told by the sub-code alone, as the payload is empty. For zone 3, pairing sends 0
    // + 2 = 2 and unpairing 10 + 2 = 12. A number out of range throws before a frame exists.
    static Frame build(const PacValues&, int number) {
        return RadioProbeCommand::frame({}, CONTROL::Write, entryOfNumber(number, zoneCount));
    }
};

struct SC_INSTALL_TH_ASSO_Z : RadioProbeCommand<0> {};
struct SC_INSTALL_TH_DISSO_Z : RadioProbeCommand<10> {};

}  // namespace kelvio
