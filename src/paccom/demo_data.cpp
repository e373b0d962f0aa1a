#include "paccom/demo_data.h"

#include <numeric>

#include "paccom/pac_values.h"

namespace kelvio {
namespace {

constexpr S_DATE now{
    .Year = 26, .Month = 3, .Date = 15, .Hours = 10, .Minutes = 30, .WeekDay = DayOfWeek::Sunday};
constexpr int outdoorTemperature = 35;

WaterLawPoints defaultLaw(int emitter) {
    WaterLawPoints law = emitter == EmitterType::Floor     ? PacValues::loideauDefautPlancher
                         : emitter == EmitterType::FanCoil ? PacValues::loideauDefautVentilo
                                                           : PacValues::loideauDefautRadiateur;
    for (int& point : law) point /= 10;
    return law;
}

void addIdentity(PacValues& store, std::string_view accessCode) {
    store.sModele_PAC_III = {.u8ModelePAC = Model::Torix,
                             .u8PwPac = 16,
                             .u8ThermoMaxPac = 65,
                             .bReversible = 1,
                             .Gaz_C1 = Refrigerant::R410A,
                             .Gaz_C2 = Refrigerant::R134a};
    store.sOption_PAC_III = {.sZone = 0b11,
                             .Piscine = 1,
                             .ECS = 1,
                             .CoeffComptagePW = WattmeterType::ThreePhase800,
                             .TypeAppoint = BackupType::Electric};
    // Commissioned less than six months ago, so that no anode check is due.
    store.sInstall_PAC_III = {
        .auc8Serial_Number_PAC = str2Uint8<12>("DEMO26010042"),
        .auc8PW_Installateur = str2Uint8<4>(accessCode),
        .auc8PW_Maintenance = str2Uint8<4>(accessCode),
        .sDateMiseEnService = {
            .Year = 26, .Month = 1, .Date = 10, .Hours = 9, .WeekDay = DayOfWeek::Saturday}};
    const auto version = str2Uint8<8>;
    store.sParamSoft = {.Soft_IHM = version("IH0119"),
                        .Soft_ETH = version("ET0152"),
                        .Soft_REG = version("RG0231"),
                        .Soft_FRI = version("FR0144"),
                        .Soft_FAN = version("FA0108"),
                        .Soft_ECS = version("EC0103"),
                        .Soft_MZ = version("MZ0112"),
                        .Soft_RF = version("RF0105"),
                        .Soft_WIFI = version("WF0101"),
                        .MacAdress = {0x02, 0x4B, 0x45, 0x10, 0x26, 0x42}};
    store.sCyclEtherIHM = {.wip = {203, 0, 113, 24}, .ip = {192, 168, 1, 42}};
    store.sParamModbus = {.speed = ModbusSpeed::Baud19200};
}

void addZones(PacValues& store) {
    struct Entry {
        const char* name;
        int emitter;
    };
    constexpr std::array<Entry, zoneAndGroupCount> entries{{
        {"Salon", EmitterType::Floor},
        {"Chambres", EmitterType::Radiator},
        {"Cuisine", EmitterType::Floor},
        {"Bureau", EmitterType::FanCoil},
        {"Bains", EmitterType::Radiator},
        {"Combles", EmitterType::FanCoil},
        {"Atelier", EmitterType::Radiator},
        {"Veranda", EmitterType::FanCoil},
        {"Circuit A", EmitterType::FanCoil},
        {"Circuit B", EmitterType::FanCoil},
    }};
    for (int entry = 0; entry < zoneAndGroupCount; ++entry) {
        const auto [name, emitter] = entries[entry];
        store.sParam_Zx_III[entry] = {.NumVoieMZ = entry % 5,
                                      .NumCarteMZ = entry / 5,
                                      .TypeEmmetteur = emitter,
                                      .bModeChaud = 1,
                                      .bModeFroid = 1,
                                      .u4ConsigneTeauFroid = emitter == EmitterType::FanCoil ? 3 : 11,
                                      .i8HysteresisMoins = -3,
                                      .i8HysteresisPlus = 3,
                                      .u8LoiDeau = defaultLaw(emitter),
                                      .u8NomZone = str2Uint8<10>(name)};
    }
    store.sStatut_RF_III[0] = {.i8Rssi = -58, .bSondeAssociee = 1};
    store.sStatut_RF_III[1] = {.i8Rssi = -71, .bSondeAssociee = 1};
}

void addParameters(PacValues& store) {
    store.sParam_PAC_III = {.bModeSecoursDefautPAC = 1,
                            .TypeRegul = RegulationType::BufferTwoZones,
                            .u4TempNonChauffage = 4,
                            .u8ConsigneSablierDalle = {20, 25, 30, 35, 40, 40, 40, 35, 30, 25},
                            .u8TimeVacances = 7,
                            .i8TextRefAppoint = -7,
                            .i8HysteresisTextMoins = -10,
                            .i8HysteresisTextPlus = 10,
                            .i8HysteresisEauMoins = -10,
                            .i8HysteresisEauPlus = 10};
    store.sParam_ECS_III = {.Heure_Legionel = 2,
                            .Jour_Legionel = DayOfWeek::Monday,
                            .Time_ECS_Thermo = 60,
                            .Time_Bascul_V3V_ECS = 30,
                            .bAntiLegionnel = 1,
                            .bModeGestionHysteresis = 1,
                            .u2TypeEchangeur = ExchangerType::Coil,
                            .u2PW_Echangeur = ExchangerPower::Kw16,
                            .u6PW_Brin = 24,
                            .i8HysteresisECSMoins = -10,
                            .i8HysteresisECSPlus = 10};
    store.sParam_Piscine_III = {.Time_Bascul_V3V_PISCINE = 30,
                                .PrioritePiscine = PoolPriority::House,
                                .i16ConsigneDepartEauPiscine = 400,
                                .i8HysteresisEauMoins = -10,
                                .i8HysteresisEauPlus = 10};
    store.sParamRegulExt_III = {.bModeFroid = 1,
                                .bModeChaud = 1,
                                .u8ConsigneEauFroid = 3,
                                .u8LoiDeau = defaultLaw(EmitterType::Radiator)};
    store.sParam_Frigo_III = {.Type_Liaison = LinePressureLoss::Normal};
}

void addModes(PacValues& store) {
    store.sMode_PAC_III = {.bEtatPAC = 1};
    store.sMode_Zx_III.fill({.Mode = ZoneMode::HeatingProgrammed,
                             .i16Consigne_Tint_Reduit = 180,
                             .i16Consigne_Tint_Normal = 200,
                             .i16Consigne_Tint_Confort = 220,
                             .u16Time_Sablier = 120,
                             .i16Consigne_Tint_Sablier = 220,
                             .i16Consigne_Tint_Vacances = 140});
    store.sMode_RegulExt_III = {.Mode = ZoneMode::HeatingProgrammed,
                                .i16Consigne_Eau_Reduit = 350,
                                .i16Consigne_Eau_Normal = 450,
                                .i16Consigne_Eau_Confort = 500,
                                .u16Time_RegExt_Sablier = 120,
                                .i16Consigne_Eau_Sablier = 500};
    store.sMode_ECS_III = {.Mode = HotWaterMode::Programmed,
                           .i16Consigne_ECS_Normal = 550,
                           .i16Consigne_ECS_Confort = 600,
                           .i16Consigne_ECS_Relance = 450};
    store.sMode_Piscine_III = {.Mode = PoolMode::Programmed,
                               .i16Consigne_Piscine_Reduit = 240,
                               .i16Consigne_Piscine_Normal = 260,
                               .i16Consigne_Piscine_Confort = 280,
                               .i16Consigne_Piscine_Vacances = 180};
}

// A day is written as the level of each of its hours.
WeekProgramme week(std::string_view workday, std::string_view weekend) {
    constexpr int everyQuarter = 0b01'01'01'01;
    WeekProgramme days{};
    for (int day = DayOfWeek::Monday; day <= DayOfWeek::Sunday; ++day) {
        std::ranges::transform(
            day < DayOfWeek::Saturday ? workday : weekend, days[day].begin(),
            [](char level) { return static_cast<std::uint8_t>((level - '0') * everyQuarter); });
    }
    return days;
}

void addProgrammes(PacValues& store) {
    const WeekProgramme heating = week("111111332111111112333321", "111111123333222223333332");
    const WeekProgramme cooling = week("111111111122223333322211", "111111112223333333332221");
    store.au8ProgChaudZX_III.fill(heating);
    store.au8ProgChaudZX_III[1] = week("111111221111111111122222", "111111122222111111122222");
    store.au8ProgFroidZX_III.fill(cooling);
    store.au8ProgRegulExtChaud_III = heating;
    store.au8ProgRegulExtFroid_III = cooling;
    store.au8Prog_ECS_III = week("001111000000011000000000", "001111100000011100000000");
    store.au8Prog_Piscine_III = week("000000000001111110000000", "000000000001111111100000");
    store.au8Prog_ModeSilence_III = week("111111100000000000000011", "111111111000000000000011");
}

// Both zones are heating: 1500 l/h warmed by 5 degrees is the 8.7 kW produced.
void addStatus(PacValues& store) {
    constexpr int warning = 12;
    constexpr int hour = 3600;
    auto& status = store.cyclRegT1;
    store.cyclRegT1Received = true;
    status.sDate = now;
    status.sStatutPac = {.S_Mode = RunState::Heating,
                         .u16PWinstantaneeProduite = 872,
                         .u16PWinstantaneeConsommee = 298,
                         .u16TpsMiseSousTension = 1537,
                         .sOutTorReg = {.LED_Verte = 1},
                         .au16Liste_Erreur_En_Cours = {warning}};
    status.sStatutPrimaire = {.i16ConsigneTeauPrimaire = 480,
                              .i16TeauDepart = 478,
                              .i16TeauRetour = 428,
                              .i16TeauBallonTampon = 472,
                              .u16DebitPrimaire = 1500,
                              .u16In_Pression_Eau = 17,
                              .u8ConsigneCirculateur = 70,
                              .u8RetourCirculateur = 68};
    status.sStatutZx[0] = {.i16Tint = 215,
                           .i16ConsigneTint = 220,
                           .i16ConsigneTeau = 350,
                           .i16TeauDepart = 348,
                           .i16TeauRetour = 301,
                           .u16Debit = 950,
                           .u8ConsigneVanneMelange = 28,
                           .u8ConsigneCirculateur = 60,
                           .Mode = ZoneMode::HeatingProgrammed};
    status.sStatutZx[1] = {.i16Tint = 200,
                           .i16ConsigneTint = 200,
                           .i16ConsigneTeau = 480,
                           .i16TeauDepart = 470,
                           .i16TeauRetour = 412,
                           .u16Debit = 520,
                           .u8ConsigneVanneMelange = 100,
                           .u8ConsigneCirculateur = 45,
                           .Mode = ZoneMode::HeatingProgrammed};
    // The other zones are not installed, but have something to show once a visitor adds them.
    for (int entry = 2; entry < zoneCount; ++entry) {
        store.zoneStatus(entry) = {
            .i16Tint = 214 - 4 * entry, .i16ConsigneTint = 200, .Mode = ZoneMode::HeatingProgrammed};
    }
    status.sStatutEcs = {.i16TeauMilieu = 524, .i16TeauBas = 463};
    status.sStatutPiscine = {.i16ConsignePiscine = 260, .i16TeauPiscine = 254};
    status.sStatutRegExt = {.i16ConsigneTeau = 480, .Mode = ZoneMode::HeatingProgrammed};
    status.sStatutTpsFonct = {.u32TpsCompresseur1 = 912 * hour,
                              .u32TpsCompresseur2 = 388 * hour,
                              .u32NbCycleCompresseur1 = 641,
                              .u32NbCycleCompresseur2 = 297,
                              .u32TpsMisesousTensionTotal = 1537 * hour};
    status.sDemandeFrigo = {.Demande = Demand::Heating};
}

// The R410A stage evaporates at -4 degrees and condenses at 27; the R134a stage at 22 and 51.
void addRefrigerantCircuit(PacValues& store) {
    store.cyclFrigoReceived = true;
    store.cyclFrigo.sCycFriCommun = {
        .i16Text = outdoorTemperature, .u16NbDegivrage = 214, .u8ModeleFrigo = Model::Torix};
    auto& torix = store.cyclFrigo.sCyclRegFriPac.sRegFriPacTorix;
    torix.sRetourFan = {.i16Text = outdoorTemperature,
                        .i16TempTEVIN = -36,
                        .i16TempTEVOUT = 8,
                        .u16InVitesseVentilateur1 = 62,
                        .u16InVitesseVentilateur2 = 61,
                        .u16PositionPulseEEV410BP = 184};
    torix.sInTemp = {.i16Temp_Frigo_TSH410 = 498,
                     .i16Temp_Frigo_TSC410_A = 246,
                     .i16Temp_Frigo_TSH134 = 664,
                     .i16Temp_Frigo_TSC410_B = 238,
                     .i16Temp_Frigo_TEV134 = 261,
                     .i16Temp_Frigo_TIGBT = 412};
    torix.sInPress = {.i16InPressionBP410 = 60,
                      .i16InPressionBP134 = 51,
                      .i16InPressionHP410 = 166,
                      .i16InPressionHP134 = 125,
                      .i16InPressionHPINT = 158};
    torix.sInfoUI = {.u16UAlimAC = 231,
                     .u16IAlimAC = 13,
                     .u16UAlimDC = 324,
                     .u16IAlimDC = 5,
                     .u16UCompresseur1 = 186,
                     .u16ICompresseur1 = 6};
    torix.sStatutEev = {.u16PositionPulseEEV410 = 236, .u16PositionPulseEEV134 = 205};
    torix.sStatutFrigo = {.u8FreqComp410 = 52,
                          .OffonComp134 = 1,
                          .PalierComp410 = 9,
                          .bDemarrageAutorise = 1,
                          .u8Fmin = 25,
                          .u8Fmax = 90,
                          .u8Modeval = 2,
                          .u8ModeComp = 2,
                          .i16TempHP410Cible = 500,
                          .i16TempHP134Cible = 670};
    torix.sDemandePw = {.PalierCompresseur1 = 9, .bCompresseur2 = 1};
    torix.sOutTor = {.Ventilateur_PW = 1, .Compresseur2 = 1, .LED_Verte = 1};
    torix.sDemandeFan.sConsigneFan = {.Ventilateur1 = 62, .Ventilateur2 = 62};

    // Where the demonstration source starts the pump-down page's gauges.
    store.i16In_Pression_BP410 = 136;
    store.i16In_Pression_HP410 = 166;
}

// Energy is listed as consumed; each use gives back its own multiple of it.
S_ENERGIE_PROD produced(const S_ENERGIE_CONSO& consumed) {
    const auto scaled = [](EnergySeries series, int tenths) {
        for (int& energy : series) energy = energy * tenths / 10;
        return series;
    };
    return {.au16Chaud = scaled(consumed.au16Chaud, 33),
            .au16Froid = scaled(consumed.au16Froid, 36),
            .au16ECS = scaled(consumed.au16ECS, 26),
            .au16Piscine = scaled(consumed.au16Piscine, 45),
            .u8Index = consumed.u8Index};
}

// The partial counters were reset this month; the others count from January and over the twelve months.
S_ENERGIE_CUMUL totals(const auto& months) {
    const auto month = [](const EnergySeries& series) { return series[now.Month - 1]; };
    const auto year = [](const EnergySeries& series) {
        return std::reduce(series.begin(), series.begin() + now.Month);
    };
    const auto all = [](const EnergySeries& series) { return std::reduce(series.begin(), series.end()); };
    return {.u32ChaudAnnee = year(months.au16Chaud),
            .u32FroidAnnee = year(months.au16Froid),
            .u32ECSAnnee = year(months.au16ECS),
            .u32PiscineAnnee = year(months.au16Piscine),
            .sDateAnnee = {.Year = now.Year, .Month = 1, .Date = 1},
            .u32ChaudPartiel = month(months.au16Chaud),
            .u32FroidPartiel = month(months.au16Froid),
            .u32ECSPartiel = month(months.au16ECS),
            .u32PiscinePartiel = month(months.au16Piscine),
            .sDatePartiel = {.Year = now.Year, .Month = now.Month, .Date = 1},
            .u32ChaudService = all(months.au16Chaud),
            .u32FroidService = all(months.au16Froid),
            .u32ECSService = all(months.au16ECS),
            .u32PiscineService = all(months.au16Piscine),
            .sDateService = {.Year = now.Year - 1, .Month = now.Month + 1, .Date = 1}};
}

void addEnergy(PacValues& store) {
    // clang-format off
    store.sEnergieCons12M_III = {  // kWh, from January
        .au16Chaud   = {1180, 1010, 440, 430, 150,  20,   0,   0,  60, 360, 760, 1090},
        .au16Froid   = {   0,    0,   0,   0,  15, 110, 240, 215,  55,   0,   0,    0},
        .au16ECS     = { 128,  116,  58, 104,  96,  82,  74,  62,  88, 102, 114,  126},
        .au16Piscine = {   0,    0,  42, 260, 310, 190, 110, 120, 240,  90,   0,    0},
        .u8Index = now.Month - 1};
    store.sEnergieCons24J_III = {  // kWh
        .au16Chaud   = {33, 35, 31, 28, 26, 24, 25, 29, 32, 34, 31, 29, 32, 35, 16, 38, 41, 39, 36, 34, 37, 40, 36, 34},
        .au16ECS     = { 5,  4,  4,  3,  4,  4,  5,  5,  4,  3,  4,  4,  4,  3,  2,  4,  5,  5,  4,  4,  3,  4,  4,  5},
        .au16Piscine = { 0,  0,  0,  0,  0,  0,  0,  0,  9,  8,  7,  6,  6,  6},
        .u8Index = now.Date - 1};
    store.sEnergieCons24H_III = {  // Wh, from midnight
        .au16Chaud   = {1050, 1120,  760,  820, 1180, 1340, 1460, 2240, 2910, 2860, 1490, 1320,
                         980,  560,  610,  890, 1150, 2180, 2460, 2390, 2210, 2020, 1780, 1240},
        .au16ECS     = {0, 0, 980, 860, 240, 0, 0, 0, 0, 0, 0, 0, 0, 720, 380},
        .au16Piscine = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 920, 1180, 640, 810, 1040, 880, 340, 190},
        .u8Index = now.Hours};
    // clang-format on
    store.sEnergieProd12M_III = produced(store.sEnergieCons12M_III);
    store.sEnergieProd24J_III = produced(store.sEnergieCons24J_III);
    store.sEnergieProd24H_III = produced(store.sEnergieCons24H_III);
    store.sEnergieConsCumul_III = totals(store.sEnergieCons12M_III);
    store.sEnergieProdCumul_III = totals(store.sEnergieProd12M_III);
}

void addFaultHistory(PacValues& store) {
    constexpr int severe = 0x1000;
    const auto at = [](int month, int day, int hours, int minutes) {
        return S_DATE{.Year = now.Year, .Month = month, .Date = day, .Hours = hours, .Minutes = minutes};
    };
    store.sHistoErreur_III = {.au16Erreurs = {12, 31, 104 | severe, 57 | FaultBits::FactoryOnlyInHistory, 12},
                              .sDates = {at(3, 15, 7, 42), at(3, 2, 18, 5), at(2, 11, 5, 27),
                                         at(1, 28, 23, 14), at(1, 10, 14, 50)}};
}

}  // namespace

void addDemoData(PacValues& store, std::string_view accessCode) {
    addIdentity(store, accessCode);
    addZones(store);
    addParameters(store);
    addModes(store);
    addProgrammes(store);
    addStatus(store);
    addRefrigerantCircuit(store);
    addEnergy(store);
    addFaultHistory(store);
}

}  // namespace kelvio
