#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "paccom/codes.h"
#include "paccom/draft.h"
#include "paccom/records/energy.h"
#include "paccom/records/identity.h"
#include "paccom/records/modes.h"
#include "paccom/records/network.h"
#include "paccom/records/parameters.h"
#include "paccom/records/refrigerant_circuit.h"
#include "paccom/records/service.h"
#include "paccom/records/status.h"

namespace kelvio {

inline constexpr int zoneCount = 8;
inline constexpr int zoneAndGroupCount = 10;  // the zones, then water groups A and B
inline constexpr int outdoorUnitCount = 8;

// One byte per hour: four quarters of two bits each, the first quarter lowest. Monday comes first.
using DayProgramme = std::array<std::uint8_t, 24>;
using WeekProgramme = std::array<DayProgramme, 7>;

// The live history: a ring of one sample every ten seconds. It never goes on the wire.
struct S_PARAM_TPS_REEL {
    static constexpr int slotCount = 360;
    static constexpr int noSample = 99999;
    using Series = std::array<int, slotCount>;

    static Series emptySeries();

    Series tabText = emptySeries(), tabZone1 = emptySeries(), tabZone2 = emptySeries();
    Series tabTeauDepart = emptySeries(), tabTeauRetour = emptySeries();
    Series tabSMode = emptySeries(), tabAppoint = emptySeries(), tabPwRelec = emptySeries();
    bool bPlein = false;  // the ring has wrapped
    int indice = 0;       // the slot written next
    // When the newest sample was taken, on the program's monotonic clock. None before the first.
    std::optional<std::chrono::milliseconds> lastSampleTime;

    // All eight, for what is done to every one alike.
    std::array<Series*, 8> series() {
        return {&tabText,       &tabZone1, &tabZone2,   &tabTeauDepart,
                &tabTeauRetour, &tabSMode, &tabAppoint, &tabPwRelec};
    }

    bool operator==(const S_PARAM_TPS_REEL&) const = default;
};

// What is left of two records of the previous controller generation; no frame fills them.
struct S_PARAM_FLASH {
    int Langue{};
    bool operator==(const S_PARAM_FLASH&) const = default;
};

struct S_STATUT_COMPRESSEUR {
    int u5Statut{};
    bool operator==(const S_STATUT_COMPRESSEUR&) const = default;
};

// The image of the heat pump that every screen draws from. Assigning `{}` gives a fresh one.
struct PacValues {
    PacValues();

    // The state of this program
    bool loading{};  // a configuration download runs
    bool demo{}, modeTcp{}, modeDistant{};
    bool bvisu_histo_defaut_usine{};  // factory-only faults are shown too
    bool isOnAnodePage{};
    bool recordingData{};
    int recordTime = 3;                          // seconds between two lines of the log
    FaultWords au16Liste_Erreur_En_Cours_IHM{};  // slot 1 holds 931 after a payload of the wrong length
    S_PARAM_TPS_REEL sParamTpsReel;

    // Cyclic status. Until its frame first comes, a record holds zeros that nobody measured.
    bool cyclRegT1Received{}, cyclFrigoReceived{};
    S_CYCLIQUE_REG_REGUL_T1 cyclRegT1;
    S_CYCLIQUE_REG_REGUL_T2 cyclRegT2;
    S_CYCL_REG_FRI cyclFrigo;
    S_CYC_ETHER sCyclEtherIHM;
    std::array<S_STATUT_RF_III, zoneCount> sStatut_RF_III;
    int i16In_Pression_BP410{}, i16In_Pression_HP410{};  // what the pump-down watches, tenths of a bar

    // Configuration
    S_MODELE_PAC sModele_PAC_III;
    S_OPTION_PAC sOption_PAC_III;
    S_INSTALL_PAC sInstall_PAC_III;
    S_CONFIG_PAC sConfig_PAC_III;
    std::array<S_SOLVARA_CONFIG, outdoorUnitCount> sConfigSolvara;

    // Modes
    S_MODE_PAC sMode_PAC_III;
    std::array<S_MODE_ZX, zoneCount> sMode_Zx_III;
    S_MODE_ECS sMode_ECS_III;
    S_MODE_PISCINE sMode_Piscine_III;
    S_MODE_REG_EXT sMode_RegulExt_III;

