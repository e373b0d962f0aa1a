/*
 * Lays out the installer's settings for the heat pump, zones and water groups, external
 * regulation, hot water, pool, refrigerant circuit and user. To save space, many values are stored
 * as an offset or in coarse steps, so a member often needs a small calculation before it is a
 * temperature or a power. Most layouts are fixed lists of positions. The one for zones and groups
 * also depends on its bool argument and on the emitter type it has just visited, so the order of
 * its calls matters.
 */
#pragma once

#include "paccom/codes.h"
#include "paccom/record.h"

namespace kelvio {

// What the installer set. Hystereses are in tenths of a degree.

// Six water temperatures, point 0 first; whole degrees in the records.
using WaterLawPoints = std::array<int, 6>;

// The u4Inx and u3Outx members give the terminal of a function; 0 is none.
struct S_PARAM_PAC : Record<S_PARAM_PAC, 36> {
    // Several fields run across a byte boundary, so moving or widening one affects its neighbours
    // in both bytes.
    int bModeSecoursDefautPAC{}, bChaudFroidSimultane{}, bConsoEnergyBallonSurZ2{};
    int bConsoPendantEcsPis{}, bGestionCascade{}, TypeRegul{}, bCirculateurPrimaireForce{};
    int eGestionCirculateurPrimaire{};  // 0 default, 1 to 7 for 40 to 100 %
    int TypeCirculateur{};
    // The value 1 means 16 degrees and the largest, 15, means 30. A limit of exactly 15 degrees
    // cannot be stored, because 0 is taken by "off".
    int u4TempNonChauffage{};  // 0 off, else 15 + n degrees
    int bGestionProductionParallele{}, numEsclave{};
    std::array<int, 10> u8ConsigneSablierDalle{};  // slab heat-up, whole degrees
    int u8TimeVacances{};                          // days
    int i8TextRefAppoint{};                        // whole degrees
    int u8CTimeSablierDalleJour{}, i8HysteresisTextMoins{}, i8HysteresisTextPlus{};
    int i8HysteresisEauMoins{}, i8HysteresisEauPlus{}, u4InxFonction8{}, u4InxFonction9{};
    int u4InxEJP{}, u4InxCascade{}, u4InxFreeHeating{}, u4InxReducPW1{}, u4InxReducPW2{};
    int u4InxTH1{}, u4InxTH2{}, u4InxFonction1{}, u4InxFonction2{}, u4InxFonction3{};
    int u4InxFonction4{}, u4InxFonction5{}, u4InxFonction6{}, u4InxFonction7{}, u3OutxCarter{};
    int u3OutxRelevePAC{}, u3OutxModeChaudFroid{}, u3OutxInfoDefautPAC{}, u3OutxChaudFroidVoie1{};
    int u3OutxChaudFroidVoie2{}, u3OutxFonction7{}, u3OutxFonction8{}, u3OutxFonction9{};
    int u3OutxFonction10{}, bConfigCascade120R{}, bConfigThermostats120R{};

