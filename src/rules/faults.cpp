#include "rules/faults.h"

#include "rules/format.h"

namespace kelvio {

Text faultText(int word) {
    const QString number = decimal(faultNumber(word));
    return Text::keyOr("ERR_" + number, Text("DEFAUT_NUMERO"_key).arg(number));
}

std::vector<int> activeFaults(const PacValues& store) {
    const FaultWords none{};
    const auto& fan = store.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix.sRetourFan;
    const FaultWords* const boards[] = {
        &store.cyclRegT1.sStatutPac.au16Liste_Erreur_En_Cours,
        &store.au16Liste_Erreur_En_Cours_IHM,
        &store.cyclFrigo.sCycFriCommun.au16Liste_Erreur_En_Cours,
        store.sModele_PAC_III.u8ModelePAC == Model::Torix ? &fan.au16Liste_Erreur_En_Cours : &none,
        &store.sCyclEtherIHM.au16Liste_Erreur_En_Cours,
    };

    std::vector<int> faults;
    for (std::size_t slot = 0; slot < none.size(); ++slot) {
        for (const FaultWords* board : boards) {
            const int word = (*board)[slot];
            if (word >= 1 && (word < FaultBits::FactoryOnly || store.bvisu_histo_defaut_usine)) {
                faults.push_back(word);
            }
        }
    }
    return faults;
}

}  // namespace kelvio