    // Parameters
    S_PARAM_PAC sParam_PAC_III;
    std::array<S_PARAM_ZX, zoneAndGroupCount> sParam_Zx_III;
    S_PARAM_ECS sParam_ECS_III;
    S_PARAM_PISCINE sParam_Piscine_III;
    S_PARAM_REG_EXT sParamRegulExt_III;
    S_PARAM_FRIGO sParam_Frigo_III;
    S_PARAM_UTILISATEUR sParam_Utilisateur_III;
    S_PARAM_CONTACT sParam_Contact_III;
    S_PARAM_SAV sParam_SAV_III;
    S_PARAM_TEST_PAC sParam_TestPAC_III;

    // Communication board
    S_PARAM_ETHER_SOFT sParamSoft;
    S_PARAM_ETHER_PORT sParamPort;
    S_PARAM_ETHER_WIFI sParamWifi;
    S_PARAM_ETHER_MODBUS sParamModbus;

    // Weekly programmes
    std::array<WeekProgramme, zoneCount> au8ProgChaudZX_III{}, au8ProgFroidZX_III{};
    WeekProgramme au8ProgRegulExtChaud_III{}, au8ProgRegulExtFroid_III{};
    WeekProgramme au8Prog_ECS_III{}, au8Prog_Piscine_III{}, au8Prog_ModeSilence_III{};
    WeekProgramme au8Prog_ReducPW_III{};  // no command carries it

    // Histories
    S_ENERGIE_CONSO sEnergieCons12M_III, sEnergieCons24J_III, sEnergieCons24H_III;
    S_ENERGIE_PROD sEnergieProd12M_III, sEnergieProd24J_III, sEnergieProd24H_III;
    S_ENERGIE_CUMUL sEnergieConsCumul_III, sEnergieProdCumul_III;
    S_HISTO_ERR sHistoErreur_III;

    // Chosen in the installation wizard and not yet validated
    std::optional<int> tempTypeRegul, tempAppointChauffage, tempSZone;
    // While the wizard is open, its working zone list and external regulation. Reading them brings what the
    // installer has not changed up to date, hence `mutable`.
    mutable std::optional<std::array<Draft<S_PARAM_ZX>, zoneAndGroupCount>> sParam_Zx_temp_III;
    mutable std::optional<Draft<S_PARAM_REG_EXT>> sParamRegulExt_temp_III;

    // Written by a page for the command that it is about to send
    S_DATE sDate_Mise_Heure;
    S_MODELE_UE sModele_UE;
    int savParamNumero{}, savParamValeur{};
    int modeCommande{};
    int NumTestComp = -1;

    // Moved by the demonstration source only
    int demoMesure1{}, demoMesure2{}, demoMesure3{}, demoMesure4{}, demoMesure5{};
    int v2CycT1Val3{}, v2CycT2Val1{};
    S_IN_TOR_REG demoEntreesTor;
    S_OUT_TOR_REG demoSortiesTor;
    S_STATUT_PAC sStatut_Mode_PAC;

    // Of the previous controller generation
    S_PARAM_FLASH sParam_Flash;
    S_STATUT_COMPRESSEUR sStatut_Compresseur;
    int versionEtherV2{};

    // The default water law of each emitter, in tenths of a degree.
    static constexpr WaterLawPoints loideauDefautPlancher{290, 310, 340, 380, 420, 450};
    static constexpr WaterLawPoints loideauDefautVentilo{400, 430, 450, 500, 550, 550};
    static constexpr WaterLawPoints loideauDefautRadiateur{450, 470, 480, 530, 550, 550};
    static constexpr WaterLawPoints loideauDefautGainable{400, 440, 470, 510, 530, 550};

    // The status of an entry of sParam_Zx_III, from whichever cyclic record holds it.
    const S_STATUT_ZX& zoneStatus(int entry) const;
    S_STATUT_ZX& zoneStatus(int entry);

    bool operator==(const PacValues&) const;
};

}  // namespace kelvio
