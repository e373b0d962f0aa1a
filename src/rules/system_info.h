#pragma once

#include <vector>

#include "rules/text.h"

// What the information sheets say of the installation, as blocks of rows.
namespace kelvio {

struct PacValues;
struct S_PARAM_ETHER_SOFT;

namespace system_info {

using Block = std::vector<Line>;

struct Sheet {
    std::vector<Block> installation;
    Block versions;
    Block network;
};

// What a sheet notes once, when it opens.
struct Identity {
    bool kelvioBrand{};
    QString screenVersion;
    QString macAddress;  // the SOLVARA sheet follows the store instead
};

// On the embedded screen, this program's version. On a desktop, that of the heat pump's own screen, then this
// program's: "IH0118 (AP0119)".
QString getVersionSoft(const S_PARAM_ETHER_SOFT& boards, QString programVersion, bool embedded);

// "00:1E:C0:0A:4B:7F"
QString macAddress(const S_PARAM_ETHER_SOFT& boards);

// For every model but SOLVARA.
Sheet generalSheet(const PacValues& store, const Identity& identity);

// With a block for each outdoor unit.
Sheet solvaraSheet(const PacValues& store, const Identity& identity);

}  // namespace system_info
}  // namespace kelvio
