/*
 * Gathers the current fault words of five boards and puts a text to each. activeFaults() and
 * faultsByBoard() share boardsOf() and isShown(), so they list the same faults and differ only in
 * order. A word that two boards report appears twice in both.
 */
#include "rules/faults.h"

#include "rules/format.h"

namespace kelvio {
namespace {

// The functions below unpack this by position, so a reordered field would swap boards without an
// error.
struct Boards {
    FaultWords regulation, screen, refrigerant, fan, communication;
};

Boards boardsOf(const PacValues& store) {
    const auto& fan = store.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sRetourFan;
    return {.regulation = store.cyclRegT1.sStatutPac.au16Liste_Erreur_En_Cours,
            .screen = store.au16Liste_Erreur_En_Cours_IHM,
            .refrigerant = store.cyclFrigo.sCycFriCommun.au16Liste_Erreur_En_Cours,
            .fan = store.sModele_PAC_III.u8ModelePAC == Model::Torix ? fan.au16Liste_Erreur_En_Cours
                                                                     : FaultWords{},
            .communication = store.sCyclEtherIHM.au16Liste_Erreur_En_Cours};
}

bool isShown(int word, const PacValues& store) {
    // Compares the whole word, so one at or above the factory-only mark needs the store's flag.
    return word >= 1 && (word < FaultBits::FactoryOnly || store.bvisu_histo_defaut_usine);
}

}  // namespace

Text faultText(int word) {
    // Severity and mark are stripped, so a warning and a severe fault with one number share a
    // text.
    const QString number = decimal(faultNumber(word));
    return Text::keyOr("ERR_" + number, Text("DEFAUT_NUMERO"_key).arg(number));
}

std::vector<int> activeFaults(const PacValues& store) {
    const auto [regulation, screen, refrigerant, fan, communication] = boardsOf(store);
    std::vector<int> faults;
    for (std::size_t slot = 0; slot < regulation.size(); ++slot) {
        // With faults A and B on the regulation board and C in the screen's first slot, this gives
        // A, C, B, where faultsByBoard() gives A, B, C.
        for (const FaultWords& board : {regulation, screen, refrigerant, fan, communication}) {
            if (isShown(board[slot], store)) faults.push_back(board[slot]);
        }
    }
    return faults;
}

std::vector<int> faultsByBoard(const PacValues& store) {
    const auto [regulation, screen, refrigerant, fan, communication] = boardsOf(store);
    std::vector<int> faults;
    for (const FaultWords& board : {regulation, refrigerant, communication, screen, fan}) {
        for (const int word : board) {
            if (isShown(word, store)) faults.push_back(word);
        }
    }
    return faults;
}

}  // namespace kelvio