    static constexpr auto csvPrefix = "PAC";
    static void layout(auto& self, auto&& field) {
        field(NAMED(bModeSecoursDefautPAC), Flag(0, 0));
        field(NAMED(bChaudFroidSimultane), Flag(0, 1));
        field(NAMED(bConsoEnergyBallonSurZ2), Flag(0, 2));
        field(NAMED(bConsoPendantEcsPis), Flag(0, 3));
        field(NAMED(bGestionCascade), Flag(0, 4));
        // Three bits after five flags complete byte 0.
        field(NAMED(TypeRegul), Bits{.byte = 0, .bit = 5, .width = 3});
        field(NAMED(bCirculateurPrimaireForce), Flag(1, 0));
        field(NAMED(eGestionCirculateurPrimaire), Bits{.byte = 1, .bit = 1, .width = 4});
        // Only "controlled" and "relay" are told apart on reading.
        field(NAMED(TypeCirculateur),
              Bits{.byte = 1, .bit = 5, .width = 2, .readMask = CirculatorType::Relay});
        // Four bits give the 0 to 15 that the offset from 15 degrees relies on.
        field(NAMED(u4TempNonChauffage), Bits{.byte = 2, .bit = 0, .width = 4});
        field(NAMED(bGestionProductionParallele), Flag(2, 4));
        field(NAMED(numEsclave), Bits{.byte = 2, .bit = 5, .width = 3});
        // Ten elements of one byte each take bytes 4 to 13, so the next member starts at 14. A
        // longer array would run into it.
        field(NAMED(u8ConsigneSablierDalle), U8(4));
        field(NAMED(u8TimeVacances), U8(14));
        field(NAMED(i8TextRefAppoint), I8(15));
        // Byte 16 lies between this member and the one before and has none of its own.
        field(NAMED(u8CTimeSablierDalleJour), U8(17));
        // Signed bytes in tenths, so no hysteresis can go beyond 12.7 degrees.
        field(NAMED(i8HysteresisTextMoins), I8(18));
        field(NAMED(i8HysteresisTextPlus), I8(19));
        field(NAMED(i8HysteresisEauMoins), I8(20));
        field(NAMED(i8HysteresisEauPlus), I8(21));
        // Functions 8 and 9 come first, ahead of functions 1 to 7, which start in byte 26. The
        // terminals are not in numerical order, so a position cannot be worked out from a
        // function's number.
        field(NAMED(u4InxFonction8), Bits{.byte = 22, .bit = 0, .width = 4});
        field(NAMED(u4InxFonction9), Bits{.byte = 22, .bit = 4, .width = 4});
        field(NAMED(u4InxEJP), Bits{.byte = 23, .bit = 0, .width = 4});
        field(NAMED(u4InxCascade), Bits{.byte = 23, .bit = 4, .width = 4});
        field(NAMED(u4InxFreeHeating), Bits{.byte = 24, .bit = 0, .width = 4});
        field(NAMED(u4InxReducPW1), Bits{.byte = 24, .bit = 4, .width = 4});
        field(NAMED(u4InxReducPW2), Bits{.byte = 25, .bit = 0, .width = 4});
        field(NAMED(u4InxTH1), Bits{.byte = 25, .bit = 4, .width = 4});
        field(NAMED(u4InxTH2), Bits{.byte = 26, .bit = 0, .width = 4});
        field(NAMED(u4InxFonction1), Bits{.byte = 26, .bit = 4, .width = 4});
        field(NAMED(u4InxFonction2), Bits{.byte = 27, .bit = 0, .width = 4});
        field(NAMED(u4InxFonction3), Bits{.byte = 27, .bit = 4, .width = 4});
        field(NAMED(u4InxFonction4), Bits{.byte = 28, .bit = 0, .width = 4});
        field(NAMED(u4InxFonction5), Bits{.byte = 28, .bit = 4, .width = 4});
        field(NAMED(u4InxFonction6), Bits{.byte = 29, .bit = 0, .width = 4});
        field(NAMED(u4InxFonction7), Bits{.byte = 29, .bit = 4, .width = 4});
        // From here eight outputs of three bits are packed end to end: 24 bits, exactly bytes 30
        // to 32.
        field(NAMED(u3OutxCarter), Bits{.byte = 30, .bit = 0, .width = 3});
        field(NAMED(u3OutxRelevePAC), Bits{.byte = 30, .bit = 3, .width = 3});
        // Takes bits 6 and 7 of byte 30 and bit 0 of byte 31, which is why the next output starts
        // at bit 1.
        field(NAMED(u3OutxModeChaudFroid), Bits{.byte = 30, .bit = 6, .width = 3});
        field(NAMED(u3OutxInfoDefautPAC), Bits{.byte = 31, .bit = 1, .width = 3});
        field(NAMED(u3OutxChaudFroidVoie1), Bits{.byte = 31, .bit = 4, .width = 3});
        // The second output to cross a boundary: bit 7 of byte 31, then bits 0 and 1 of byte 32.
        field(NAMED(u3OutxChaudFroidVoie2), Bits{.byte = 31, .bit = 7, .width = 3});
        field(NAMED(u3OutxFonction7), Bits{.byte = 32, .bit = 2, .width = 3});
        field(NAMED(u3OutxFonction8), Bits{.byte = 32, .bit = 5, .width = 3});
        // This output and the next have four bits in spite of the u3 in their names, so they can
        // hold 0 to 15 and share byte 33 evenly.
        field(NAMED(u3OutxFonction9), Bits{.byte = 33, .bit = 0, .width = 4});
        field(NAMED(u3OutxFonction10), Bits{.byte = 33, .bit = 4, .width = 4});
        // Starts at bit 1; bit 0 of this byte has no member.
        field(NAMED(bConfigCascade120R), Flag(34, 1));
        field(NAMED(bConfigThermostats120R), Flag(34, 2));
    }
};

// A zone or, when encoded and decoded with `true`, a water group. The damper and the circulator share
// their bytes but not their members, so that a change of emitter does not reinterpret the bits.
struct S_PARAM_ZX : Record<S_PARAM_ZX, 32, bool> {
    // These members are common to zones and groups and keep the same positions for both.
    int NumVoieMZ{}, NumCarteMZ{}, TypeEmmetteur{};
    // Stored in steps of 5 when it is a volume: 12 means 60, and the largest value, 127, means
    // 635. As a share of the power it is not scaled.
    int u7VolumePiece{};  // volume / 5, or share of the power in %
    int bModeChaud{}, bModeFroid{}, RattachementCassette{};
    // The value 5 means 12 degrees; four bits give a range of 7 to 22.
    int u4ConsigneTeauFroid{};  // degrees above 7
    int i8HysteresisMoins{}, i8HysteresisPlus{};
    WaterLawPoints u8LoiDeau{};
    ByteText<10> u8NomZone{};

