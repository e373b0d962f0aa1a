/*
 * Checks the energy charts and counters from the arithmetic up to the pixels. The EnergyBars tests
 * call energyScale, energyBars and barLabel on bare data, so slot order, scaling and clock
 * handling are proved without a window. The menu, chart and counter tests run an App against a
 * simulated heat pump: values arranged in the pump or changed in app.controller() have to travel
 * to app.store(), the copy the pages read. sent() hands over the frames since its last call, so
 * the order of these calls matters within a test.
 */
#include <numeric>

#include "pages/energie/consommation_page.h"
#include "pages/energie/cumul_page.h"
#include "pages/energie/histo_page.h"
#include "support/ui/app.h"
#include "window_pixels.h"

namespace kelvio {
namespace {

using namespace testing;

// The scale lies strictly above the largest value: up to 99 it is the next ten, from 100 on the
// next hundred. So 10 gives 20 rather than 10, and an empty chart still gets a scale of 10.
TEST(EnergyBars, TheScaleIsRoundedUpPastTheLargestValue) {
    const std::pair<std::int64_t, std::int64_t> cases[]{{0, 10},    {9, 10},    {10, 20},     {99, 100},
                                                        {100, 200}, {250, 300}, {1000, 1100}, {28500, 28600}};
    for (const auto& [largest, scale] : cases) EXPECT_EQ(energyScale(largest), scale) << largest;
}

// Each slot holds its own number, so the first and the last bar tell which slots they were read
// from. With index 3 the month bars run 4 to 11 and then 0 to 3. An index past the end, such as 14
// for months or 255 for days, counts as the last slot.
TEST(EnergyBars, StartAfterTheSlotWrittenLast) {
    const struct {
        int period, index, first, last;
    } cases[]{{EnergyPeriod::Months, 3, 4, 3},   {EnergyPeriod::Months, 11, 0, 11},
              {EnergyPeriod::Months, 14, 0, 11}, {EnergyPeriod::Days, 0, 1, 0},
              {EnergyPeriod::Days, 23, 0, 23},   {EnergyPeriod::Days, 255, 0, 23}};
    for (const auto& [period, index, first, last] : cases) {
        PacValues store;
        // Both histories have the same type, so the conditional yields the member of the store
        // itself and the writes below reach it.
        auto& history =
            period == EnergyPeriod::Months ? store.sEnergieCons12M_III : store.sEnergieCons24J_III;
        std::iota(history.au16ECS.begin(), history.au16ECS.end(), 0);
        history.u8Index = index;
        const std::vector<int> values = energyBars(store, true, period, EnergyUse::HotWater).values;
        EXPECT_THAT(std::pair(values.front(), values.back()), Pair(first, last)) << period << ' ' << index;
    }
}

// Index 11 makes slot 0 the oldest of the twelve bars. The four uses are powers of two, so 15
// proves that the total adds each of them once. Slot 12 lies beyond the twelve months: its 500
// lifts the heating scale to 600, while the total stays at 20, the step above 15.
TEST(EnergyBars, OnlyTheTotalIgnoresTheUnusedMonthSlots) {
    PacValues store;
    store.sEnergieProd12M_III = {
        .au16Chaud = {1}, .au16Froid = {2}, .au16ECS = {4}, .au16Piscine = {8}, .u8Index = 11};
    store.sEnergieProd12M_III.au16Chaud[12] = 500;
    const auto bars = [&store](int use) { return energyBars(store, false, EnergyPeriod::Months, use); };

    const int firstBars[]{15, 1, 2, 4, 8};
    for (int use = 0; use < EnergyUse::Count; ++use) EXPECT_EQ(bars(use).values[0], firstBars[use]);
    EXPECT_EQ(bars(EnergyUse::Total).scale, 20);
    EXPECT_EQ(bars(EnergyUse::Heating).scale, 600);
}

// The index is 0, so slot 0 is the newest bar, found at the back. For a ground source unit the 7
// is multiplied by ten before the scale is chosen, hence 70 on a scale of 80. Consumption and
// daily output keep their 7, so the factor depends on model, direction and period together.
TEST(EnergyBars, OnlyTheHourlyOutputOfAGroundSourceUnitIsInTens) {
    PacValues store;
    store.sEnergieProd24H_III = store.sEnergieProd24J_III = {.au16Chaud = {7}};
    store.sEnergieCons24H_III = {.au16Chaud = {7}};
    const auto newest = [&store](bool consumed, int period) {
        const EnergyBars bars = energyBars(store, consumed, period, EnergyUse::Total);
        return std::pair(bars.values.back(), bars.scale);
    };
    EXPECT_THAT(newest(false, EnergyPeriod::Hours), Pair(7, 10));

    store.sModele_PAC_III.u8ModelePAC = Model::GroundSource;
    EXPECT_THAT(newest(false, EnergyPeriod::Hours), Pair(70, 80));
    EXPECT_THAT(newest(true, EnergyPeriod::Hours), Pair(7, 10));
    EXPECT_THAT(newest(false, EnergyPeriod::Days), Pair(7, 10));
}

// The last label is the current month, day or hour and the others count back from it. On 10 March
// 2024 ten of the 24 days are in March, which leaves 14 for February: 16 to 29, or 15 to 28 in
// 2023. An impossible month, day or hour gives empty labels, and trimmed() removes the spaces left
// by joining them.
TEST(EnergyBars, LabelsEndOnTheControllersClock) {
    using namespace EnergyPeriod;
    const struct {
        int period, day, month, year, hour;
        const char* labels;
    } cases[]{
        {Months, 31, 1, 26, 0, "Fév Mar Avr Mai Juin Juil Août Sep Oct Nov Déc Jan"},
        {Months, 31, 12, 26, 0, "Jan Fév Mar Avr Mai Juin Juil Août Sep Oct Nov Déc"},
        {Hours, 1, 1, 26, 0, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 0"},
        {Days, 30, 4, 26, 0, "7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30"},
        {Days, 10, 3, 24, 0, "16 17 18 19 20 21 22 23 24 25 26 27 28 29 1 2 3 4 5 6 7 8 9 10"},
        {Days, 10, 3, 23, 0, "15 16 17 18 19 20 21 22 23 24 25 26 27 28 1 2 3 4 5 6 7 8 9 10"},
        {Days, 5, 1, 26, 0, "13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 1 2 3 4 5"},
        {Months, 1, 14, 26, 0, ""},
        {Days, 1, 200, 26, 0, ""},
        {Days, 0, 3, 26, 0, ""},
        {Hours, 1, 3, 26, 24, ""},
    };
    const Translations french;
    for (const auto& [period, day, month, year, hour, expected] : cases) {
        const S_DATE now{.Year = year, .Month = month, .Date = day, .Hours = hour};
        QStringList labels;
        for (int bar = 0; bar < barCount(period); ++bar) labels << barLabel(now, period, bar).resolve(french);
        EXPECT_EQ(labels.join(' ').trimmed(), QString(expected));
    }
}

TEST(EnergyMenu, OffersConsumptionOnlyWithAWattmeter) {
    App app = connected([](PacValues& pump) { pump.sOption_PAC_III.CoeffComptagePW = 0; });
    app.tap("CHANGER_DE_PAGE").tap("CONSO");
    EXPECT_TRUE(app.has("HISTO_PRODUITES") && app.has("CUMUL_PRODUITES"));
    EXPECT_FALSE(app.has("HISTO_CONSOMMEES") || app.has("CUMUL_CONSOMMEES"));
    EXPECT_THAT(app.sent(), IsEmpty());

    // The option is changed in the app's own store, so update() is enough for the menu to gain its
    // two consumption tiles.
    app.store().sOption_PAC_III.CoeffComptagePW = 3;
    app.update();
    const std::pair<const char*, int> firstRequests[]{
        {"HISTO_PRODUITES", 5}, {"CUMUL_PRODUITES", 4}, {"HISTO_CONSOMMEES", 0}, {"CUMUL_CONSOMMEES", 3}};
    for (const auto& [tile, request] : firstRequests) {
        // The page is left after 1.9 s, just before a chart would send its second request. The 5 s
        // after back() then prove that a closed page asks for nothing more.
        app.tap(tile).wait(1900ms).back().wait(5s);
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(18, request))) << tile;
    }
}

// The requests leave at 0, 2 and 4 s, so the first two checks look just before the next one is
// due. Choosing another period and use adds no frame and keeps the order. Output follows the same
// order with numbers five higher: 5, 7, 6 against 0, 2, 1.
TEST(EnergyChart, AsksForItsThreePeriodsTwoSecondsApart) {
    App app = connected();
    const std::vector<Frame>& received = app.heatPump.received;
    app.open<HistoPage>(true).wait(1900ms);
    EXPECT_THAT(received, SizeIs(1));
    app.wait(2s);
    EXPECT_THAT(received, SizeIs(2));
    app.tap("24_HEURES").tap("PISCINE");
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(18, 0), IsFrame(18, 2), IsFrame(18, 1)));

    app.back();
    app.open<HistoPage>(false).wait(4s);
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(18, 5), IsFrame(18, 7), IsFrame(18, 6)));
}

