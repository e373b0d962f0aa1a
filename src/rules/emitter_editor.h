#pragma once

#include <optional>
#include <vector>

#include "paccom/records/parameters.h"

namespace kelvio {

struct PacValues;

// The emitter being chosen for a zone or a group, with the water law and the cooling that depend on it.
// A choice leaves the record alone until commit(): other pages send that record in the meantime, and it
// must always hold a law and a cooling water that suit the emitter that it names.
class EmitterEditor {
public:
    EmitterEditor(PacValues& store, int entry);

    int emitter() const { return emitter_; }
    // The installer's choice. It resets the law, unless the last one is the emitter that the record has.
    void choose(int emitter);
    // The emitter of the group that feeds the zone. The zone's own law is not used, and stays.
    void inherit(int emitter);
    // Unlike a choice, this reaches the record at once and is not undone by leaving.
    void forceFloor();
    // What the installation allows now. An emitter that it rules out is set aside, with its law and cooling,
    // for the first that it offers, and comes back once it is offered again. A choice, or a law or cooling
    // validated for the emitter shown, drops it.
    void offer(const std::vector<int>& offered);

    bool mayCool() const;
    bool cooling() const { return cooling_; }
    void setCooling(bool cooling) { cooling_ = cooling; }
    // In degrees: what was last asked for, even where the record cannot take it yet.
    int coolingWater() const;
    // A cooling page has written the record, and has not sent it yet.
    void coolingValidated(bool cooling);

    // For the water-law page. True when that page is to start from the emitter's default, which then holds
    // even if the page is left without validating.
    bool startLawEditing();
    // That page has written the law and the emitter, and has not sent them yet.
    void lawValidated(const WaterLawPoints& law);

    // Writes the emitter, its law, its cooling water and, where the two may cool, the cooling flag.
    void commit();
    // Puts back the law that was read at opening or last validated.
    void abandon();

private:
    enum class Law { Stored, Reset, Default };

    struct Choice {
        int emitter;
        bool cooling;
        std::optional<int> askedWater;
        Law law;
    };

    S_PARAM_ZX& record() const;
    void take(int emitter);
    void writeCoolingWater();

    PacValues& store_;
    int entry_;
    int emitter_;
    bool cooling_;
    std::optional<int> askedWater_;  // as the record counts it; none until the emitter or the water is edited
    WaterLawPoints savedLaw_;
    Law law_ = Law::Stored;
    std::optional<Choice> setAside_;
};

}  // namespace kelvio
