#pragma once

#include "pages/kit/chart.h"
#include "pages/kit/page.h"
#include "rules/water_law.h"

namespace kelvio {

// In place of an entry: the law of the external regulation.
inline constexpr std::optional<int> externalLaw;

// The water law of a zone, a group or the external regulation. Its points are dragged, or typed into the
// boxes above them. The record gets them on validation, and is sent at once.
class LoiDEauPage final : public Page {
public:
    // A law that was never set opens on the emitter's default either way.
    enum class Start { Stored, Default };

    LoiDEauPage(const Context& context, const Text& titre, std::optional<int> entry, int typeEmetteur,
                Report<const WaterLawPoints&> report = {}, Start start = Start::Stored);

private:
    WaterLawPoints& storedLaw() const;
    WaterLawLimits limits() const { return {store(), entry_, typeEmetteur_}; }

    Chart* chart();
    Control* valueBox(int point);
    Control* keypad();
    void validate();

    std::optional<int> entry_;
    int typeEmetteur_;
    Report<const WaterLawPoints&> report_;
    WaterLawPoints pointsLoi_;
    std::optional<int> pointEnSaisie_;  // from 0
    QString saisie_;
};

}  // namespace kelvio
