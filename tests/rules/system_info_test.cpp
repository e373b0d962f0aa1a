/*
 * Builds the information sheets from a store of known values and compares their rows with the
 * expected text. GeneralSheet fills the store; lines() joins the sheet's blocks into one list,
 * which the tests check through rows() or expectChanges. SolvaraSheet replaces just sheet(), so it
 * shares the values and the joining.
 */
#include "rules/system_info.h"

#include "rules/lines_fixture.h"

namespace kelvio {
namespace {

using namespace system_info;

class GeneralSheet : public LinesTest {
protected:
    GeneralSheet() {
        // model refers into the store and is bound before this body runs, so the values land in
        // store.sModele_PAC_III. Supply 1 shows as 3~, supply 0 as 1~.
        model = {.u8ModelePAC = 16, .u8PwPac = 12, .bSupply = 1, .Gaz_C1 = 1, .Gaz_C2 = 2};
        store.sParam_PAC_III.TypeRegul = 2;
        store.sOption_PAC_III.sZone = 3;
        store.sParam_Zx_III[1].TypeEmmetteur = 2;
        // The length 8 is given because the serial number holds a zero byte, at which a plain C
        // string would end; the sheet shows that byte as a space. Year 7 counts from 2000, hence
        // 05/03/2007.
        store.sInstall_PAC_III = {.auc8Serial_Number_PAC = str2Uint8<12>({"2603\0A17", 8}),
                                  .sDateMiseEnService = {.Year = 7, .Month = 3, .Date = 5}};
        store.sParamModbus.adresse = 9;
        store.sParamModbus.speed = 1;
        const auto text = str2Uint8<8>;
        store.sParamSoft = {{},
                            text("IH0118"),
                            text("ET0152"),
                            text("RE0210"),
                            text("FR0133"),
                            text("FA0104"),
                            text("EC0105"),
                            text("MZ0106"),
                            text("RF0107"),
                            text("WI0108"),
                            {0x00, 0x1E, 0xC0, 0x0A, 0x4B, 0xFF}};
        store.sCyclEtherIHM = {.wip = {10, 0, 0, 255}, .ip = {192, 168, 1, 20}};
    }

    virtual Sheet sheet(const Identity& identity) const { return generalSheet(store, identity); }

    // Block after block, the left column first.
    std::vector<Line> lines() const override {
        // The sheet is this call's own, so blocks can grow by versions and network, which puts
        // those rows last.
        auto [blocks, versions, network] =
            sheet({false, getVersionSoft(store.sParamSoft, "IH0119", false), macAddress(store.sParamSoft)});
        blocks.insert(blocks.end(), {versions, network});
        Block all;
        for (const Block& block : blocks) all.insert(all.end(), block.begin(), block.end());
        return all;
    }

