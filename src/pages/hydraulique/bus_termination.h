#pragma once

#include "pages/kit/yes_no_page.h"

// The resistors that end the heat pump's two buses. Both pages send at once, and report the resistor's state.
namespace kelvio {

enum class Bus { Cascade, Thermostats };

bool isTerminated(const PacValues& store, Bus bus);

// Shows a page's copy of the state, and opens the page that changes it.
Control* terminationRow(Screen& page, Bus bus, bool& terminated, StateTexts texts = {});

class ResistanceTerminaisonPage final : public YesNoPage {
public:
    ResistanceTerminaisonPage(const Context& context, Report<bool> report, Bus bus);
};

// The speed and the address of the Modbus link, with the resistor of the room probes' bus.
class ResistanceTerminaisonModbusPage final : public Page {
public:
    ResistanceTerminaisonModbusPage(const Context& context, Report<bool> report);

private:
    bool resistanceActive_;
    int adresseModbus_;
    int vitesseModbus_;
};

}  // namespace kelvio