    // Zones only
    int TypeThermostat{}, NumSonde{};
    int AdresseSonde{};  // the Modbus probe's model
    int bVerrouillageConsigne{};

    // Groups only
    int bFanForce{}, bGroupeActif{};
    int u7VitesseMaxFan{};  // %

    // Ducted zones
    int u4GestionRegistre{};  // tens of %
    int bRegistreForce{}, bCommandeRegistre{};
    int i8PertesDeCharges{};   // %
    int CorrectionDebitAir{};  // %
    int bReglageDebitAir{};

    // Other zones, and groups
    int GestionCirculateur{};  // 0 default, 1 to 7 for 40 to 100 %
    int bCirculateurForce{}, u2TypeCirculateur{}, bCommandeEmetteur{};

    static constexpr auto csvPrefix = "ZX";
    // The caller must pass the same value of group for encoding and decoding. Otherwise bytes 0
    // and 1 are taken for other settings: NumSonde 1 in a zone sets the very bit that a group uses
    // for bFanForce.
    static void layout(auto& self, auto&& field, bool group) {
        field(NAMED(NumVoieMZ), Bits{.byte = 5, .bit = 0, .width = 3});
        field(NAMED(NumCarteMZ), Bits{.byte = 5, .bit = 3, .width = 3});
        // Visited early on purpose: the choice between damper and circulator below reads this
        // member, and a decoding visitor has to fill it first. It spans bits 6 and 7 of byte 5 and
        // bit 0 of byte 6.
        field(NAMED(TypeEmmetteur), Bits{.byte = 5, .bit = 6, .width = 3});
        // Starts at bit 1, since bit 0 belongs to the emitter type.
        field(NAMED(u7VolumePiece), Bits{.byte = 6, .bit = 1, .width = 7});
        field(NAMED(bModeChaud), Flag(7, 0));
        field(NAMED(bModeFroid), Flag(7, 1));
        field(NAMED(RattachementCassette), Bits{.byte = 7, .bit = 2, .width = 2});
        field(NAMED(u4ConsigneTeauFroid), Bits{.byte = 7, .bit = 4, .width = 4});
        field(NAMED(i8HysteresisMoins), I8(8));
        field(NAMED(i8HysteresisPlus), I8(9));
        // Six bytes, 10 to 15, point 0 first; the name follows at 16 and ends at 25.
        field(NAMED(u8LoiDeau), U8(10));
        field(NAMED(u8NomZone), U8(16));
        // The condition goes through the visitor, which has the last word on whether the block is
        // visited. A plain if on group would take that choice away from it.
        if (field.when(!group)) {
            field(NAMED(TypeThermostat), Bits{.byte = 0, .bit = 0, .width = 2});
            field(NAMED(NumSonde), Bits{.byte = 0, .bit = 2, .width = 3});
            field(NAMED(AdresseSonde), Bits{.byte = 0, .bit = 5, .width = 3});
            field(NAMED(bVerrouillageConsigne), Flag(1, 0));
        }
        // Uses the same two bytes as the zone block above, so for one record only one of the two
        // sets has a meaning.
        if (field.when(group)) {
            field(NAMED(bFanForce), Flag(0, 2));
            field(NAMED(bGroupeActif), Flag(0, 7));
            field(NAMED(u7VitesseMaxFan), Bits{.byte = 1, .bit = 0, .width = 7});
        }
        // A group counts as having no damper whatever its emitter type, so a ducted group still
        // uses the circulator members.
        const bool hasDamper = !group && self.TypeEmmetteur == EmitterType::Ducted;
        if (field.when(hasDamper)) {
            field(NAMED(u4GestionRegistre), Bits{.byte = 2, .bit = 0, .width = 4});
            field(NAMED(bRegistreForce), Flag(2, 4));
            field(NAMED(bCommandeRegistre), Flag(2, 5));
            // Byte 3 has a member only with a damper, and so does byte 4.
            field(NAMED(i8PertesDeCharges), I8(3));
            field(NAMED(CorrectionDebitAir), Bits{.byte = 4, .bit = 0, .width = 7});
            field(NAMED(bReglageDebitAir), Flag(4, 7));
        }
        // The exact opposite of the damper condition, so that byte 2 has one reading for each
        // record. If the two could hold together, both sets would claim the same bits.
        if (field.when(!hasDamper)) {
            field(NAMED(GestionCirculateur), Bits{.byte = 2, .bit = 0, .width = 4});
            field(NAMED(bCirculateurForce), Flag(2, 4));
            // Two bits wide, between the forcing flag and bCommandeEmetteur; these four members
            // fill byte 2.
            field(NAMED(u2TypeCirculateur), Bits{.byte = 2, .bit = 5, .width = 2});
            field(NAMED(bCommandeEmetteur), Flag(2, 7));
        }
    }
};

struct S_PARAM_REG_EXT : Record<S_PARAM_REG_EXT, 8> {
    int bModeFroid{}, bModeChaud{};
    // Four bits in spite of the u8 in its name, so 0 to 15, or 7 to 22 degrees.
    int u8ConsigneEauFroid{};  // degrees above 7
    WaterLawPoints u8LoiDeau{};

