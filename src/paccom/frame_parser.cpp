#include "paccom/frame_parser.h"

#include "paccom/commands.h"

namespace kelvio {
namespace {

struct Handler {
    int com, firstScom, scomCount;
    bool (*applyValues)(const Frame&, PacValues&);

    bool takes(const Frame& frame) const {
        return frame.com == com && frame.scom >= firstScom && frame.scom < firstScom + scomCount;
    }
};

template <class... Command>
constexpr std::array handlersOf{
    Handler{Command::com, Command::scom, Command::scomCount, Command::applyValues}...};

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

// An outdoor unit acknowledges a forced command under the codes of the fault history.
bool answersForcedCommand(const Frame& frame) {
    return isFrameOf<SC_SAV_SOLVARA>(frame) && frame.source >= LIEN_COM::FirstOutdoorUnit &&
           frame.source <= LIEN_COM::LastOutdoorUnit;
}

void noteStatus(const Frame& frame, PacValues& store) {
    if (isFrameOf<CYC_REG_T1>(frame)) store.cyclRegT1Received = true;
    if (isFrameOf<CYC_REG_FRI>(frame)) store.cyclFrigoReceived = true;
}

}  // namespace

Dispatch FrameParser::parseFrame(const Frame& frame, PacValues& store) {
    if (frame.data.empty() && frame.com != commandWithoutPayload) return Dispatch::Empty;
    int& lengthFault = store.au16Liste_Erreur_En_Cours_IHM[1];
    lengthFault = 0;

    if (frame.com == CommandCode::SelfUpdate && frame.scom <= SelfUpdateStep::Error)
        return Dispatch::SelfUpdate;
    const auto handler = std::ranges::find_if(handlers, [&](const Handler& h) { return h.takes(frame); });
    if (handler == handlers.end() || answersForcedCommand(frame)) return Dispatch::Unhandled;
    if (handler->applyValues(frame, store)) {
        noteStatus(frame, store);
        return Dispatch::Applied;
    }
    lengthFault = wrongLengthFault;
    return Dispatch::Refused;
}

}  // namespace kelvio
