#pragma once

// The codes that record fields hold. Fields are plain integers, so these are plain enumerations:
// `zone.Mode == ZoneMode::Cooling`.
namespace kelvio {

// clang-format off

// S_MODELE_PAC.u8ModelePAC; 0 before the configuration is downloaded.
namespace Model { enum : int { Torix = 16, Telnor, Vesko, GroundSource, Talvek, Solvara }; }
// S_MODELE_PAC.nbCompresseur
namespace Compressors { enum : int { One, Two }; }
// S_MODELE_PAC.bSupply, S_MODELE_UE.bTriphaseUE
namespace Supply { enum : int { SinglePhase, ThreePhase }; }
// S_MODELE_PAC.Gaz_C1 and Gaz_C2
namespace Refrigerant { enum : int { None, R410A, R134a, R407C, R32, R290, R513, R1234 }; }
// S_MODELE_UE.u8TypeUE
namespace OutdoorUnitType { enum : int { HighTemperature }; }

// S_OPTION_PAC.TypeAppoint, and S_STATUT_PAC.Appoint for the one that runs.
namespace BackupType { enum : int { None, Electric, BoilerTakeover, BoilerSupplement }; }
// S_OPTION_PAC.CoeffComptagePW
namespace WattmeterType { enum : int { None, ThreePhase800, SinglePhase1000 }; }

// S_CONFIG_PAC.TypeCaptage
namespace SourceType { enum : int { GroundCollector, DirectGroundwater, GroundwaterWithExchanger }; }
// S_CONFIG_PAC.TypeCirculateurCaptage
namespace SourceCirculator { enum : int { Grundfos, Wilo, Relay }; }
// S_CONFIG_PAC.TypeDebimetreCaptage and TypeDebimetreChauffage
namespace FlowMeter { enum : int { Huba10, Huba15, Huba20, Huba25, Huba32, Sika32, Sika40 }; }
// S_CONFIG_PAC.u3ConfigChaudFroidSimultane
namespace SimultaneousConfig { enum : int { None, First, Second }; }

// S_PARAM_PAC.TypeRegul
namespace RegulationType {
enum : int { Direct, TwoZoneModule, BufferTwoZones, BufferMultiZone, ExternalBuffer, Slave };
}
// S_PARAM_PAC.TypeCirculateur, S_PARAM_ZX.u2TypeCirculateur
namespace CirculatorType { enum : int { Controlled = 0, Relay = 2 }; }

// S_PARAM_ZX.TypeThermostat
namespace ThermostatType { enum : int { Radio, Modbus, Contact }; }
// S_PARAM_ZX.TypeEmmetteur
namespace EmitterType { enum : int { Floor, FanCoil, Radiator, Ducted, SubStation }; }
// S_PARAM_ZX.RattachementCassette
namespace Attachment { enum : int { Autonomous, GroupA, GroupB }; }
// S_PARAM_ZX.NumCarteMZ
namespace OutputCard { enum : int { FirstMultiZone = 0, SecondMultiZone = 1, RegulationBoard = 3 }; }
// Entries of PacValues.sParam_Zx_III that follow the eight zones.
namespace GroupEntry { enum : int { A = 8, B = 9 }; }

// S_PARAM_ECS.u2TypeEchangeur
namespace ExchangerType { enum : int { Plate, BainMarie, Coil }; }
// S_PARAM_ECS.u2PW_Echangeur
namespace ExchangerPower { enum : int { Kw8, Kw12, Kw16, Kw20 }; }
// S_PARAM_ECS.bTypeAppointECS
namespace HotWaterBackup { enum : int { OwnHeater, HeatPumpHeater }; }
// S_PARAM_ECS.bLogiqueSolaire
namespace ContactLogic { enum : int { Closed, Open }; }
// S_PARAM_PISCINE.PrioritePiscine
namespace PoolPriority { enum : int { Pool, House, Shared }; }
// S_PARAM_FRIGO.Type_Degivrage
namespace DefrostType { enum : int { Normal, HighHumidity }; }
// S_PARAM_FRIGO.Type_Liaison
namespace LinePressureLoss { enum : int { High, Normal }; }
// S_PARAM_UTILISATEUR.Langue
namespace LanguageCode { enum : int { French, English }; }
// S_PARAM_ETHER_MODBUS.speed
namespace ModbusSpeed { enum : int { Baud4800, Baud9600, Baud19200, Baud38400 }; }

// Mode of a zone or of the external regulation, as asked and as reported.
namespace ZoneMode {
enum : int { Stop, Heating, HeatingProgrammed, Cooling, CoolingProgrammed, FrostProtection };
}
// S_MODE_ECS.Mode
namespace HotWaterMode { enum : int { Stop = 0, Programmed = 2 }; }
// S_MODE_PISCINE.Mode
namespace PoolMode { enum : int { Stop = 0, Programmed = 2 }; }
// Exception of the mode records and of S_STATUT_PAC. For hot water, an override is a one-off cycle.
namespace ModeException { enum : int { None, Holiday, Override, SlabHeatUp, AntiLegionella }; }

// S_STATUT_PAC.S_Mode: one of the first eight in its three low bits, and two flags above them.
namespace RunState {
enum : int {
    Stop, Off, Heating, Cooling, FrostProtection, ExternalHeating, ExternalCooling, HeatingAndCooling,
    ModeMask = 7, HotWater = 8, Pool = 16,
};
}
// S_STATUT_PAC.Test
namespace TestState { enum : int { None = 0, HeatPump = 2 }; }
// S_DEMANDE_FRIGO.Demande; u8OperatingDemande of a cascade goes up to Circulator.
namespace Demand {
enum : int {
    Stop, Heating, Cooling, Pool, HotWater, EmergencyStop, PumpDown, ComponentTest, Circulator,
    HeatingAndCooling, HotWaterAndCooling, PoolAndCooling,
};
}

// S_PARAM_TEST_PAC.ModeTest
namespace TestMode { enum : int { Heating, Cooling, Pool, HotWater }; }
// PacValues.savParamNumero
namespace ServiceParameter { enum : int { PressureOverride, RecordingPeriod }; }
// S_DATE.WeekDay, S_PARAM_ECS.Jour_Legionel and the rows of a weekly programme.
namespace DayOfWeek { enum : int { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday }; }

// The parts of a fault word. The history and the current lists mark factory-only faults differently.
namespace FaultBits {
enum : int { Number = 0x3FF, FactoryOnlyInHistory = 0x400, Severity = 0x3000, FactoryOnly = 0x8000 };
}
// clang-format on

// The fault that this program raises when a payload has the wrong length.
inline constexpr int wrongLengthFault = 931;

}  // namespace kelvio