// Slot 1 is the newest, so 550 is drawn last, on the scale of 1100 that 1000 calls for. Half of
// the way from the base line at 252 to the top at 100 is 176, which the samples at 177 and 175
// enclose. The last of twelve slots is centred on 369, so its bar starts at 357, between 356 and
// 359.
TEST(EnergyChart, DrawsTheAnswerAgainstTheGrid) {
    App app = connected([](PacValues& pump) {
        pump.sEnergieProd12M_III = {.au16Chaud = {1000, 550}, .u8Index = 1};
        pump.sEnergieProd24H_III = {.au16Froid = {5}};
    });
    app.open<HistoPage>(false).wait(5s);
    EXPECT_THAT(app.texts(), IsSupersetOf({"220", "440", "660", "880", "1100", "KWh", "Mois"}));
    // The newest bar is half the scale, and 24 wide in the last slot.
    EXPECT_THAT(colorsAt(app, {{369, 251}, {359, 177}, {369, 175}, {356, 177}}),
                ElementsAre("#ffd300", "#ffd300", "#1d1d1b", "#1d1d1b"));

    // An impossible month takes the hour labels away too, which is why no 23 is left, while bars
    // and grid stay. The 5 on a scale of 10 ends at 176 again.
    app.controller().cyclRegT1.sDate.Month = 13;
    app.update().tap("24_HEURES").tap("FROID");
    EXPECT_THAT(app.texts(), AllOf(IsSupersetOf({"2", "10", "Wh", "Heures"}), Not(Contains("23"))));
    EXPECT_THAT(app.pictures(), IsSupersetOf({"Picto_Conso_L45xh27_Froid", "Picto_Conso_L48xh29_PAC_dark"}));
    EXPECT_THAT(colorsAt(app, {{376, 177}, {376, 175}}), ElementsAre("#3abad9", "#1d1d1b"));
}

