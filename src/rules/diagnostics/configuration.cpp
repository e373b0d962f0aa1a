/*
 * Builds the configuration tab as one list of label and value rows: installed options, settings,
 * then the contact inputs and outputs. Each helper reads its part of the store and returns its
 * rows in a fixed order, and configurationLines joins them. The values are formatted by the shared
 * wording helpers, so what is decided here is which field feeds which row and whether its sense is
 * inverted.
 */
#include <bit>

#include "paccom/pac_values.h"
#include "rules/diagnostics/wording.h"
#include "rules/model_names.h"

namespace kelvio::diagnostics {
namespace {

// Short French day names, used for the day of the anti-legionella cycle.
constexpr std::array joursSemaine{"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};

Lines installedOptionLines(const PacValues& store) {
    const auto& options = store.sOption_PAC_III;
    // Each set bit is one zone, so a mask of 5 reads "2 Zones". The cast is needed because
    // std::popcount takes unsigned types only.
    const int zones = std::popcount(static_cast<std::uint8_t>(options.sZone));
    // Tells whether the tank is backed up by its own heater ("ECS") or by the heat pump's backup
    // ("PAC"). Both halves of that row depend on the hot-water option.
    const bool ownHeater = store.sParam_ECS_III.bTypeAppointECS == HotWaterBackup::OwnHeater;
    return {
        {"OPTION : Appoint Chauffage", backupName(options.TypeAppoint)},
        {"OPTION : Nombre de zones", zones == 0 ? "Non" : decimal(zones) + " Zones"},
        {"OPTION : Piscine", ouiNon(options.Piscine)},
        {"OPTION : ECS", ouiNon(options.ECS)},
        {"OPTION : Appoint ECS / Mode Secours",
         both(onlyIf(options.ECS, ownHeater ? "ECS" : "PAC"),
              onlyIf(options.ECS, ouiNon(store.sMode_ECS_III.bUserECSSecours)))},
        {"OPTION : Wattmètre", named(options.CoeffComptagePW, {"Non", "Oui Pulse 800", "Oui Pulse 1000"})},
        separator(),
    };
}

// The day and hour are shown only when the cycle is enabled. "xxx" is the text handed over for a
// day code that has no name.
QString antiLegionellaCycle(const S_PARAM_ECS& hotWater) {
    if (!hotWater.bAntiLegionnel) return "Non";
    return "Oui / " + both(nameOfCode(hotWater.Jour_Legionel, joursSemaine, "xxx"),
                           decimal(hotWater.Heure_Legionel) + " H");
}

// Mixes settings with live values: the silent mode and the power reduction come from the current
// demand in the cyclic status, not from the parameters. The forced-demand row shows the opposite
// of its flag, so hysteresis management switched on reads as "no" there. For the V3V management, a
// non-zero type reads "1" and zero reads "2".
Lines settingLines(const PacValues& store) {
    const auto& pump = store.sParam_PAC_III;
    const auto& hotWater = store.sParam_ECS_III;
    const auto& pool = store.sParam_Piscine_III;
    const auto& demand = store.cyclRegT1.sDemandeFrigo;
    return {
        {"CONFIG : ECS Demande Forcée de début de Cycle", ouiNon(!hotWater.bModeGestionHysteresis)},
        {"CONFIG : ECS Prise en Compte Entrée Contact", ouiNon(hotWater.bSolaire)},
        {"CONFIG : ECS Bain Marie", ouiNon(hotWater.u2TypeEchangeur == ExchangerType::BainMarie)},
        {"CONFIG : Piscine Gestion Confort", ouiNon(pool.bConfort)},
        {"CONFIG : Hystérésis Sonde Eau : Chaud / Froid",
         hysteresis(pump.i8HysteresisEauMoins, pump.i8HysteresisEauPlus) + " °C"},
        {"CONFIG : Hystérésis Sonde Eau : ECS",
         hysteresis(hotWater.i8HysteresisECSMoins, hotWater.i8HysteresisECSPlus) + " °C"},
        {"CONFIG : Hystérésis Sonde Eau : Piscine",
         hysteresis(pool.i8HysteresisEauMoins, pool.i8HysteresisEauPlus) + " °C"},
        {"CONFIG : Adaptation Loi d'eau", ouiNon(store.sMode_PAC_III.bUserAdaptationLoiDeau)},
        {"CONFIG : Chaud / Froid simultané", ouiNon(pump.bChaudFroidSimultane)},
        {"CONFIG : Mode Secours en cas defaut PAC", ouiNon(pump.bModeSecoursDefautPAC)},
        {"CONFIG : Durée Cycle de Dégivrage",
         named(store.sParam_Frigo_III.Type_Degivrage, {"Normal", "Tx Humidité Elevé"})},
        {"CONFIG : Mode Silencieux", ouiNon(demand.bModeSilencieux)},
        {"CONFIG : Reduction PW", nameOfCode(demand.Reduc_PW, powerReductionNames)},
        {"CONFIG : Priorite Piscine", named(pool.PrioritePiscine, {"Piscine", "Chaud", "Egal"})},
        {"CONFIG : Shunt Tempo", ouiNon(store.sParam_SAV_III.bShuntTempo)},
        {"CONFIG : Cycle antilégionellose", antiLegionellaCycle(hotWater)},
        {"CONFIG : Mode Gestion V3V", pool.Type_Gestion_V3V ? "1" : "2"},
        separator(),
    };
}

// Takes the states from the status and the terminal numbers from the parameters, because some
// functions can be wired to different inputs. No separator ends this list, so the output rows
// follow it directly.
Lines inputLines(const S_STATUT_PAC& status, const S_PARAM_PAC& wiring) {
    const auto& in = status.sFonctionInTor;
    // The number is part of the label: an index of 3 adds " (In 3)" to it.
    const auto on = [](int terminal) { return " (In " + decimal(terminal) + ")"; };
    // Defaut_Appoint is inverted on its row: the fault reads as present when the input is 0. The
    // other rows show their bit as it is.
    return {
        {"MZ : Entrée TOR : Marche Piscine", onOff(in.bTorFonction1)},
        {"REG : Entrée TOR : Thermostat Zone 1" + on(wiring.u4InxTH1), onOff(in.bTorTH1)},
        {"REG : Entrée TOR : Thermostat Zone 2" + on(wiring.u4InxTH2), onOff(in.bTorTH2)},
        {"REG : Entrée TOR : EJP" + on(wiring.u4InxEJP), onOff(in.bTorEJP)},
        {"REG : Entrée TOR : Defaut Appoint", ouiNon(!status.sInTorReg.Defaut_Appoint)},
        {"REG : Entrée TOR : Adapt. loi d'eau", onOff(in.bAdaptationLoiDeau)},
        {"REG : Entrée TOR : Adapt. consigne", onOff(in.bAdaptationConsigne)},
        {"REG : Entrée TOR : Free Heating", onOff(in.bTorFreeHeating)},
        {"REG : Entrée TOR : Reduc. PW 1" + on(wiring.u4InxReducPW1), onOff(in.bTorReducPW1)},
        {"REG : Entrée TOR : Reduc. PW 2" + on(wiring.u4InxReducPW2), onOff(in.bTorReducPW2)},
        {"REG : Entrée TOR : Fonction 4", onOff(in.bTorFonction4)},
        {"REG : Entrée TOR : Fonction 5", onOff(in.bTorFonction5)},
        {"REG : Entrée TOR : Fonction 6", onOff(in.bTorFonction6)},
        {"REG : Entrée TOR : Fonction 7", onOff(in.bTorFonction7)},
    };
}

// Needs the whole cyclic record, not just the heat pump's status, because the hot-water and pool
// outputs are kept in their own parts of it.
Lines outputLines(const S_CYCLIQUE_REG_REGUL_T1& status, const S_PARAM_PAC& wiring) {
    const auto& out = status.sStatutPac.sFonctionOutTor;
    // Same label scheme as for the inputs, with the output terminals. Outputs without a
    // configurable terminal get no number.
    const auto on = [](int terminal) { return " (Out " + decimal(terminal) + ")"; };
    // The backup resistance is a stage rather than an on/off contact, so it has its own formatter.
    return {
        {"ECS : Sortie TOR : Circul ECS", onOff(status.sStatutEcs.bOutTorCirculateur)},
        {"ECS : Sortie TOR : V3V ECS", onOff(status.sStatutEcs.bOutTorV3VECS)},
        {"MZ : Sortie TOR : V3V Piscine/Circulateur (suivant Config.)",
         onOff(status.sStatutPiscine.bOutTorV3V_Piscine)},
        {"ECS : Sortie TOR : Appoint ECS", onOff(status.sStatutEcs.bOutTorAppointECS)},
        {"REG : Sortie TOR : PW Resistance Appoint", backupStage(status.sStatutPac.sOutTorReg.PW_Relec)},
        {"REG : Sortie TOR : Resis. Carter" + on(wiring.u3OutxCarter), onOff(out.bCarter)},
        {"REG : Sortie TOR : Relève PAC" + on(wiring.u3OutxRelevePAC), onOff(out.bRelevePAC)},
        {"REG : Sortie TOR : Info Chaud/Froid" + on(wiring.u3OutxModeChaudFroid), onOff(out.bModeFroid)},
        {"REG : Sortie TOR : Defaut PAC", onOff(out.bInfoDefautPAC)},
        {"REG : Sortie TOR : Contact chaud / froid simultané (voie 1)", onOff(out.bChaudFroidVoie1)},
        {"REG : Sortie TOR : Contact chaud / froid simultané (voie 2)", onOff(out.bChaudFroidVoie2)},
        separator(),
    };
}

}  // namespace

// The order in this list is the order on the page. A row added to one part shifts the number of
// every row after it, those of the later parts included.
Lines configurationLines(const PacValues& store) {
    return joined({installedOptionLines(store), settingLines(store),
                   inputLines(store.cyclRegT1.sStatutPac, store.sParam_PAC_III),
                   outputLines(store.cyclRegT1, store.sParam_PAC_III)});
}

}  // namespace kelvio::diagnostics