    static constexpr auto csvPrefix = "REG EXT";
    static void layout(auto& self, auto&& field) {
        // Cooling is bit 0 and heating bit 1, the reverse of S_PARAM_ZX. Copying the byte from one
        // record to the other would swap the two modes.
        field(NAMED(bModeFroid), Flag(0, 0));
        field(NAMED(bModeChaud), Flag(0, 1));
        field(NAMED(u8ConsigneEauFroid), Bits{.byte = 1, .bit = 0, .width = 4});
        // The six points take bytes 2 to 7 and end the record.
        field(NAMED(u8LoiDeau), U8(2));
    }
};

struct S_PARAM_ECS : Record<S_PARAM_ECS, 12> {
    int Heure_Legionel{}, Jour_Legionel{};
    int Time_ECS_Thermo{};      // minutes
    int Time_Bascul_V3V_ECS{};  // seconds
    int bAntiLegionnel{};
    int bModeGestionHysteresis{};  // 0: demand forced at the start of a cycle
    int u2TypeEchangeur{}, bTypeAppointECS{}, bSolaire{}, bLogiqueSolaire{}, bCouplageEJP{};
    int u2PW_Echangeur{};
    // The value 15 is 1500 W; six bits allow up to 6300 W in steps of 100.
    int u6PW_Brin{};                 // hundreds of watts
    int u4DeltaLoiDeauSimultanee{};  // whole degrees
    int bGestionSimultanee{}, u3MiniOuvertureVanne{}, i8HysteresisECSMoins{}, i8HysteresisECSPlus{};

