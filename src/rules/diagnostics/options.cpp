/*
 * Builds the options tab, hot water first and then the pool, from live status and stored settings.
 * The hot-water rows end with a separator that divides the two parts; the pool rows close the tab.
 */
#include "paccom/pac_values.h"
#include "rules/diagnostics/wording.h"

namespace kelvio::diagnostics {
namespace {

// Gives two halves, whether the tank has its own heater and what the backup is doing. Without the
// hot-water option neither applies.
QString hotWaterBackup(const PacValues& store) {
    if (!store.sOption_PAC_III.ECS) return both(notApplicable, notApplicable);
    if (store.sParam_ECS_III.bTypeAppointECS == HotWaterBackup::OwnHeater)
        return both("Oui", onOff(store.cyclRegT1.sStatutEcs.bOutTorAppointECS));

    const auto& status = store.cyclRegT1.sStatutPac;
    // The equality matches hot water alone: a mode that adds other bits, such as heating with hot
    // water, gets the fixed 100 percent instead of the stage.
    return both("Non", status.S_Mode == RunState::HotWater ? backupStage(status.sOutTorReg.PW_Relec, "xxx")
                                                           : percent(100));
}

// The measured temperatures come from the status, the set-points from the user's mode and the rest
// mostly from the parameters. The end-of-cycle flag is the exception, as it comes from the
// refrigeration data.
Lines hotWaterLines(const PacValues& store) {
    const auto& status = store.cyclRegT1.sStatutEcs;
    const auto& mode = store.sMode_ECS_III;
    const auto& settings = store.sParam_ECS_III;
    return {
        {"T° Ballon d'ECS Milieu", degrees(status.i16TeauMilieu)},
        {"T° Ballon d'ECS Bas", degrees(status.i16TeauBas)},
        {"Consigne T°C ECS", degrees(mode.i16Consigne_ECS_Normal)},
        {"Consigne T°C relance ECS", degrees(mode.i16Consigne_ECS_Relance)},
        {"Hystérésis Sonde Eau ECS",
         hysteresis(settings.i8HysteresisECSMoins, settings.i8HysteresisECSPlus) + "°C"},
        {"Appoint ECS : Autorisation / Etat", hotWaterBackup(store)},
        {"Autorisation Cycle antilégionellose", ouiNon(settings.bAntiLegionnel)},
        {"Durée du cycle en Thermodynamique ECS", decimal(settings.Time_ECS_Thermo) + "min"},
        {"Temps de rotation V3V directionnelle ECS", decimal(settings.Time_Bascul_V3V_ECS) + " s"},
        {"Forcage Fin de cycle Thermodynamique",
         ouiNon(store.cyclFrigo.sCycFriCommun.sStatut.bFinThermoDynamique)},
        separator(),
    };
}

// The pool's set-point is read from the status, while the primary water's set-point is a
// parameter. The first and the fourth priority names are the same word.
Lines poolLines(const S_STATUT_PISCINE& status, const S_PARAM_PISCINE& settings) {
    return {
        {"T° d'eau Piscine", degrees(status.i16TeauPiscine)},
        {"Consigne T° Eau Piscine", degrees(status.i16ConsignePiscine)},
        {"Consigne T° Depart Eau Primaire Piscine", degrees(settings.i16ConsigneDepartEauPiscine)},
        {"Hystérésis Sonde Eau Piscine",
         hysteresis(settings.i8HysteresisEauMoins, settings.i8HysteresisEauPlus) + "°C"},
        {"Option de relance : Priorité Piscine",
         named(settings.PrioritePiscine, {"Piscine", "Chaud", "Egal", "Piscine"})},
        {"Temps de rotation V3V directionnelle Piscine", decimal(settings.Time_Bascul_V3V_PISCINE) + " s"},
        {"Signal Autorisation Piscine", onOff(status.bInTor_Piscine)},
    };
}

}  // namespace

Lines optionLines(const PacValues& store) {
    return joined(
        {hotWaterLines(store), poolLines(store.cyclRegT1.sStatutPiscine, store.sParam_Piscine_III)});
}

}  // namespace kelvio::diagnostics
