/*
 * Supplies default water laws, holds edited ones within their limits and stores the result.
 * WaterLawLimits gathers the limits once, then applies them to a whole drag or to one typed value.
 * storeWaterLaw afterwards writes the law and adapts zone 2 when zone 1 has changed.
 */
#include "rules/water_law.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "paccom/pac_values.h"
#include "rules/installation.h"

namespace kelvio {
namespace {

constexpr int lastPoint = 5;
constexpr int coolestWater = 20, coolestForDucts = 40;
constexpr int hottestWater = 80, hottestForFloor = 50;

bool hasTwoZones(const PacValues& store) {
    return pendingZoneMask(store) == bothZones &&
           pendingRegulationType(store) != RegulationType::BufferMultiZone;
}

}  // namespace

WaterLawPoints defaultWaterLaw(int emitter) {
    WaterLawPoints law = emitter == EmitterType::FanCoil    ? PacValues::loideauDefautVentilo
                         : emitter == EmitterType::Radiator ? PacValues::loideauDefautRadiateur
                         : emitter == EmitterType::Ducted   ? PacValues::loideauDefautGainable
                                                            : PacValues::loideauDefautPlancher;
    // The defaults are in tenths of a degree: 350 becomes 35. `law` is a copy, so the shared
    // defaults keep their values.
    for (int& point : law) point /= 10;
    return law;
}

void resetToFloor(S_PARAM_ZX& entry) {
    entry.TypeEmmetteur = EmitterType::Floor;
    entry.u8LoiDeau = defaultWaterLaw(EmitterType::Floor);
    protectCooledFloor(entry);
}

WaterLawLimits::WaterLawLimits(const PacValues& store, std::optional<int> entry, int emitter)
    : emitter_(emitter), modelMaximum_(store.sModele_PAC_III.u8ThermoMaxPac) {
    if (modelMaximum_ < 1) modelMaximum_ = hottestWater;
    // This copies zone 1's law, so a later change to zone 1 needs a new WaterLawLimits. An absent
    // entry never equals 1.
    if (entry == 1 && hasTwoZones(store)) firstZone_ = workingEntry(store, 0).u8LoiDeau;
}

int WaterLawLimits::ceiling(int point) const {
    const int ofEmitter = emitter_ == EmitterType::Floor ? hottestForFloor : std::numeric_limits<int>::max();
    return firstZone_ ? std::min(ofEmitter, (*firstZone_)[point]) : ofEmitter;
}

WaterLawPoints WaterLawLimits::dragged(const WaterLawPoints& law, std::span<const double> asked) const {
    WaterLawPoints points{};
    bool lowered = false;
    for (int i = 0; i <= lastPoint; ++i) {
        // `asked` must hold six values, as the index is not checked.
        int value = static_cast<int>(std::lround(asked[i]));
        if (emitter_ == EmitterType::Ducted) value = std::max(value, coolestForDucts);
        points[i] = std::min({value, modelMaximum_, ceiling(i)});
        lowered |= points[i] < law[i];
    }
    // The pass must match the direction of the drag. In 25, 30, 35, 40, 45, 50, pulling 35 down to
    // 28 runs forwards and stops it at 30; pushing it up to 43 runs backwards and stops it at 40.
    // The opposite pass would move the neighbours instead.
    if (lowered) {
        for (int i = 1; i <= lastPoint; ++i) points[i] = std::max(points[i], points[i - 1]);
    } else {
        for (int i = lastPoint - 1; i >= 0; --i) points[i] = std::min(points[i], points[i + 1]);
    }
    return points;
}

int WaterLawLimits::checkIfValueIsValid(const WaterLawPoints& law, int point, int value) const {
    // Unlike in a drag, the emitter's minimum wins over the model's maximum.
    value = std::min(value, modelMaximum_);
    value = std::max(value, emitter_ == EmitterType::Ducted ? coolestForDucts : coolestWater);
    value = std::min(value, ceiling(point));
    // The neighbours come last and so have the final say: 28 typed between 30 and 40 becomes 30.
    if (point < lastPoint) value = std::min(value, law[point + 1]);
    if (point > 0) value = std::max(value, law[point - 1]);
    return value;
}

std::vector<int> storeWaterLaw(PacValues& store, int entry, int emitter, const WaterLawPoints& law) {
    workingEntry(store, entry).TypeEmmetteur = emitter;
    workingEntry(store, entry).u8LoiDeau = law;

    const bool direct = hasTwoDirectZones(store);
    std::vector<int> toSend;
    if (direct) toSend.push_back(1);
    toSend.push_back(entry);
    if (entry == 0 && hasTwoZones(store)) {
        WaterLawPoints& second = workingEntry(store, 1).u8LoiDeau;
        // Direct zones share one law. Otherwise zone 2 is cut point by point: under a 40 in zone
        // 1, its 45 becomes 40 and its 35 stays. The lower of two rising laws still rises.
        for (int i = 0; i <= lastPoint; ++i) second[i] = direct ? law[i] : std::min(second[i], law[i]);
        toSend.push_back(1);
    }
    return toSend;
}

}  // namespace kelvio
