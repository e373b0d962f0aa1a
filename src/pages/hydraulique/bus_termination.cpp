/*
 * Shows and changes the flags for the terminating resistors, and the Modbus settings. The row, the
 * yes/no page and the Modbus page work on the same flags in sParam_PAC_III, with resistorOf
 * choosing the field for a bus. The pages start from the stored state, write it back once the user
 * confirms, and tell their opener through the report callback.
 */
#include "pages/hydraulique/bus_termination.h"

#include "pages/installation/selectors.h"
#include "pages/kit/kit.h"
#include "rules/model_names.h"
#include "services/services.h"

namespace kelvio {
namespace {

constexpr int firstModbusAddress = 1, lastModbusAddress = 63;

// Returning a pointer to member lets reading and writing share one choice of field, so they cannot
// drift apart.
int S_PARAM_PAC::*resistorOf(Bus bus) {
    return bus == Bus::Cascade ? &S_PARAM_PAC::bConfigCascade120R : &S_PARAM_PAC::bConfigThermostats120R;
}

}  // namespace

bool isTerminated(const PacValues& store, Bus bus) {
    // Only the value 1 counts as terminated. The pages store a bool, which becomes 0 or 1 and so
    // reads back correctly.
    return store.sParam_PAC_III.*resistorOf(bus) == 1;
}

Control* terminationRow(Screen& page, Bus bus, bool& terminated, StateTexts texts) {
    // The callback writes through the caller's reference, so the bool must live as long as the row
    // and the page it opens; in practice it is a member of the calling page.
    const auto report = [&terminated](bool state) { terminated = state; };
    return detailRow("RESISTANCE_TERMINAISON"_key, live(terminated),
                     page.opens<ResistanceTerminaisonPage>(report, bus), std::move(texts));
}

ResistanceTerminaisonPage::ResistanceTerminaisonPage(const Context& context, Report<bool> report, Bus bus)
    : YesNoPage(context,
                {"RESISTANCE_TERMINAISON"_key,
                 bus == Bus::Cascade ? "RESISTANCE_TERMINAISON_CASCADE_CONFIG_TEXT"_key
                                     : "RESISTANCE_TERMINAISON_CONFIG_TEXT"_key,
                 "RESISTANCE_TERMINAISON_OUI_NON"_key},
                isTerminated(context.services.store, bus)) {
    onAnswer([this, bus, report = std::move(report)](bool terminated) {
        store().sParam_PAC_III.*resistorOf(bus) = terminated;
        announceAndSend<SC_INSTALL_PARAM>();
        report(terminated);
    });
}

// The address is raised to at least 1, so a stored 0 opens as 1 and is saved as 1 on validation.
ResistanceTerminaisonModbusPage::ResistanceTerminaisonModbusPage(const Context& context, Report<bool> report)
    : Page(context, "CONFIGURATION_MODBUS"_key),
      resistanceActive_(isTerminated(store(), Bus::Thermostats)),
      adresseModbus_(std::max(store().sParamModbus.adresse, firstModbusAddress)),
      vitesseModbus_(store().sParamModbus.speed) {
    std::vector<Text> speeds;
    // Labels follow the order of modbusRates, so reordering that table also reorders the list. The
    // suffix stands for 8 data bits, 1 stop bit and no parity.
    for (const char* rate : modbusRates) speeds.push_back(Text(rate) + " 8,1,n");
    setContent(
        columns({list("CHOIX_VITESSE_TRANSMISSION"_key, vitesseModbus_, itemsInOrder(speeds)),
                 number("CHOIX_ADRESSE_MODBUS"_key, adresseModbus_,
                        {.min = firstModbusAddress, .max = lastModbusAddress, .display = Display::Int})},
                {yesNo("RESISTANCE_TERMINAISON_OUI_NON"_key, resistanceActive_, NoFirst)}));

    onValidate([this, report = std::move(report)] {
        // This is the field resistorOf gives for Bus::Thermostats, the bus whose state the
        // constructor read; the two must stay the same.
        store().sParam_PAC_III.bConfigThermostats120R = resistanceActive_;
        store().sParamModbus.adresse = adresseModbus_;
        store().sParamModbus.speed = vitesseModbus_;
        announceAndSend<SC_INSTALL_PARAM>();
        report(resistanceActive_);
        send<SC_INSTALL_MODBUS>();
        close();
    });
}

}  // namespace kelvio
