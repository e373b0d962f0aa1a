#pragma once

#include "paccom/codes.h"
#include "paccom/records/ground_source.h"
#include "paccom/records/kiro.h"
#include "paccom/records/solvara.h"
#include "paccom/records/torix.h"

namespace kelvio {

struct S_CYC_FRI_COMMUN_STATUT : Record<S_CYC_FRI_COMMUN_STATUT, unverified::commun::statutLength> {
    int bMaxPW{}, bFinThermoDynamique{};

    static constexpr auto csvPrefix = "S_CYC_FRI_COMMUN_STATUT";
    static void layout(auto& self, auto&& field) {
        field(NAMED(bMaxPW), Flag(0, 0));
        field(NAMED(bFinThermoDynamique), Flag(0, 1));
    }
};

// What every family reports.
struct S_CYC_FRI_COMMUN : Record<S_CYC_FRI_COMMUN, 24> {
    FaultWords au16Liste_Erreur_En_Cours{};
    int i16Text{};  // outdoor temperature, tenths
    int u16NbDegivrage{};
    S_CYC_FRI_COMMUN_STATUT sStatut{};
    int u8ModeleFrigo{};

    static constexpr auto csvPrefix = "S_CYC_FRI_COMMUN";
    static void layout(auto& self, auto&& field) {
        field(NAMED(au16Liste_Erreur_En_Cours), U16(0));
        field(NAMED(i16Text), unverified::commun::outdoorTemperature);
        field(NAMED(u16NbDegivrage), unverified::commun::defrosts);
        field(NAMED(sStatut), unverified::commun::statut);
        field(NAMED(u8ModeleFrigo), unverified::commun::model);
    }
};

// The model code picks the one part that is on the wire; the others keep their values.
// Nothing is decoded for model 20.
struct S_CYCL_REG_FRI_PAC : Record<S_CYCL_REG_FRI_PAC, 124, int> {
    S_CYCL_REG_FRI_PAC_TORIX sRegFriPacTorix{};  // model 16, and any unknown code
    S_CYCL_REG_FRI_PAC_KIRO sRegFriPacKiro{};    // models 17 and 18
    S_CYCL_REG_FRI_PAC_GEO sRegFriPacGeo{};
    S_CYCL_REG_FRI_PAC_SOLVARA sRegFriPacSolvara{};

    static constexpr auto csvPrefix = "CYC REG FRI PAC";
    static void layout(auto& self, auto&& field, int model) {
        if (field.when(model < Model::Telnor || model > Model::Solvara)) field(NAMED(sRegFriPacTorix), At{0});
        if (field.when(model == Model::Telnor || model == Model::Vesko)) field(NAMED(sRegFriPacKiro), At{0});
        if (field.when(model == Model::GroundSource)) field(NAMED(sRegFriPacGeo), At{0});
        if (field.when(model == Model::Solvara)) field(NAMED(sRegFriPacSolvara), At{0});
    }
};

// Encoded and decoded for a model code.
struct S_CYCL_REG_FRI : Record<S_CYCL_REG_FRI, 148, int> {
    S_CYC_FRI_COMMUN sCycFriCommun{};
    S_CYCL_REG_FRI_PAC sCyclRegFriPac{};

    static constexpr auto csvPrefix = "CYC REG FRI";
    static void layout(auto& self, auto&& field, int model) {
        field.label("REG FRI COMMUN");
        field(NAMED(sCycFriCommun), At{0});
        field.label("REG FRI PAC");
        field(NAMED(sCyclRegFriPac), At{24}, model);
    }
};

}  // namespace kelvio
