/*
 * Builds the pages that set up a zone's room probe, by radio or by Modbus, on a shared base that
 * supplies the hysteresis, setpoint lock and bus resistor rows. Choices sit in page fields bound
 * to the controls and reach the zone's working entry on validation, which announces the change
 * without sending the zone. Two things go out earlier: the radio pairing command, and a radio
 * probe's number, which its own page commits, sends and reports back to the page that opened it.
 */
#include "pages/hydraulique/probes.h"

#include "pages/hydraulique/bus_termination.h"
#include "pages/hydraulique/parts.h"
#include "pages/kit/kit.h"
#include "rules/installation.h"
#include "services/services.h"

namespace kelvio {
namespace {

constexpr int probeCount = 8;
// Addresses are spaced by ten for each model while probe numbers stop at 8, so two models cannot
// share an address.
constexpr int addressesPerModel = 10;

Control* statusLine(const Text& text, const LabelStyle& style = {}) {
    return label(text, style)->withHeight(&PacThemeSize::boolSelectLowerHeight);
}

}  // namespace

// zone() looks up the entry through numZone_, so numZone_ must stay declared ahead of the fields
// that are initialised from zone().
ProbePage::ProbePage(const Context& context, Key title, int numZone)
    : Page(context, title + Text(decimal(numZone + 1))),
      numZone_(numZone),
      numSonde_(zone().NumSonde),
      verrouillageConsigne_(zone().bVerrouillageConsigne == 1),
      resistanceTerminaison_(isTerminated(store(), Bus::Thermostats)),
      parameters_(services().writes, store().sParam_PAC_III) {
    onUpdate([this] {
        // The toggle keeps the installer's choice until the write of its record is answered, then
        // takes what the store holds.
        if (parameters_.answered()) resistanceTerminaison_ = isTerminated(store(), Bus::Thermostats);
    });
}

S_PARAM_ZX& ProbePage::zone() const {
    return workingEntry(store(), numZone_);
}

Control* ProbePage::hysteresisButton() {
    return button(probeHysteresisTitle(context(), numZone_), opensProbeHysteresis(*this, numZone_));
}

Control* ProbePage::lockToggle() {
    return toggle("VERROUILLAGE_CONSIGNE"_key, verrouillageConsigne_);
}

Control* ProbePage::termination() {
    return terminationRow(*this, Bus::Thermostats, resistanceTerminaison_,
                          {.on = [this] { return decimal(numSonde_ + 1); }});
}

SondeRFPage::SondeRFPage(const Context& context, int numZone, Report<bool> onAssociation)
    : ProbePage(context, "SONDE_RADIO_ZONE"_key, numZone), sondeAssociee_(status().bSondeAssociee == 1) {
    const auto pair = [this, onAssociation = std::move(onAssociation)] {
        // sondeAssociee_ must already hold the new choice here, since it selects the command.
        // Commands count zones from 1: numZone_ 0 goes out as 1.
        sondeAssociee_ ? send<SC_INSTALL_TH_ASSO_Z>(numZone_ + 1) : send<SC_INSTALL_TH_DISSO_Z>(numZone_ + 1);
        onAssociation(sondeAssociee_);
    };
    // The outcome is read from the status, not from sondeAssociee_, which holds what was asked
    // for.
    const auto paired = [this] { return status().bSondeAssociee == 1; };
    const auto progress = [this, paired]() -> Text {
        if (paired()) return {};
        return status().bAssociationEnCours == 1 ? "ASSOCIATION_EN_COURS"_key : "AUCUNE_SONDE_ASSOCIE"_key;
    };
    // The callback keeps numSonde_ in step with the number that the other page has stored, so the
    // button and the resistor row show it.
    const auto openNumber = [this] {
        open<NumeroSondeRFPage>(numZone_, numSonde_, [this](int chosen) { numSonde_ = chosen; });
    };

    setContent(
        columns({yesNo("ASSOCIER_DISSOCIER_SONDE"_key, {sondeAssociee_, pair}, YesFirst,
                       {.yes = "ASSOCIER"_key, .no = "DISSOCIER"_key}),
                 statusLine(progress),
                 button("NUMERO_SONDE"_key + Text([this] { return decimal(numSonde_ + 1); }), openNumber),
                 hysteresisButton()},
                {keepingPlace(paired, reception()), keepingPlace(paired, statusLine("QUALITE_SIGNAL"_key)),
                 lockToggle(), termination()}));

    onValidate([this] {
        // Just the lock is written: NumeroSondeRFPage has already stored the number.
        zone().bVerrouillageConsigne = verrouillageConsigne_;
        announce();
        close();
    });
}

const S_STATUT_RF_III& SondeRFPage::status() const {
    return store().sStatut_RF_III.at(numZone_);
}

Control* SondeRFPage::reception() {
    auto* bars =
        new Drawing<QString>([this] { return receptionPicture(status().i8Rssi); },
                             [](Canvas& canvas, const QString& name) {
                                 canvas.panel(canvas.box, colors::panel, colors::frame, frameWidth);
                                 canvas.picture(inset(canvas.box, 2 * frameWidth, 2 * frameWidth), name);
                             });
    return bars->withHeight(&PacThemeSize::listSelectHeight);
}

NumeroSondeRFPage::NumeroSondeRFPage(const Context& context, int numZone, int numSonde, Report<int> report)
    : Page(context, "REATTRIBUTION_NUMERO_SONDE"_key), numSonde_(numSonde) {
    setContent(columns({list("NUMERO_DE_SONDE"_key, numSonde_, ordinalItems(probeCount)),
                        warningLine("REATTRIBUTION_SONDES"_key, Qt::AlignLeft, 3)
                            ->withHeight(&PacThemeSize::listSelectHeight)},
                       {}));

    onValidate([this, numZone, report = std::move(report)] {
        workingEntry(store(), numZone).NumSonde = numSonde_;
        // The number is committed, and the opener told, before the zone command goes out.
        commitEntry(store(), numZone);
        report(numSonde_);
        announceAndSend<SC_PARAM_Z>(numZone + 1);
        close();
    });
}

SondeModbusPage::SondeModbusPage(const Context& context, int numZone)
    : ProbePage(context, "SONDE_MODBUS_ZONE"_key, numZone), modeleSonde_(zone().AdresseSonde) {
    // With model 0 and numSonde_ 4 this gives 0 * 10 + 4 + 1 = 5.
    const Text address = [this] { return decimal(modeleSonde_ * addressesPerModel + numSonde_ + 1); };
    // The number control works in doubles from 1 to 8: a shown 8 is rounded and stored as 7, and a
    // stored 0 shows as 1.
    const Binding<double> shownNumber{[this] { return numSonde_ + 1; },
                                      [this](double shown) { numSonde_ = qRound(shown) - 1; }};

    setContent(columns(
        {list("MODELE_SONDE_MODBUS"_key, modeleSonde_, {{0, "TH MODBUS 1"}}), emptyRow(), hysteresisButton(),
         statusLine("ADRESS_MODBUS_PROGRAM"_key + address,
                    {.bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter})},
        {number("NUMERO_DE_SONDE_MODBUS"_key, shownNumber,
                {.min = 1, .max = probeCount, .display = Display::Int}),
         lockToggle(), termination()}));

    onValidate([this] {
        zone().NumSonde = numSonde_;
        zone().AdresseSonde = modeleSonde_;
        zone().bVerrouillageConsigne = verrouillageConsigne_;
        announce();
        close();
    });
}

}  // namespace kelvio