TEST(EnergyChart, EachBarRisesToItsShareOfTheScale) {
    // On a scale of 1000, from the base line at 252 to the top line at 100.
    const struct {
        int slot, kWh;
        double top;
    } cases[]{{4, 0, 252}, {8, 250, 214}, {12, 500, 176}, {16, 750, 138}, {23, 950, 107.6}};
    App app = connected([&cases](PacValues& pump) {
        // Index 23 makes slot 0 the first bar, so a slot number is also the place of its bar. The
        // largest value, 950, gives the scale of 1000.
        pump.sEnergieProd24J_III = {.u8Index = 23};
        for (const auto& [slot, kWh, top] : cases) pump.sEnergieProd24J_III.au16ECS[slot] = kWh;
    });
    app.open<HistoPage>(false).wait(5s).tap("24_JOURS");
    EXPECT_THAT(app.texts(), IsSupersetOf({"200", "400", "600", "800", "1000"}));
    for (const auto& [slot, kWh, top] : cases) {
        // The 24 bars share 360 units starting at 24, so slot 8 is centred on 24 + 8.5 * 15 =
        // 151.5.
        const double x = 24 + (slot + 0.5) * 15;
        const char* below = kWh > 0 ? "#ffd300" : "#1d1d1b";
        // For 0 kWh the edge is the base line itself, and without the limit of 250 the lower
        // sample would fall under it, at 254.
        EXPECT_THAT(colorsAt(app, {{x, std::min(top + 2, 250.0)}, {x, top - 2}}),
                    ElementsAre(below, "#1d1d1b"))
            << kWh;
    }
}

