/*
 * Checks the live history, from the ring of 360 ten-second samples to the coloured lines and
 * strips. The first tests fill a bare store and compare what liveHistory makes of it: scales in
 * whole degrees and series in time order. The HistoryPage tests write into
 * app.store().sParamTpsReel and read single pixels, or let the app sample the simulated heat pump
 * itself. The value 99999 marks a slot without a sample in both parts.
 */
#include <numeric>

#include "pages/energie/historique_page.h"
#include "support/ui/app.h"
#include "window_pixels.h"

namespace kelvio {
namespace {

using namespace testing;
using Samples = LiveHistory::Samples;

// Fills the series from slot 0 and leaves the later slots as they were. The caller must not pass
// more samples than the series has slots, since the copy does not check.
void write(S_PARAM_TPS_REEL::Series& series, const Samples& samples) {
    std::ranges::copy(samples, series.begin());
}

std::pair<int, int> bounds(TemperatureScale scale) {
    return {scale.lower, scale.upper};
}

// Samples are in tenths, bounds in whole degrees. The lower bound is rounded down, also below
// zero, so -55 gives -6. The upper bound stays closer to the largest sample for water than for the
// outdoor line: 20 gives 3 and 7. The two samples are split over flow and return because one water
// scale has to cover both series.
TEST(LiveHistory, TheOutdoorAndWaterScalesHoldEverySample) {
    const struct {
        Samples samples;
        std::pair<int, int> outdoor, water;
    } cases[]{
        {{-55, 20}, {-6, 7}, {-6, 3}}, {{53, 121}, {5, 16}, {5, 13}}, {{458, 301}, {30, 50}, {30, 46}},
        {{-5, 3}, {-1, 5}, {-1, 1}},   {{0, 0}, {0, 5}, {0, 1}},      {{-123, -118}, {-13, -6}, {-13, -10}},
    };
    for (const auto& [samples, outdoor, water] : cases) {
        PacValues store;
        S_PARAM_TPS_REEL& ring = store.sParamTpsReel;
        write(ring.tabText, samples);
        write(ring.tabTeauDepart, {samples[0]});
        write(ring.tabTeauRetour, {samples[1]});
        const LiveHistory history = liveHistory(store);
        EXPECT_EQ(bounds(history.outdoorScale), outdoor) << samples[0];
        EXPECT_EQ(bounds(history.waterScale), water) << samples[0];
        for (const int sample : samples) {
            EXPECT_TRUE(history.outdoorScale.levelOf(sample) && history.waterScale.levelOf(sample)) << sample;
        }
    }
}

// Bit 0 of the zones stands for the first series and bit 1 for the second. A series counts when it
// is installed and has samples: with both bits set and the second series empty, the scale follows
// the warm one alone. Types 4 and 7 follow the first series, 4 without a zone bit and 7 in spite
// of both. With nothing to follow, the scale is 0 to 0.
TEST(LiveHistory, TheRoomScaleFollowsTheSeriesThatAreInstalledAndWritten) {
    const Samples warm{195, 213}, cool{172, 188};
    const struct {
        int type, zones;
        Samples first, second;
        std::pair<int, int> scale;
    } cases[]{
        {0, 0b01, warm, cool, {19, 26}}, {1, 0b11, warm, cool, {17, 26}}, {2, 0b10, warm, cool, {17, 23}},
        {0, 0b00, warm, cool, {0, 0}},   {4, 0b00, warm, cool, {19, 26}}, {7, 0b11, warm, cool, {19, 26}},
        {0, 0b11, warm, {}, {19, 26}},   {0, 0b10, warm, {}, {0, 0}},     {0, 0b01, {-3, 25}, {}, {-1, 6}},
    };
    for (const auto& [type, zones, first, second, scale] : cases) {
        PacValues store;
        store.sParam_PAC_III.TypeRegul = type;
        store.sOption_PAC_III.sZone = zones;
        // The outdoor samples make sure that a room scale of 0 to 0 comes from the rooms and not
        // from an empty ring.
        write(store.sParamTpsReel.tabText, {50, 50});
        write(store.sParamTpsReel.tabZone1, first);
        write(store.sParamTpsReel.tabZone2, second);
        EXPECT_EQ(bounds(liveHistory(store).roomScale), scale) << type << ' ' << zones;
    }
    // A scale without samples gives no level even for 0, which lies on its bounds.
    EXPECT_EQ(TemperatureScale().levelOf(0), std::nullopt);
}

TEST(LiveHistory, RunsFromTheOldestSampleBeforeAndAfterTheRingWraps) {
    PacValues store;
    S_PARAM_TPS_REEL& ring = store.sParamTpsReel;
    write(ring.tabText, {10, 11, 12});
    write(ring.tabSMode, {1, 2, 3});
    ring.indice = 3;
    // Before the wrap, the unwritten slots count as the oldest entries. The outdoor line drops
    // them, while the states keep them as 99999 in front of the first sample.
    LiveHistory history = liveHistory(store);
    EXPECT_THAT(history.outdoor, ElementsAre(10, 11, 12));
    EXPECT_THAT(Samples(history.state.end() - 4, history.state.end()), ElementsAre(99999, 1, 2, 3));

    // Each outdoor sample equals its slot number, so the list shows its source: entry n comes from
    // slot (100 + n) % 360, which is slot 0 for entry 260 and slot 99 for the last.
    std::iota(ring.tabText.begin(), ring.tabText.end(), 0);
    ring.indice = 100;
    // A zone that was written only just before the wrap: its two samples are 99 slots old.
    store.sOption_PAC_III.sZone = 0b10;
    ring.tabZone2[359] = 200;
    ring.tabZone2[0] = 201;
    history = liveHistory(store);
    EXPECT_THAT((Samples{history.outdoor[0], history.outdoor[260], history.outdoor[359]}),
                ElementsAre(100, 0, 99));
    // Slots 359 and 0 are entries 259 and 260 in time order. The 259 empty entries before them are
    // dropped, which leaves 101. The 99 empty ones after them must stay, or the two samples would
    // look newer than they are.
    Samples second(101, 99999);
    second[0] = 200;
    second[1] = 201;
    EXPECT_EQ(history.second, second);
}

// The heat pump was out of reach for the forty minutes in the middle of the hour.
TEST(HistoryPage, DrawsASampleAtItsAgeAcrossSlotsWithoutOne) {
    App app =
        connected([](PacValues& pump) { pump.sParam_PAC_III.TypeRegul = RegulationType::ExternalBuffer; });
    // Assigning {} first removes what was sampled while connecting. The result is still the
    // store's own ring, so the writes below reach the page.
    S_PARAM_TPS_REEL& ring = app.store().sParamTpsReel = {};
    for (int slot = 0; slot < 360; ++slot) {
        if (slot >= 60 && slot < 300) continue;
        ring.tabText[slot] = 0;
        ring.tabZone1[slot] = slot < 60 ? 400 : 350;
        ring.tabSMode[slot] = RunState::Cooling;
    }
    // A full ring at position 0 starts with slot 0, so the slot number is also the place on the
    // time axis.
    ring.bPlein = true;
    app.open<HistoriquePage>().resize({960, 544});

    // Height 127 is the middle of the temperature axis and 222 lies in the state strip. Slot n is
    // drawn at 57 + n, so 100 shows slot 43 and 345 shows slot 288, inside the gap, where neither
    // a line nor a state may appear.
    const auto column = [&app](double x) { return colorsAt(app, {{x, 127}, {x, 222}}); };
    EXPECT_THAT(column(100), ElementsAre("#e27e00", "#3abad9"));
    EXPECT_THAT(column(345), ElementsAre("#1d1d1b", "#1d1d1b"));
}

TEST(HistoryPage, DrawsTheLinesAndStripsOfTheSameSlotsOneAboveTheOther) {
    App app =
        connected([](PacValues& pump) { pump.sParam_PAC_III.TypeRegul = RegulationType::ExternalBuffer; });
    S_PARAM_TPS_REEL& ring = app.store().sParamTpsReel = {};
    // Only the last half hour has samples; its first twenty minutes are in cooling.
    for (int slot = 0; slot < 180; ++slot) {
        const bool early = slot < 120;
        ring.tabText[slot] = 0;
        ring.tabZone1[slot] = early ? 300 : 350;
        // Off combined with HotWater has no colour in the state strip, so the later samples are
        // expected to leave it empty.
        ring.tabSMode[slot] = early ? RunState::Cooling : RunState::Off | RunState::HotWater;
        ring.tabAppoint[slot] = early ? 0 : 2;
        ring.tabPwRelec[slot] = early ? 1 : 0;
    }
    // Position 180 moves the recorded slots to the right half, with slot n at 237 + n. So 235 lies
    // before the first sample, and 355 and 365 are slots 118 and 128, on either side of the change
    // at 120.
    ring.indice = 180;
    app.tap("CHANGER_DE_PAGE").tap("HISTORIQUE").resize({960, 544});

    EXPECT_THAT(app.texts(), IsSupersetOf({"30.0°C", "40.0°C", "0.0°C", "5.0°C"}));
    EXPECT_THAT(app.pictures(), Contains("Picto_Histo_L26xh24_Temp_Ballon_Tampon"));
    const auto column = [&app](double x) { return colorsAt(app, {{x, 127}, {x, 202}, {x, 212}, {x, 222}}); };
    const char* empty = "#1d1d1b";
    EXPECT_THAT(column(235), Each(empty));
    EXPECT_THAT(column(355), ElementsAre(empty, "#e4348b", empty, "#3abad9"));
    EXPECT_THAT(column(365), ElementsAre("#e27e00", empty, "#f53d3d", empty));
}

TEST(HistoryPage, ColoursEachStateAndEachLineOfBothViews) {
    const std::pair<int, const char*> states[]{{0, "#1d1d1b"}, {1, "#f4f4f4"}, {2, "#e27e00"}, {3, "#3abad9"},
                                               {4, "#e27e00"}, {5, "#e27e00"}, {6, "#3abad9"}, {7, "#1d1d1b"},
                                               {8, "#e4348b"}, {16, "#b9c400"}};
    App app = connected([](PacValues& pump) {
        pump.sParam_PAC_III.TypeRegul = RegulationType::BufferTwoZones;
        pump.sOption_PAC_III.sZone = 0b11;
    });
    S_PARAM_TPS_REEL& ring = app.store().sParamTpsReel = {};
    for (int slot = 0; slot < 360; ++slot) ring.tabSMode[slot] = states[slot / 36].first;
    // On scales of 0 to 5, 18 to 28 and 30 to 40 °C.
    ring.tabText.fill(5);
    ring.tabZone1.fill(230);
    ring.tabZone2.fill(183);
    ring.tabTeauDepart.fill(395);
    ring.tabTeauRetour.fill(305);
    app.open<HistoriquePage>().resize({960, 544});

    // 75 is the middle of the first block of 36 slots. std::exchange hands over the current x and
    // moves on to the next block.
    double x = 75;
    for (const auto& [state, color] : states) {
        EXPECT_THAT(colorsAt(app, {{std::exchange(x, x + 36), 222}}), ElementsAre(color)) << state;
    }
    // The axis runs from 177 at the lower bound to 77 at the upper one. 0.5 °C on 0 to 5 is a
    // tenth of the way, at 167, 23.0 °C on 18 to 28 is at 127, and 18.3 °C at 174. In the water
    // view 39.5 and 30.5 °C on 30 to 40 give 82 and 172.
    EXPECT_THAT(colorsAt(app, {{90, 167}, {90, 127}, {90, 174}}),
                ElementsAre("#f4f4f4", "#e27e00", "#ffd300"));
    app.tap("CHANGER_DE_COURBES");
    EXPECT_THAT(colorsAt(app, {{90, 167}, {90, 82}, {90, 172}}),
                ElementsAre("#f4f4f4", "#f53d3d", "#006f95"));
}

// Its first sample is taken at once, before the status frames that follow the download.
TEST(HistoryPage, ALinkStartsWithNoSampleRatherThanZeros) {
    App app({.arrange = [](PacValues& pump) {
        pump.sParam_PAC_III.TypeRegul = RegulationType::Direct;
        pump.sOption_PAC_III.sZone = 0b11;
        pump.cyclFrigo.sCycFriCommun.i16Text = 52;
        pump.cyclRegT1.sStatutZx[0].i16Tint = 195;
        pump.cyclRegT1.sStatutZx[1].i16Tint = 207;
    }});
    // Without cyclic frames the first sample falls due before a measured value has come in. It has
    // to be stored as 99999, since a zero would stretch the scales down to 0 °C.
    app.heatPump.sendsCyclicFrames = false;
    app.connect();
    app.heatPump.sendsCyclicFrames = true;
    app.wait(25s);
    app.open<HistoriquePage>();

    const S_PARAM_TPS_REEL& ring = app.store().sParamTpsReel;
    // The 25 s add samples at 10 and 20 s to the one taken at the start. The lists below have two
    // entries because the empty first slot is dropped.
    EXPECT_EQ(ring.indice, 3);
    EXPECT_THAT((std::array{ring.tabText[0], ring.tabZone1[0], ring.tabTeauDepart[0], ring.tabSMode[0]}),
                Each(99999));
    const LiveHistory history = liveHistory(app.store());
    EXPECT_THAT(history.outdoor, ElementsAre(52, 52));
    EXPECT_THAT(history.first, ElementsAre(195, 195));
    EXPECT_THAT(history.second, ElementsAre(207, 207));
    EXPECT_THAT(app.texts().filter("°C"), UnorderedElementsAre("19.0°C", "25.0°C", "5.0°C", "10.0°C"));
}

TEST(HistoryPage, TakesItsSamplesAtOpeningAtAChangeOfViewAndAfterAReset) {
    App app = connected();
    app.store().sParamTpsReel = {};
    app.controller().cyclFrigo.sCycFriCommun.i16Text = -55;
    // Sampling goes on while the page is open, but the page keeps what it read at opening, when
    // the ring was empty. The change of view reads the ring again and brings up the -6.0 °C bound
    // for -5.5 °C.
    app.open<HistoriquePage>().wait(25s);
    EXPECT_THAT(app.texts().filter("°C"), IsEmpty());

    app.tap("CHANGER_DE_COURBES");
    EXPECT_TRUE(app.shows("HISTORIQUE_T_EAU") && app.shows("-6.0°C"));

    const int position = app.store().sParamTpsReel.indice;
    // The reset writes zeros rather than empty marks and keeps the write position. Zeros give a
    // water scale of 0 to 1 and an outdoor scale of 0 to 5. No frame goes out, so it concerns the
    // app's own ring alone.
    app.tap("R.A.Z.");
    EXPECT_THAT(app.texts().filter("°C"), ElementsAre("1.0°C", "0.0°C", "5.0°C", "0.0°C"));
    EXPECT_THAT(app.store().sParamTpsReel.tabSMode, Each(0));
    EXPECT_EQ(app.store().sParamTpsReel.indice, position);
    EXPECT_THAT(app.sent(), IsEmpty());

    EXPECT_TRUE(app.tap("CHANGER_DE_COURBES", 1).shows("HISTORIQUE_T"));
}

}  // namespace
}  // namespace kelvio