    S_MODELE_PAC& model = store.sModele_PAC_III;
};

TEST_F(GeneralSheet, EachRowShowsItsOwnField) {
    // The blank rows 8 and 22 count too, since expectChanges goes by row number, from 1. Model 19
    // fills row 8.
    const Rows expected{
        "<GAMME>|TORIX III",
        "<MODELE>|12 KW - 3~",
        "<TYPE_REGUL>|<BALLON_TAMPON_BIZONE>",
        "<EMETTEUR_ZONE_1>|<PLANCHER>",
        "<EMETTEUR_ZONE_2>|<RADIATEUR>",
        "<MISE_EN_SERVICE>|05/03/2007",
        "<NUM_SERIE>|2603 A17",
        "|",
        "<MODBUS_COM>|9 9600 8,1,n",
        "<FLUIDE_C1><C2>|R410A / R134a",
        "<IHM>|IH0118 (AP0119)",
        "<ETHER>|ET0152",
        "<REG>|RE0210",
        "<FRIGO>|FR0133",
        "<FAN>|FA0104",
        "<MZ>|MZ0106",
        "<PW>|RF0107",
        "<Soft ECS>|EC0105",
        "<ADRESSE_WIP>|10.0.0.255",
        "<ADRESSE_IP>|192.168.1.20",
        "<ADRESSE_MAC>|00:1E:C0:0A:4B:FF",
        "|",
    };
    EXPECT_EQ(rows(), expected);
}

TEST_F(GeneralSheet, WhatIsAbsentOrUnknownIsLeftBlank) {
    // Each entry sets one field and lists the rows that then differ: "1|" empties row 1's value,
    // "5||" row 5's label too. The old value comes back afterwards, or Gaz_C2 = 8 could not show
    // "R410A / " after model 20. sZone is not a set of bits: 3 shows both zones, 7 neither.
    expectChanges({
        {model.u8ModelePAC, 20, "1|; 2|; 10|<FLUIDE_C1>|R410A"},
        {model.Gaz_C2, 8, "10|R410A / "},
        {store.sOption_PAC_III.sZone, 1, "5||"},
        {store.sOption_PAC_III.sZone, 2, "4||"},
        {store.sOption_PAC_III.sZone, 7, "4||; 5||"},
        {store.sParam_PAC_III.TypeRegul, 3, "3|<BALLON_TAMPON_MULTIZONE>; 4|; 5|"},
        {store.sParam_PAC_III.TypeRegul, 6, "3|; 4|; 5|"},
        {store.sParam_Zx_III[0].TypeEmmetteur, 3, "4|"},
        {store.sInstall_PAC_III.sDateMiseEnService.Date, 0, "6|"},
        {store.sParamModbus.speed, 4, "9|9  8,1,n"},
    });
}

TEST_F(GeneralSheet, EachFamilyWritesItsModelItsOwnWay) {
    expectChanges({
        {model.u8ModelePAC, 17, "1|TELNOR MIDRO IV; 2|xxx - 1 ~; 10|<FLUIDE_C1>|R410A"},
        {model.u8ModelePAC, 19, "1|QUORVIS IV; 2|Mo 12 3~; 8|<TYPE_CAPTEUR>|<CAPTEUR>; 10|<FLUIDE_C1>|R410A"},
    });
    // Set outside expectChanges, so both stay for the list below. Row 2 starts there as "Mo 12 3~
    // R": nbCompresseur 1 turns Mo into Bi and adds the second fluid, 2 drops the prefix and keeps
    // one fluid.
    model.u8ModelePAC = 19;
    model.bReversible = 1;
    expectChanges({
        {model.nbCompresseur, 1, "2|Bi 12 3~ R; 10|<FLUIDE_C1><C2>|R410A / R134a"},
        {model.nbCompresseur, 2, "2|12 3~ R"},
        {model.bDemarreurProgressif, 1, "2|Mo 12 3~D R"},
        {model.bSupply, 0, "2|Mo 12 1~ R"},
        {store.sConfig_PAC_III.TypeCaptage, 2, "8|<NAPPE_BARRAGE>"},
    });
}

class SolvaraSheet : public GeneralSheet {
    Sheet sheet(const Identity& identity) const override { return solvaraSheet(store, identity); }
};

TEST_F(SolvaraSheet, HasABlockForEachUnitOfTheCascade) {
    store.sParam_PAC_III.bGestionCascade = 1;
    // numEsclave counts the units beyond the first, so 1 gives two blocks of three rows.
    store.sParam_PAC_III.numEsclave = 1;
    store.sConfigSolvara[0].sModeleUE = {{}, str2Uint8<12>("UE-A"), 0, 12, 1};
    store.sConfigSolvara[1].sModeleUE = {{}, str2Uint8<12>("UE-B"), 1, 8, 0};
    const Rows expected{
        "<GAMME>|SOLVARA",
        "<NUM_SERIE>|2603 A17",
        "<TYPE_REGUL>|<BALLON_TAMPON_BIZONE>",
        "<EMETTEUR_ZONE_1>|<PLANCHER>",
        "<EMETTEUR_ZONE_2>|<RADIATEUR>",
        "<MISE_EN_SERVICE>|05/03/2007",
        "<MODBUS_COM>|9 9600 8,1,n",
        "<NUM_SERIE> <UE> 1|UE-A",
        "<MODELE> <UE> 1|HT - 12 KW - 3~",
        "<FLUIDE> <UE> 1|R454C",
        "<NUM_SERIE> <UE> 2|UE-B",
        "<MODELE> <UE> 2|- 8 KW - 1~",
        "<FLUIDE> <UE> 2|R454C",
        "<IHM>|IH0118 (AP0119)",
        "<ETHER>|ET0152",
        "<REG>|RE0210",
        "<FRIGO>|FR0133",
        "<MZ>|MZ0106",
        "<Soft ECS>|EC0105",
        "<ADRESSE_WIP>|10.0.0.255",
        "<ADRESSE_IP>|192.168.1.20",
        "<ADRESSE_MAC>|00:1E:C0:0A:4B:FF",
    };
    EXPECT_EQ(rows(), expected);
    // Seven rows come before the units and nine after: 7 + 3 + 9 = 19 without the cascade, 7 + 8 *
    // 3 + 9 = 40 with seven more units.
    expectChanges({
        {store.sParam_PAC_III.bGestionCascade, 0, "19 rows"},
        {store.sParam_PAC_III.numEsclave, 7, "40 rows"},
    });
}

}  // namespace
}  // namespace kelvio
