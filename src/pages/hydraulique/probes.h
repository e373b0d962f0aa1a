#pragma once

#include "paccom/records/parameters.h"
#include "paccom/records/status.h"
#include "pages/kit/page.h"
#include "services/outstanding_writes.h"

// The room probe of a zone. Probe numbers are held from 0 and shown from 1.
namespace kelvio {

class ProbePage : public Page {
protected:
    ProbePage(const Context& context, Key title, int numZone);

    S_PARAM_ZX& zone() const;

    Control* hysteresisButton();
    Control* lockToggle();
    // While the bus is terminated it shows the probe's number.
    Control* termination();

    const int numZone_;
    int numSonde_;
    bool verrouillageConsigne_;

private:
    bool resistanceTerminaison_;
    AnswerWatch parameters_;  // the resistor's record
};

// Pairs a radio probe. Each choice goes out at once and is reported; its outcome shows in the cyclic frames.
class SondeRFPage final : public ProbePage {
public:
    SondeRFPage(const Context& context, int numZone, Report<bool> onAssociation);

private:
    const S_STATUT_RF_III& status() const;
    Control* reception();

    bool sondeAssociee_;
};

// Validating sends the zone.
class NumeroSondeRFPage final : public Page {
public:
    NumeroSondeRFPage(const Context& context, int numZone, int numSonde, Report<int> report);

private:
    int numSonde_;
};

class SondeModbusPage final : public ProbePage {
public:
    SondeModbusPage(const Context& context, int numZone);

private:
    int modeleSonde_;
};

}  // namespace kelvio
