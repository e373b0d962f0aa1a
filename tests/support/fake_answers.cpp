/*
 * Works out the data a simulated controller puts in its answers, using PacValues as its memory.
 * answerTo sends a request through read or write, and both may change the values, so later answers
 * and cyclic frames reflect earlier requests. keptAnswerTo leaves the values alone and reports
 * what they already hold. The templates pick the command by matching com and scom against a list
 * of command types.
 */
#include "support/fake_answers.h"

#include "paccom/commands.h"
#include "paccom/frame_parser.h"

namespace kelvio {
namespace {

template <class Command>
bool is(const Frame& frame, int count = Command::scomCount) {
    return frame.com == Command::com && frame.scom >= Command::scom && frame.scom < Command::scom + count;
}

template <class Command>
Bytes payloadOf(const PacValues& values, const Frame& request) {
    // Commands with several scom values take an index counted from 1, so the first scom gives 1.
    // The branch must be constexpr because the other payload form takes no index.
    if constexpr (Command::scomCount > 1) {
        return Command::payload(values, request.scom - Command::scom + 1);
    } else {
        return Command::payload(values);
    }
}

template <class... Commands>
Bytes payloadAmong(const PacValues& values, const Frame& request) {
    // Stays empty when none of the commands match, so such a request is answered without data.
    Bytes payload;
    ((is<Commands>(request) ? void(payload = payloadOf<Commands>(values, request)) : void()), ...);
    return payload;
}

template <class... Commands>
void resetAmong(PacValues& values, const Frame& request) {
    ((is<Commands>(request) ? Commands::reset(values) : void()), ...);
}

Bytes read(const Frame& request, PacValues& values) {
    if (request.com == CommandCode::SelfUpdate) return Bytes(10, 0xFF);  // no newer program
    // Kept out of the list below because its payload also depends on which board was asked.
    if (is<SC_RECUP_GENERAL>(request)) {
        auto& status = values.cyclRegT1.sStatutPac;
        // Cleared in the held values before the payload is built, so this answer already carries
        // the zeros.
        if (request.destination == LIEN_COM::RegulationBoard)
            status.ModifConfig = status.ModifConfigSimple = 0;
        return SC_RECUP_GENERAL::payload(values, request.destination);
    }
    return payloadAmong<SC_RECUP_TRAME2, SC_RECUP_CONFIG_SOLVARA, SC_PROG_CHAUD_Z, SC_PROG_FROID_Z,
                        SC_PROG_EXT_CHAUD, SC_PROG_EXT_FROID, SC_PROG_ECS, SC_PROG_PISCINE, SC_ENER_CONS_12M,
                        SC_ENER_CONS_24H, SC_ENER_CONS_24J, SC_ENER_CUMUL_CONS, SC_ENER_CUMUL_PROD,
                        SC_ENER_PROD_12M, SC_ENER_PROD_24H, SC_ENER_PROD_24J, SC_SAV_HISTO_ERR>(values,
                                                                                                request);
}

// A write is answered with what it carried.
Bytes write(const Frame& request, PacValues& values) {
    if (is<C_USER_DATE>(request)) values.cyclRegT1.sDate.putVal(request.data);
    resetAmong<SC_ENER_RAZ, SC_INSTALL_RAZ_HISTO_ERR, SC_USINE_RAZ_ENERGIE>(values, request);
    // The scom offset is the zone's index from 0, so the first scom marks entry 0. zoneCount
    // replaces the command's own count as the range.
    if (is<SC_INSTALL_TH_ASSO_Z>(request, zoneCount)) {
        values.sStatut_RF_III[request.scom - SC_INSTALL_TH_ASSO_Z::scom].bSondeAssociee = 1;
    }
    if (is<SC_INSTALL_TH_DISSO_Z>(request, zoneCount)) {
        values.sStatut_RF_III[request.scom - SC_INSTALL_TH_DISSO_Z::scom].bSondeAssociee = 0;
    }
    return request.data;
}

template <class Command>
Frame cyclicFrame(LIEN_COM board, const PacValues& values) {
    // Cyclic frames are not asked for: they go out as writes from the board to the screen.
    return {LIEN_COM::Screen, board, Command::com, Command::scom, CONTROL::Write, Command::payload(values)};
}

}  // namespace

Frame answerTo(const Frame& request, PacValues& values) {
    // Any control other than Read is handled as a write.
    const bool reads = request.ctrl == CONTROL::Read;
    Frame answer{.destination = LIEN_COM::Screen,
                 .source = request.destination,
                 .com = request.com,
                 .scom = request.scom,
                 .ctrl = request.ctrl,
                 .data = reads ? read(request, values) : write(request, values)};
    // Decoding the answer keeps the records of a write, just as it will in the program.
    if (!reads) FrameParser::parseFrame(answer, values);
    return answer;
}

Frame keptAnswerTo(const Frame& request, const PacValues& values) {
    // The copy keeps com, scom and ctrl. The data the request carried is replaced by the held
    // records, or by nothing if the command is not listed.
    Frame answer = request;
    answer.destination = LIEN_COM::Screen;
    answer.source = request.destination;
    answer.data =
        payloadAmong<C_USER_Z, C_USER_REG_EXT, C_USER_ECS, C_USER_PISCINE, C_USER_PARAM, SC_PARAM_ECS,
                     SC_PARAM_PISCINE, SC_INSTALL_PARAM, SC_INSTALL_INSTALL_PAC>(values, request);
    return answer;
}

std::vector<Frame> cyclicFrames(const PacValues& values) {
    return {cyclicFrame<CYC_REG_T1>(LIEN_COM::RegulationBoard, values),
            cyclicFrame<CYC_REG_T2>(LIEN_COM::RegulationBoard, values),
            cyclicFrame<CYC_REG_FRI>(LIEN_COM::RegulationBoard, values),
            cyclicFrame<CYC_ETHER>(LIEN_COM::CommunicationBoard, values)};
}

}  // namespace kelvio
