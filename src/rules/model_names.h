#pragma once

#include <QString>
#include <array>
#include <span>

#include "paccom/codes.h"

// The names of equipment and of its settings. They are the same in every language.
namespace kelvio {

struct PacValues;
struct S_MODELE_UE;

// The name at place `code` of a table.
QString nameOfCode(int code, std::span<const char* const> names, const char* fallback = "");

// The models that the factory builds, in the order in which it offers them.
inline constexpr std::array<int, 5> factoryModels{Model::Torix, Model::Telnor, Model::Vesko,
                                                  Model::GroundSource, Model::Solvara};

// The range that a model is sold as, under either brand; empty for any other code.
QString getValeurGamme(int model, bool kelvioBrand);

// S_MODELE_PAC.SousTypePAC of the TELNOR and VESKO models: the series of their outdoor unit.
namespace OutdoorSeries {
enum : int { Unset, Standard, WithSuctionSensor, Suz };
}

inline constexpr auto suzUnitName = "SUZ-SWM40/75 - 1~";

// The outdoor unit of a TELNOR or VESKO, from the capacity and supply that it reports: "PUHZ-W85 - 3 ~".
QString outdoorUnitName(const PacValues& store);

// "HT - 12 KW - 3~"
QString solvaraUnitName(const S_MODELE_UE& unit);

inline constexpr auto solvaraRefrigerant = "R454C";

// By Refrigerant code.
inline constexpr std::array refrigerantNames{"NA", "R410A", "R134a", "R407C", "R32", "R290", "R513", "R1234"};

// By ModbusSpeed code.
inline constexpr std::array modbusRates{"4800", "9600", "19200", "38400"};

// "9600 8,1,n"; an unknown code has no rate before its framing.
QString modbusLinkName(int speed);

// By Reduc_PW: what is left to the electric backup heater (E) and to the heat pump (P).
inline constexpr std::array powerReductionNames{
    "E: 100% / P: 100%", "E: 66% / P: 100%", "E: 33% / P: 100%", "E: 0% / P: 100%",
    "E: 0% / P: 80%",    "E: 0% / P: 70%",   "E: 0% / P: 60%",   "E: 0% / P: 50%",
};

}  // namespace kelvio
