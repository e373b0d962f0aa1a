/*
 * Finds the command that owns a frame's codes in a table built at compile time, and lets it decode
 * the payload into the store. parseFrame settles empty frames and self-update steps before the
 * lookup, then gathers the records to keep, applies the values and restores the kept ones.
 * recordsOf goes through the same lookup but only collects places, so both agree on which frames
 * have a handler.
 */
#include "paccom/frame_parser.h"

#include "paccom/commands.h"

namespace kelvio {
namespace {

// One row of the table. Function pointers let unrelated command types share one array. A row
// covers a run of sub-commands: firstScom 3 with scomCount 2 takes 3 and 4, not 5.
struct Handler {
    int com, firstScom, scomCount;
    bool (*applyValues)(const Frame&, PacValues&);
    void (*gather)(const Frame&, PacValues&, RecordGatherer&);

    bool takes(const Frame& frame) const {
        return frame.com == com && frame.scom >= firstScom && frame.scom < firstScom + scomCount;
    }
};

// A command with neither names no records: the controller only ever sends it unasked.
template <class Command>
void gatherOf(const Frame& frame, PacValues& store, RecordGatherer& gatherer) {
    // When a command has both functions, `gather` wins, since it also sees the frame.
    if constexpr (requires { Command::gather(frame, store, gatherer); }) {
        Command::gather(frame, store, gatherer);
    } else if constexpr (requires { Command::records(store, gatherer); }) {
        Command::records(store, gatherer);
    }
}

template <class... Command>
constexpr std::array handlersOf{
    Handler{Command::com, Command::scom, Command::scomCount, Command::applyValues, gatherOf<Command>}...};

// clang-format off
constexpr auto handlers = handlersOf<
    SC_RECUP_GENERAL, SC_RECUP_TRAME2, SC_RECUP_CONFIG_SOLVARA,
    CYC_REG_FRI, CYC_REG_T1, CYC_REG_T2, CYC_ETHER,
    C_USER_Z, C_USER_REG_EXT, C_USER_ECS, C_USER_PISCINE, C_USER_PARAM, C_USER_VACANCES, SC_USER_ZX,
    SC_PROG_CHAUD_Z, SC_PROG_FROID_Z, SC_PROG_EXT_CHAUD, SC_PROG_EXT_FROID, SC_PROG_ECS, SC_PROG_PISCINE,
    SC_PROG_MODE_SILENCE,
    SC_ENER_CONS_12M, SC_ENER_CONS_24H, SC_ENER_CONS_24J, SC_ENER_CUMUL_CONS, SC_ENER_CUMUL_PROD,
    SC_ENER_PROD_12M, SC_ENER_PROD_24H, SC_ENER_PROD_24J, SC_ENER_RAZ,
    SC_PARAM_Z, SC_PARAM_REG_EXT, SC_PARAM_ECS, SC_PARAM_PISCINE, SC_PARAM_ZX, SC_INSTALL_PARAM,
    SC_INSTALL_DATE_INSTALL, SC_INSTALL_RAZ_HISTO_ERR, SC_INSTALL_CONFIG_PAC, SC_INSTALL_INSTALL_PAC,
    SC_INSTALL_MODBUS,
    SC_USINE_PARAM, SC_USINE_INSTALL_PAC, SC_USINE_PASSWORD, SC_USINE_RAZ_ENERGIE,
    SC_SAV_HISTO_ERR, SC_SAV_SHUNT_TEMPO, SC_SAV_TEST_PAC, SC_SAV_TEST_PAC_STOP>;
// clang-format on

constexpr int commandWithoutPayload = 225;  // the one code that counts even when its frame is empty

template <class Command>
bool isFrameOf(const Frame& frame) {
    return frame.com == Command::com && frame.scom == Command::scom;
}

// The board at the other end: the sender of a received frame, the addressee of one that this program sends.
LIEN_COM farEnd(const Frame& frame) {
    return frame.source == LIEN_COM::Screen ? frame.destination : frame.source;
}

// An outdoor unit acknowledges a forced command under the codes of the fault history.
bool answersForcedCommand(const Frame& frame) {
    return isFrameOf<SC_SAV_SOLVARA>(frame) && farEnd(frame) >= LIEN_COM::FirstOutdoorUnit &&
           farEnd(frame) <= LIEN_COM::LastOutdoorUnit;
}

void noteStatus(const Frame& frame, PacValues& store) {
    if (isFrameOf<CYC_REG_T1>(frame)) store.cyclRegT1Received = true;
    if (isFrameOf<CYC_REG_FRI>(frame)) store.cyclFrigoReceived = true;
}

const Handler* handlerOf(const Frame& frame) {
    // The first matching row wins, so the order of the list would matter if two commands claimed
    // the same codes.
    const auto handler = std::ranges::find_if(handlers, [&](const Handler& h) { return h.takes(frame); });
    return handler == handlers.end() || answersForcedCommand(frame) ? nullptr : &*handler;
}

}  // namespace

std::vector<const void*> FrameParser::recordsOf(const Frame& frame, PacValues& store) {
    RecordGatherer gatherer;
    if (const Handler* handler = handlerOf(frame)) handler->gather(frame, store, gatherer);
    return gatherer.places;
}

Dispatch FrameParser::parseFrame(const Frame& frame, PacValues& store, std::span<const void* const> kept) {
    // This return comes before the fault is cleared, so an empty frame leaves an earlier 931
    // standing.
    if (frame.data.empty() && frame.com != commandWithoutPayload) return Dispatch::Empty;
    int& lengthFault = store.au16Liste_Erreur_En_Cours_IHM[1];
    lengthFault = 0;

    // Sub-commands above Error go on to the table.
    if (frame.com == CommandCode::SelfUpdate && frame.scom <= SelfUpdateStep::Error)
        return Dispatch::SelfUpdate;
    const Handler* handler = handlerOf(frame);
    if (!handler) return Dispatch::Unhandled;
    RecordGatherer keeper;
    keeper.kept = kept;
    // Has to run before applyValues, which overwrites the records whose old values are to be kept.
    if (!kept.empty()) handler->gather(frame, store, keeper);
    // Only an accepted frame restores the kept records and sets the received flags; a refused one
    // skips both, as no record changed.
    if (handler->applyValues(frame, store)) {
        keeper.restore();
        noteStatus(frame, store);
        return Dispatch::Applied;
    }
    lengthFault = wrongLengthFault;
    return Dispatch::Refused;
}

}  // namespace kelvio
