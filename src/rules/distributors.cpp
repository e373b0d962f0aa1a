/*
 * Ties the distributor code stored at installation to the logo of the home screen. Both public
 * functions go through distributorOf(), so a code that isDistributorCode() accepts is one that
 * homeLogo() has a logo for. Adding a distributor takes one row in the table.
 */
#include "rules/distributors.h"

#include "paccom/pac_values.h"
#include "rules/format.h"

namespace kelvio {
namespace {

constexpr auto makerLogo = "Logo_Corvane_IHM-01";
constexpr auto brandLogo = "Logo_L274xh117_Kelvio";

struct Distributor {
    const char* code;
    const char* logo;
};

constexpr Distributor distributors[]{
    {"CORVANE6284", makerLogo},
    {"MERLIX7092", "Logo_L274xh117_Merlix"},
    {"PRAXOLIN2741", brandLogo},
    {"VENTORIUM8406", "Logo_L274xh117_Ventorium"},
    {"HMX9053", "Logo_L274xh117_Corvane"},
    {"BQN4810", "Logo_L274xh117_Corvane"},
    {"TALVEK8573", "Logo_L274xh117_TALVEK"},
    {"RUO4092", "Logo_L274xh117_RUO"},
    {"MORISA2039", "Logo_L274xh117_Morisa"},
    {"LUMENTARA1957", "Logo_L274xh117_Lumentara"},
};

// The result points into the constant table, so it stays valid and nobody has to free it. Null
// means that the code is unknown.
const Distributor* distributorOf(const QString& code) {
    for (const Distributor& distributor : distributors) {
        if (code == QLatin1String(distributor.code)) return &distributor;
    }
    return nullptr;
}

}  // namespace

bool isDistributorCode(const QString& code) {
    return distributorOf(code) != nullptr;
}

QString homeLogo(const PacValues& store, bool kelvioBrand) {
    if (store.demo) return kelvioBrand ? brandLogo : makerLogo;
    // The record pads the code with NUL to its fixed length; shownText() trims that away, without
    // which the exact comparison would fail. An empty or unknown code gets the start-up logo.
    const Distributor* distributor = distributorOf(shownText(store.sInstall_PAC_III.CodeLogoClient));
    return distributor ? distributor->logo : "Logo_L274xh117_Demarrage";
}

}  // namespace kelvio
