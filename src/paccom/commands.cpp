/*
 * Holds the command bodies that need more than a list of records: the general answers, two cyclic
 * frames, two energy resets and two service requests. A general answer is described by a single
 * list that encoding, decoding and gathering all walk, so the three cannot disagree on the order.
 * Which list applies depends on the board that sent the answer.
 */
#include "paccom/commands.h"

#include <stdexcept>

namespace kelvio {
namespace {

// The records of the two general answers. Their order has not been verified against a controller.
auto generalRecords(LIEN_COM board) {
    // Generic in both parameters: `payload` passes a const store, `applyValues` and `gather` a
    // mutable one, each with its own kind of `carry`.
    return [board](auto& store, auto& carry) {
        if (board == LIEN_COM::CommunicationBoard) {
            carry(store.sParamSoft);
            carry(store.sParamPort);
            carry(store.sParamWifi);
            carry(store.sParamModbus);
            return;
        }
        carry(store.sModele_PAC_III);
        carry(store.sOption_PAC_III);
        carry(store.sInstall_PAC_III);
        carryModelConfiguration(store, carry);
        carry(store.sMode_PAC_III);
        carry(store.sMode_Zx_III);
        carry(store.sMode_ECS_III);
        carry(store.sMode_Piscine_III);
        carry(store.sMode_RegulExt_III);
        carry(store.sParam_PAC_III);
        carry(store.sParam_ECS_III);
        carry(store.sParam_Piscine_III);
        carry(store.sParamRegulExt_III);
        carry(store.sParam_Frigo_III);
        carry(store.sParam_Utilisateur_III);
        carry(store.sParam_Contact_III);
    };
}

// Plugs into a record list like any other carrier, but empties each record it is given.
struct Clearer : Carrier<Clearer> {
    void record(auto& counters) { counters.clear(); }
};

}  // namespace

// With a count of 8, number 8 gives entry 7, while 0 and 9 throw.
int entryOfNumber(int number, int count) {
    if (number < 1 || number > count) throw std::out_of_range("no zone or unit " + std::to_string(number));
    return number - 1;
}

// Unit 3 gets the address of the first unit plus 2.
LIEN_COM outdoorUnit(int number) {
    const int first = static_cast<int>(LIEN_COM::FirstOutdoorUnit);
    return static_cast<LIEN_COM>(first + entryOfNumber(number, outdoorUnitCount));
}

Bytes SC_RECUP_GENERAL::payload(const PacValues& store, LIEN_COM board) {
    return encodePayload(store, generalRecords(board));
}

// The flag is cleared only after a regulation answer has been decoded; an answer of the wrong
// length leaves it set, along with the rest of the store.
bool SC_RECUP_GENERAL::applyValues(const Frame& answer, PacValues& store) {
    if (!decodePayload(answer.data, store, LengthRule::Exact, generalRecords(answer.source))) return false;
    if (answer.source != LIEN_COM::CommunicationBoard) store.cyclRegT1.sStatutPac.ModifConfigSimple = 0;
    return true;
}

void SC_RECUP_GENERAL::gather(const Frame& answer, PacValues& store, RecordGatherer& gatherer) {
    generalRecords(answer.source)(store, gatherer);
}

bool CYC_REG_FRI::applyValues(const Frame& frame, PacValues& store) {
    if (!RecordFrame::applyValues(frame, store)) return false;
    // The model is 0 until the configuration is downloaded, and until then the pressures are not
    // copied.
    if (store.sModele_PAC_III.u8ModelePAC == Model::Torix) {
        // The pump-down ends on these; left at 0, it would be commanded for ever.
        const auto& pressures = store.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sInPress;
        store.i16In_Pression_BP410 = pressures.i16InPressionBP410;
        store.i16In_Pression_HP410 = pressures.i16InPressionHP410;
    }
    return true;
}

Bytes CYC_REG_T2::payload(const PacValues& store) {
    PayloadWriter writer;
    writer(store.cyclRegT2);
    writer(store.sStatut_RF_III);
    return writer.bytes;
}

// Only the first record is required. The radio statuses are located from the end of the frame, so
// bytes between the two are skipped, and a frame too short for both still succeeds and keeps the
// earlier statuses.
bool CYC_REG_T2::applyValues(const Frame& frame, PacValues& store) {
    const ByteView bytes = frame.data;
    if (!store.cyclRegT2.putVal(bytes)) return false;
    if (bytes.size() >= store.cyclRegT2.length + unverified::radioStatusesFromEnd) {
        PayloadReader{{}, bytes.last(unverified::radioStatusesFromEnd)}(store.sStatut_RF_III);
    }
    return true;
}

// The new partial count starts at the date held in `cyclRegT1`, not at this computer's clock. As a
// reset runs again on the answer, the later date stays.
void SC_ENER_RAZ::reset(PacValues& store) {
    for (auto* counters : {&store.sEnergieConsCumul_III, &store.sEnergieProdCumul_III}) {
        counters->razPartiel();
        counters->sDatePartiel = store.cyclRegT1.sDate;
    }
}

// Clears exactly what `records` names, so a record added there is reset too.
void SC_USINE_RAZ_ENERGIE::reset(PacValues& store) {
    Clearer clearer;
    records(store, clearer);
}

// Six bytes, number first: number 1 with value 300 is sent as 01 00 2C 01 00 00.
Frame SC_SAV_PARAM::build(const PacValues& store) {
    Bytes data = setUint16(store.savParamNumero);
    append(data, setUint32(store.savParamValeur));
    return frame(std::move(data));
}

// The minutes travel in the second of nine bytes. Only their low byte is sent, hence the limit of
// 255.
Frame SC_SAV_ETHER::build(const PacValues&, int minutes) {
    Frame request = frame({0, static_cast<std::uint8_t>(minutes), 0, 0, 0, 0, 0, 0, 0});
    request.source = LIEN_COM::CommunicationBoard;  // the wire still carries this program's address
    return request;
}

}  // namespace kelvio
