#pragma once

#include "paccom/commands/kinds.h"

// What the user's screens send: modes, weekly programmes and energy counters.
namespace kelvio {

struct C_USER_Z : ZoneCommand<C_USER_Z, CommandCode::User, 0, zoneCount> {
    static void records(auto& store, auto& carry, int entry) { carry(store.sMode_Zx_III[entry]); }
};

struct C_USER_REG_EXT : WriteCommand<C_USER_REG_EXT, CommandCode::User, 8> {
    static void records(auto& store, auto& carry) { carry(store.sMode_RegulExt_III); }
};

struct C_USER_ECS : WriteCommand<C_USER_ECS, CommandCode::User, 9> {
    static void records(auto& store, auto& carry) { carry(store.sMode_ECS_III); }
};

struct C_USER_PISCINE : WriteCommand<C_USER_PISCINE, CommandCode::User, 10> {
    static void records(auto& store, auto& carry) { carry(store.sMode_Piscine_III); }
};

struct C_USER_PARAM : WriteCommand<C_USER_PARAM, CommandCode::User, 11> {
    static void records(auto& store, auto& carry) {
        carry(store.sMode_PAC_III);
        carry(store.sParam_Utilisateur_III);
    }
};

struct C_USER_VACANCES : WriteCommand<C_USER_VACANCES, CommandCode::User, 14> {
    static void records(auto& store, auto& carry) {
        carry(store.sMode_Zx_III);
        carry(store.sMode_ECS_III);
        carry(store.sMode_Piscine_III);
        carry(store.sMode_RegulExt_III);
        carry(store.sParam_PAC_III);
    }
};

// Sets the clock, which comes back in the next cyclic frame.
struct C_USER_DATE : CommandCodes<CommandCode::User, 15> {
    static Frame build(const PacValues& store) { return frame(store.sDate_Mise_Heure.getVal()); }
};

// Every mode. The last three are not in the order of C_USER_VACANCES.
struct SC_USER_ZX : WriteCommand<SC_USER_ZX, CommandCode::User, 16> {
    static void records(auto& store, auto& carry) {
        carry(store.sMode_PAC_III);
        carry(store.sMode_Zx_III);
        carry(store.sMode_RegulExt_III);
        carry(store.sMode_ECS_III);
        carry(store.sMode_Piscine_III);
    }
};

// A programme is read with the frame that writes it, week included; only the control code differs.
template <int FirstScom, auto Weeks>
struct ZoneProgrammeCommand
    : ZoneCommand<ZoneProgrammeCommand<FirstScom, Weeks>, CommandCode::Programme, FirstScom, zoneCount> {
    static void records(auto& store, auto& carry, int entry) { carry((store.*Weeks)[entry]); }
    static Frame build(const PacValues& store, int number, CONTROL ctrl = CONTROL::Write) {
        return ZoneProgrammeCommand::frame(ZoneProgrammeCommand::payload(store, number), ctrl, number - 1);
    }
};

template <int Scom, WeekProgramme PacValues::*Week>
struct ProgrammeCommand : RecordFrame<ProgrammeCommand<Scom, Week>, CommandCode::Programme, Scom> {
    static void records(auto& store, auto& carry) { carry(store.*Week); }
    static Frame build(const PacValues& store, CONTROL ctrl = CONTROL::Write) {
        return ProgrammeCommand::frame(ProgrammeCommand::payload(store), ctrl);
    }
};

struct SC_PROG_CHAUD_Z : ZoneProgrammeCommand<0, &PacValues::au8ProgChaudZX_III> {};
struct SC_PROG_FROID_Z : ZoneProgrammeCommand<8, &PacValues::au8ProgFroidZX_III> {};
struct SC_PROG_EXT_CHAUD : ProgrammeCommand<16, &PacValues::au8ProgRegulExtChaud_III> {};
struct SC_PROG_EXT_FROID : ProgrammeCommand<17, &PacValues::au8ProgRegulExtFroid_III> {};
struct SC_PROG_ECS : ProgrammeCommand<18, &PacValues::au8Prog_ECS_III> {};
struct SC_PROG_PISCINE : ProgrammeCommand<19, &PacValues::au8Prog_Piscine_III> {};

// Never read: a controller might take the request for a write.
struct SC_PROG_MODE_SILENCE : WriteCommand<SC_PROG_MODE_SILENCE, CommandCode::Programme, 21> {
    static void records(auto& store, auto& carry) { carry(store.au8Prog_ModeSilence_III); }
};

template <int Scom, auto Counters>
struct EnergyCommand : ReadCommand<EnergyCommand<Scom, Counters>, CommandCode::Energy, Scom> {
    static void records(auto& store, auto& carry) { carry(store.*Counters); }
};

struct SC_ENER_CONS_12M : EnergyCommand<0, &PacValues::sEnergieCons12M_III> {};
struct SC_ENER_CONS_24H : EnergyCommand<1, &PacValues::sEnergieCons24H_III> {};
struct SC_ENER_CONS_24J : EnergyCommand<2, &PacValues::sEnergieCons24J_III> {};
struct SC_ENER_CUMUL_CONS : EnergyCommand<3, &PacValues::sEnergieConsCumul_III> {};
struct SC_ENER_CUMUL_PROD : EnergyCommand<4, &PacValues::sEnergieProdCumul_III> {};
struct SC_ENER_PROD_12M : EnergyCommand<5, &PacValues::sEnergieProd12M_III> {};
struct SC_ENER_PROD_24H : EnergyCommand<6, &PacValues::sEnergieProd24H_III> {};
struct SC_ENER_PROD_24J : EnergyCommand<7, &PacValues::sEnergieProd24J_III> {};

// Restarts the partial counters from the controller's clock.
struct SC_ENER_RAZ : ResetCommand<SC_ENER_RAZ, CommandCode::Energy, 8> {
    static void reset(PacValues& store);
    static void records(auto& store, auto& carry) {
        carry(store.sEnergieConsCumul_III);
        carry(store.sEnergieProdCumul_III);
    }
};

}  // namespace kelvio