    static constexpr auto csvPrefix = "ECS";
    static void layout(auto& self, auto&& field) {
        // Hour and day share a byte: 67 is 2 * 32 + 3, so hour 3 and day code 2. Five bits could
        // hold an hour up to 31, so the field does not limit it to 23.
        field(NAMED(Heure_Legionel), Bits{.byte = 0, .bit = 0, .width = 5});
        field(NAMED(Jour_Legionel), Bits{.byte = 0, .bit = 5, .width = 3});
        field(NAMED(Time_ECS_Thermo), U8(1));
        field(NAMED(Time_Bascul_V3V_ECS), U8(2));
        field(NAMED(bAntiLegionnel), Flag(3, 0));
        field(NAMED(bModeGestionHysteresis), Flag(3, 1));
        field(NAMED(u2TypeEchangeur), Bits{.byte = 3, .bit = 2, .width = 2});
        field(NAMED(bTypeAppointECS), Flag(3, 4));
        field(NAMED(bSolaire), Flag(3, 5));
        field(NAMED(bLogiqueSolaire), Flag(3, 6));
        field(NAMED(bCouplageEJP), Flag(3, 7));
        field(NAMED(u2PW_Echangeur), Bits{.byte = 4, .bit = 0, .width = 2});
        // Sits above the two bits of u2PW_Echangeur, so the raw byte holds four times this value
        // plus that code.
        field(NAMED(u6PW_Brin), Bits{.byte = 4, .bit = 2, .width = 6});
        field(NAMED(u4DeltaLoiDeauSimultanee), Bits{.byte = 5, .bit = 0, .width = 4});
        field(NAMED(bGestionSimultanee), Flag(5, 4));
        field(NAMED(u3MiniOuvertureVanne), Bits{.byte = 5, .bit = 5, .width = 3});
        // The last two members take bytes 6 and 7; bytes 8 to 11 have none.
        field(NAMED(i8HysteresisECSMoins), I8(6));
        field(NAMED(i8HysteresisECSPlus), I8(7));
    }
};

struct S_PARAM_PISCINE : Record<S_PARAM_PISCINE, 8> {
    int Time_Bascul_V3V_PISCINE{};  // seconds
    int Type_Gestion_V3V{}, bConfort{}, PrioritePiscine{}, numCarteMZ{}, u2MiniOuvertureVanne{};
    // A signed word in tenths, unlike the water law points in whole degrees: 280 is 28 degrees.
    int i16ConsigneDepartEauPiscine{};  // tenths
    int i8HysteresisEauMoins{}, i8HysteresisEauPlus{};
    // Whole degrees from 0 to 15, not tenths like the set-point above.
    int u4DeltaLoiDeauSimultanee{};  // whole degrees
    int bGestionSimultanee{}, u3MiniOuvertureVanne{};

    static constexpr auto csvPrefix = "PISCINE";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Time_Bascul_V3V_PISCINE), U8(0));
        field(NAMED(Type_Gestion_V3V), Flag(1, 0));
        field(NAMED(bConfort), Flag(1, 1));
        field(NAMED(PrioritePiscine), Bits{.byte = 1, .bit = 2, .width = 2});
        field(NAMED(numCarteMZ), Bits{.byte = 1, .bit = 4, .width = 2});
        // A separate setting from u3MiniOuvertureVanne: it has two bits in byte 1, the other three
        // bits in byte 6.
        field(NAMED(u2MiniOuvertureVanne), Bits{.byte = 1, .bit = 6, .width = 2});
        field(NAMED(i16ConsigneDepartEauPiscine), I16(2));
        field(NAMED(i8HysteresisEauMoins), I8(4));
        field(NAMED(i8HysteresisEauPlus), I8(5));
        field(NAMED(u4DeltaLoiDeauSimultanee), Bits{.byte = 6, .bit = 0, .width = 4});
        field(NAMED(bGestionSimultanee), Flag(6, 4));
        field(NAMED(u3MiniOuvertureVanne), Bits{.byte = 6, .bit = 5, .width = 3});
    }
};

struct S_PARAM_FRIGO : Record<S_PARAM_FRIGO, 4> {
    int Type_Degivrage{}, Type_Liaison{}, Reduc_PW{}, bModeBoostDemarrage{};

    static constexpr auto csvPrefix = "FRIGO";
    static void layout(auto& self, auto&& field) {
        field(NAMED(Type_Degivrage), Flag(0, 0));
        field(NAMED(Type_Liaison), Flag(0, 1));
        // Three bits, 0 to 7, between two flags on one side and one on the other. The rest of the
        // 4 bytes has no member.
        field(NAMED(Reduc_PW), Bits{.byte = 0, .bit = 2, .width = 3});
        field(NAMED(bModeBoostDemarrage), Flag(0, 5));
    }
};

struct S_PARAM_UTILISATEUR : Record<S_PARAM_UTILISATEUR, 4> {
    int Langue{};

    static constexpr auto csvPrefix = "UTILISATEUR";
    static void layout(auto& self, auto&& field) {
        // Room for eight language codes, 0 to 7.
        field(NAMED(Langue), Bits{.byte = 0, .bit = 0, .width = 3});
    }
};

// Only copied to the configuration image.
struct S_PARAM_CONTACT : Record<S_PARAM_CONTACT, 92> {
    static constexpr auto csvPrefix = "CONTACT";
    // No positions are stated, so a visitor sees none of the 92 bytes.
    static void layout(auto&, auto&&) {}
};

}  // namespace kelvio
