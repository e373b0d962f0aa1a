/*
 * Turns the controller's energy histories and counters into bars, labels and totals for the
 * charts. energyBars() picks the record for the period and barsOf() unrolls its ring of slots from
 * the oldest to the newest. barLabel() counts back from the present in the same order, so bar
 * numbers mean the same in both.
 */
#include "rules/energy.h"

#include <algorithm>

#include "paccom/pac_values.h"
#include "rules/controller_clock.h"
#include "rules/format.h"

namespace kelvio {
namespace {

// Indexed by the month minus one, so January has to stay first.
constexpr Key shortMonths[]{"JAN"_key, "FEV"_key, "MAR"_key, "AVR"_key, "MAI_SHORT"_key, "JUN"_key,
                            "JUI"_key, "AOU"_key, "SEP"_key, "OCT"_key, "NOV"_key,       "DEC"_key};

EnergySeries seriesOf(const auto& history, int use, int slotsInUse) {
    switch (use) {
        case EnergyUse::Heating: return history.au16Chaud;
        case EnergyUse::Cooling: return history.au16Froid;
        case EnergyUse::HotWater: return history.au16ECS;
        case EnergyUse::Pool: return history.au16Piscine;
    }
    // Any use that is not listed gives the total. Slots past those in use stay at 0.
    EnergySeries total{};
    for (int slot = 0; slot < slotsInUse; ++slot) {
        total[slot] = history.au16Chaud[slot] + history.au16Froid[slot] + history.au16ECS[slot] +
                      history.au16Piscine[slot];
    }
    return total;
}

EnergyBars barsOf(const auto& history, int period, int use, int factor) {
    const int count = barCount(period);
    const EnergySeries series = seriesOf(history, use, count);
    // u8Index is the newest slot, so the next one is the oldest. With 12 slots and index 4, bar 0
    // reads slot 5 and bar 11 reads slot (5 + 11) % 12 = 4. Index 11 wraps round to 0.
    const int oldest = history.u8Index + 1 < count ? history.u8Index + 1 : 0;

    // The factor goes into the scale as well as the values, or the bars would outgrow their axis.
    EnergyBars bars{.scale = energyScale(std::ranges::max(series) * factor)};
    for (int bar = 0; bar < count; ++bar) bars.values.push_back(series[(oldest + bar) % count] * factor);
    return bars;
}

// The order of the list must follow EnergyUse, with the total first, because the counters are read
// by that index.
EnergyCounters countersOf(std::int64_t heating, std::int64_t cooling, std::int64_t hotWater,
                          std::int64_t pool, const S_DATE& start) {
    return {{heating + cooling + hotWater + pool, heating, cooling, hotWater, pool},
            decimal(start.Date) + '/' + decimal(start.Month) + '/' + decimal(firstYear + start.Year)};
}

}  // namespace

std::int64_t energyScale(std::int64_t largest) {
    const int step = largest >= 100 ? 100 : 10;
    // The result is strictly above the largest value: 0 gives 10, 95 gives 100 and 100 gives 200.
    return (largest / step + 1) * step;
}

int barCount(int period) {
    return period == EnergyPeriod::Months ? 12 : 24;
}

EnergyBars energyBars(const PacValues& store, bool consumed, int period, int use) {
    if (consumed) {
        // The order must follow EnergyPeriod: months, days, hours. at() throws for a period
        // outside it.
        const std::array histories{&store.sEnergieCons12M_III, &store.sEnergieCons24J_III,
                                   &store.sEnergieCons24H_III};
        return barsOf(*histories.at(period), period, use, 1);
    }
    const std::array histories{&store.sEnergieProd12M_III, &store.sEnergieProd24J_III,
                               &store.sEnergieProd24H_III};
    // A ground-source unit counts its hourly output in tens of Wh.
    const bool inTens =
        period == EnergyPeriod::Hours && store.sModele_PAC_III.u8ModelePAC == Model::GroundSource;
    return barsOf(*histories.at(period), period, use, inTens ? 10 : 1);
}

Text barLabel(const S_DATE& now, int period, int bar) {
    const std::optional<QDateTime> moment = momentOf(now);
    if (!moment) return {};
    // The last bar has age 0. For months, bar 0 has age 11, so in March it is April of the year
    // before.
    const int age = barCount(period) - 1 - bar;
    switch (period) {
        // addMonths() falls back to the last day of a shorter month, so one month before 31 March
        // is still February and no label is skipped.
        case EnergyPeriod::Months: return shortMonths[moment->addMonths(-age).date().month() - 1];
        case EnergyPeriod::Days: return decimal(moment->addDays(-age).date().day());
        default: return decimal(moment->addSecs(-age * 3600).time().hour());
    }
}

EnergyCounters energyCounters(const PacValues& store, bool consumed, int span) {
    const S_ENERGIE_CUMUL& all = consumed ? store.sEnergieConsCumul_III : store.sEnergieProdCumul_III;
    switch (span) {
        case EnergySpan::ThisYear:
            return countersOf(all.u32ChaudAnnee, all.u32FroidAnnee, all.u32ECSAnnee, all.u32PiscineAnnee,
                              all.sDateAnnee);
        case EnergySpan::Partial:
            return countersOf(all.u32ChaudPartiel, all.u32FroidPartiel, all.u32ECSPartiel,
                              all.u32PiscinePartiel, all.sDatePartiel);
        // Stands for SinceCommissioning, and for any value that is not a span.
        default:
            return countersOf(all.u32ChaudService, all.u32FroidService, all.u32ECSService,
                              all.u32PiscineService, all.sDateService);
    }
}

}  // namespace kelvio
