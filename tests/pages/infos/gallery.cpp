/*
 * Renders the system information sheets for several kinds of heat pump and takes a snapshot of
 * each, with pump values arranged beforehand so that the differing rows have something to show.
 */
#include "pages/infos/infos_systeme_page.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

TEST(Gallery, InformationSheets) {
    connected().open<InfosSystemePage>().snapshot("torix");

    const auto sizedUnit = [](PacValues& values) {
        values.cyclFrigo.sCyclRegFriPac.sRegFriPacKiro.sStatutMitsu.Capacite = 20;
    };
    // Designated initialisers let this call skip members and still set the embedded flag, which
    // the shorter positional form further down leaves at its default.
    connected({.model = Model::Telnor, .arrange = sizedUnit, .embedded = true})
        .open<InfosSystemePage>()
        .snapshot("telnor-embedded");

    const auto twinOnGroundwater = [](PacValues& values) {
        values.sModele_PAC_III.nbCompresseur = Compressors::Two;
        values.sConfig_PAC_III.TypeCaptage = SourceType::GroundwaterWithExchanger;
        values.sParam_PAC_III.TypeRegul = RegulationType::BufferMultiZone;
    };
    connected({Model::GroundSource, twinOnGroundwater}).open<InfosSystemePage>().snapshot("ground-source");

    const auto cascade = [](PacValues& values) {
        values.sParam_PAC_III.bGestionCascade = 1;
        // The count leaves out the first unit, so 1 makes a cascade of two, and entries 0 and 1
        // are both filled.
        values.sParam_PAC_III.numEsclave = 1;
        values.sConfigSolvara[0].sModeleUE = {{}, str2Uint8<12>("260300000317"), 0, 12, 1};
        values.sConfigSolvara[1].sModeleUE = {{}, str2Uint8<12>("260300000318"), 0, 8, 0};
    };
    connected({Model::Solvara, cascade}).open<InfosSystemeSolvaraPage>().snapshot();
}

}  // namespace
}  // namespace kelvio
