/*
 * Builds the rows on the primary water circuit, the cascade, the backup heating and the electrical
 * power. primaryLines calls one builder for each of these sections and joins the results in that
 * order; each section ends with a separator that sets it apart from the next. The settings decide
 * which readings make sense, and a row that doesn't apply keeps its place with a placeholder or a
 * separator, so the number of rows doesn't change with the configuration.
 */
#include "paccom/pac_values.h"
#include "rules/diagnostics/wording.h"

namespace kelvio::diagnostics {
namespace {

// The code is the position in the list, so the order of the names must not change. An unlisted
// code is given an empty fallback.
QString regulationName(int type) {
    return named(type,
                 {"Directe  ", "Bouteille Casse-pression 2 Zones Intégrées", "Ballon tampon 2 Zones",
                  "Ballon tampon Multizones", "Externe Ballon", "Esclave"},
                 "");
}

QString demandName(int demand) {
    return named(demand, {"Arret", "Chaud", "Froid", "Piscine", "ECS", "Arret Urgence", "Pump down",
                          "Test CPS", "Circulateur", "Chaud / Froid", "ECS / Froid", "Piscine / Froid"});
}

QString demandAndWater(const PacValues& store) {
    const auto& demand = store.cyclRegT1.sDemandeFrigo;
    // At Modbus address 0 a stopped demand gets this fixed text, and the stored set point isn't
    // shown. At any other address a stop is still followed by the set point.
    if (store.sParamModbus.adresse == 0 && demand.Demande == Demand::Stop) return "Arret 0°C";

    const QString water = degrees(store.cyclRegT1.sStatutPrimaire.i16ConsigneTeauPrimaire);
    // With simultaneous heating and cooling there are two set points, so the text carries the hot
    // one after "C:" and the cold one after "F:".
    if (!store.sParam_PAC_III.bChaudFroidSimultane) return demandName(demand.Demande) + " " + water;
    return demandName(demand.Demande) + " C: " + water +
           " / F: " + degrees(demand.sSupplement.i16ConsigneTeauFroid);
}

Lines waterCircuitLines(const PacValues& store) {
    const auto& settings = store.sParam_PAC_III;
    const auto& water = store.cyclRegT1.sStatutPrimaire;
    const int coldTank = store.cyclRegT1.sDemandeFrigo.sSupplement.i16BallonTamponFroid;
    // A relay can only switch the circulator, so its set point is shown as On or Off, any non-zero
    // value being On, and its management as "Relais". Other types show a percentage and the name
    // of the management mode.
    const bool relay = settings.TypeCirculateur == CirculatorType::Relay;
    // Every regulation type except Direct counts as having a tank. This decides both whether the
    // tank temperature is shown and which probe the hysteresis row names.
    const bool tank = settings.TypeRegul != RegulationType::Direct;
    return {
        {"Marche Arret General", store.sMode_PAC_III.bEtatPAC ? "ON"_key : "OFF"_key},
        {"T° Extérieure", degrees(store.cyclFrigo.sCycFriCommun.i16Text)},
        {"Consigne T° Départ Eau Primaire", degrees(water.i16ConsigneTeauPrimaire)},
        {"T° d'eau primaire aller", degrees(water.i16TeauDepart)},
        {"T° d'eau primaire retour", degrees(water.i16TeauRetour)},
        {"Débit Primaire", flowRate(water.u16DebitPrimaire)},
        {"Pression d'eau primaire", tenths(water.u16In_Pression_Eau) + " bars"},
        {"Type de régulation", regulationName(settings.TypeRegul)},
        {"Circulateur Primaire : Forcé/Gestion",
         both(ouiNon(settings.bCirculateurPrimaireForce),
              relay ? "Relais" : circulatorManagement(settings.eGestionCirculateurPrimaire))},
        {"Consigne Circulateur Primaire",
         relay ? onOff(water.u8ConsigneCirculateur) : percent(water.u8ConsigneCirculateur)},
        {"Demande PAC et Temperature d'eau", demandAndWater(store)},
        settings.bChaudFroidSimultane ? Line{"Température ballon eau froide", degrees(coldTank)}
                                      : separator(),
        {"T° d'Eau Ballon Tampon", onlyIf(tank, degrees(water.i16TeauBallonTampon))},
        {tank ? "Hystérésis Sonde Eau Ballon Tampon" : "Hystérésis Sonde Eau Départ Primaire",
         hysteresis(settings.i8HysteresisEauMoins, settings.i8HysteresisEauPlus) + "°C"},
        separator(),
    };
}

Lines cascadeLines(const PacValues& store) {
    const auto& settings = store.sParam_PAC_III;
    const auto& master = store.cyclRegT1.sStatutRegulEsclave.sMaitre;
    // Cascade values are shown only for a unit that leads: cascade enabled, at least one slave,
    // and a regulation type from BufferTwoZones to ExternalBuffer. The range test relies on the
    // numeric order of those types.
    const bool leads = settings.TypeRegul >= RegulationType::BufferTwoZones &&
                       settings.TypeRegul <= RegulationType::ExternalBuffer && settings.bGestionCascade &&
                       settings.numEsclave > 0;
    // A cascade is never asked to heat and cool at once.
    const QString demand =
        master.u8OperatingDemande <= Demand::Circulator ? demandName(master.u8OperatingDemande) : unknownCode;
    // Presence and total are printed as eight binary digits, so 5 reads 00000101, while the
    // running and available counts are plain decimals. Those pairs fall back to "NA/NA", one mark
    // for each half.
    return {
        {"Cascade : Demande et Température",
         onlyIf(leads, demand + " " + degrees(store.cyclRegT1.sStatutPrimaire.i16ConsigneTeauPrimaire))},
        {"Cascade : Nombre de PAC : Presence / Total",
         leads ? both(bytetoBin(master.u8PacPresente), bytetoBin(master.u8NbPacCascadeTotale)) : "NA/NA"},
        {"Cascade : Nb Pac : ON / Dispo",
         leads ? both(decimal(master.u8PacEnMarche), decimal(master.u8NbPacCascadeDispo)) : "NA/NA"},
        separator(),
    };
}

QString backupPermission(int type, bool allowed) {
    // With no backup configured the permission means nothing, so the name stands alone.
    if (type == BackupType::None) return backupName(type);
    // The gap is two spaces, except for a refused backup that isn't electric, which gets one.
    return ouiNon(allowed) + (allowed || type == BackupType::Electric ? "  " : " ") + backupName(type);
}

Lines backupLines(const PacValues& store) {
    const auto& settings = store.sParam_PAC_III;
    const auto& status = store.cyclRegT1.sStatutPac;
    const int type = store.sOption_PAC_III.TypeAppoint;
    const bool boiler = type == BackupType::BoilerTakeover || type == BackupType::BoilerSupplement;
    // The relay counts only when a boiler is configured; for other backup types its state is
    // ignored.
    const bool boilerOn = boiler && status.sFonctionOutTor.bRelevePAC;
    // Electric backup shows its stage, from 0 to 100 % in thirds. Any other type shows 100 % when
    // the boiler relay is on and 0 % otherwise, which also covers having no backup. The last row
    // takes its running state from that same relay for a boiler, and from the demand flag for the
    // rest.
    return {
        {"Autorisation & Config. Appoint Chauffage",
         backupPermission(type, store.sMode_PAC_III.bAppointUser)},
        {"Consigne PW Appoint Chauffage", type == BackupType::Electric
                                              ? backupStage(status.sOutTorReg.PW_Relec)
                                              : percent(boilerOn ? 100 : 0)},
        {"Température extérieure d'équilibre", decimal(settings.i8TextRefAppoint) + "°C"},
        {"Hystérésis Sonde extérieure",
         hysteresis(settings.i8HysteresisTextMoins, settings.i8HysteresisTextPlus) + "°C"},
        {"Max Power / Appoint en cours",
         both(ouiNon(store.cyclFrigo.sCycFriCommun.sStatut.bMaxPW),
              ouiNon(boiler ? boilerOn : store.cyclRegT1.sDemandeFrigo.Appoint_Encours))},
        separator(),
    };
}

// Both powers are stored in units of ten watts: 250 is shown as 2500 W. The product is computed as
// an int, so it can exceed the 16-bit range.
Lines powerLines(const S_STATUT_PAC& status) {
    return {
        {"PW Produite Instantanée", decimal(status.u16PWinstantaneeProduite * 10) + " W"},
        {"PW Consommée Instantanée", decimal(status.u16PWinstantaneeConsommee * 10) + " W"},
        {"Temps Mise sous tension PAC", decimal(status.u16TpsMiseSousTension) + " h"},
        separator(),
    };
}

}  // namespace

Lines primaryLines(const PacValues& store) {
    return joined({waterCircuitLines(store), cascadeLines(store), backupLines(store),
                   powerLines(store.cyclRegT1.sStatutPac)});
}

}  // namespace kelvio::diagnostics