// The period button leads from service to year to partial. Each view gives the total, the four
// uses and the grid from 0 to the scale: 11000 needs 11100, in steps of 2220. A span without a
// date reads 0/0/2000.
TEST(EnergyCounters, ShowEachSpanWithItsTotalAndItsDate) {
    constexpr std::int64_t full = 0xFFFFFFFF;
    const auto arrange = [](PacValues& pump) {
        pump.sEnergieProdCumul_III = {.u32PiscineAnnee = 40,
                                      .u32ChaudPartiel = full,
                                      .u32FroidPartiel = full,
                                      .u32ECSPartiel = full,
                                      .u32PiscinePartiel = full,
                                      .u32ChaudService = 5000,
                                      .u32FroidService = 1500,
                                      .u32ECSService = 2000,
                                      .u32PiscineService = 2500,
                                      .sDateService = {.Year = 22, .Month = 3, .Date = 7}};
    };
    App app = connected({.model = Model::GroundSource, .arrange = arrange});
    app.open<CumulPage>(false).wait(2s);
    EXPECT_THAT(
        app.texts().join(' ').toStdString(),
        AllOf(HasSubstr("11000 5000 1500 2000 2500 0 2220 4440 6660 8880 11100"), HasSubstr("7/3/2022")));
    // Heating is 5000/11100 of the 299 that follow 70.
    EXPECT_THAT(colorsAt(app, {{203, 148}, {206, 148}}), ElementsAre("#e27e00", "#1d1d1b"));

    app.next("PERIODE");
    EXPECT_THAT(app.texts().join(' ').toStdString(),
                AllOf(HasSubstr("40 0 0 0 40 0 10 20 30 40 50"), HasSubstr("0/0/2000")));
    EXPECT_FALSE(app.has("RAZ"));

    app.next("PERIODE");
    // Four full 32-bit counters add up to 17179869180, so the sum and its scale of 17179869200
    // need wider integers.
    EXPECT_THAT(app.texts(), IsSupersetOf({"17179869180", "4294967295", "3435973840", "17179869200"}));
    app.snapshot("largest");
}

TEST(EnergyCounters, TheResetRestartsBothPartialCountsOnlyOnYes) {
    App app = connected();
    app.open<CumulPage>(true).wait(1s).back();
    app.open<CumulPage>(false).previous("PERIODE");
    // Drops the frames caused by opening the pages, so that the checks below see those of the
    // reset alone.
    app.sent();
    app.tap("RAZ").validate();
    EXPECT_THAT(app.sent(), IsEmpty());
    // The count must be above zero here, or the 0 expected after the reset would prove nothing.
    EXPECT_GT(app.store().sEnergieConsCumul_III.u32ChaudPartiel, 0);

    // The reset is confirmed on the output page and its frame carries no data, yet the consumption
    // count in the store falls to 0 as well. Totals of zero get the scale of 10, hence the grid
    // from 0 to 10 in steps of 2.
    app.tap("RAZ").tap("YES").validate();
    EXPECT_THAT(app.sent(), ElementsAre(IsFrame(18, 8, IsEmpty())));
    EXPECT_EQ(app.store().sEnergieConsCumul_III.u32ChaudPartiel, 0);
    EXPECT_THAT(app.texts().join(' ').toStdString(),
                AllOf(HasSubstr("0 0 0 0 0 0 2 4 6 8 10"), HasSubstr("15/3/2026")));
}

TEST(EnergyCounters, TheOpeningReadAnsweredAfterTheResetBringsNoOldTotalBack) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late);
        App app = connected();
        ASSERT_GT(app.controller().sEnergieConsCumul_III.u32ChaudPartiel, 0);
        // Both branches of the conditional must be void, so the assignment is cast.
        late ? app.heatPump.spoilAnswer(Fault::Late) : void(app.heatPump.answerDelay = 1500ms);
        app.open<CumulPage>(true).previous("PERIODE").tap("RAZ").tap("YES").validate().wait(10s);
        EXPECT_THAT(app.sent(), ElementsAre(IsFrame(18, 3), IsFrame(18, 8, IsEmpty())));
        EXPECT_EQ(app.store().sEnergieConsCumul_III.u32ChaudPartiel, 0);
        EXPECT_THAT(app.update().texts().join(' ').toStdString(), HasSubstr("0 0 0 0 0 0 2 4 6 8 10"));
    }
}

}  // namespace
}  // namespace kelvio
