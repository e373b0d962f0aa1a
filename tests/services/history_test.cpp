/*
 * Checks the history ring that covers an hour and the measures that the demonstration makes up.
 * Sampler runs DataTpsReelService on a manual clock against a store that the test fills, then
 * reads the slot just written in eight series. The last test connects the demo link on a LinkBench
 * and follows its wave in steps of ten seconds.
 */
#include <gmock/gmock.h>

#include "support/link_bench.h"

namespace kelvio {
namespace {

using namespace testing;

// What a slot holds where there is no value to show; 0 counts as a real measure.
constexpr int none = 99999;

struct Sampler : Test {
    // Outside the demonstration, a sample taken with both flags clear holds none in every series.
    Sampler() { store.cyclRegT1Received = store.cyclFrigoReceived = true; }

    // Slot `slot` of the eight series.
    std::vector<int> sample(int slot) const {
        return {ring.tabText[slot],       ring.tabZone1[slot],      ring.tabZone2[slot],
                ring.tabTeauDepart[slot], ring.tabTeauRetour[slot], ring.tabSMode[slot],
                ring.tabAppoint[slot],    ring.tabPwRelec[slot]};
    }

    // start() takes a sample at once and moves indice past it, hence indice - 1; destroyInstance()
    // lets the next call start again. This holds as long as indice has not gone round to 0.
    std::vector<int> nextSample() {
        sampler.start();
        sampler.destroyInstance();
        return sample(ring.indice - 1);
    }

    std::pair<int, int> nextZones() {
        const std::vector<int> values = nextSample();
        return {values[1], values[2]};
    }

    ManualClock clock;
    PacValues store;
    const S_PARAM_TPS_REEL& ring = store.sParamTpsReel;
    DataTpsReelService sampler{clock, store};
};

TEST_F(Sampler, TakesTheControllersValues) {
    auto& cyclic = store.cyclRegT1;
    store.cyclFrigo.sCycFriCommun.i16Text = -35;
    cyclic.sStatutZx[0].i16Tint = 201;
    cyclic.sStatutZx[1].i16Tint = 202;
    cyclic.sStatutPrimaire.i16TeauDepart = 410;
    cyclic.sStatutPrimaire.i16TeauRetour = 360;
    cyclic.sStatutPrimaire.i16TeauBallonTampon = 450;
    cyclic.sStatutPac.S_Mode = 10;
    cyclic.sStatutPac.Appoint = 3;
    cyclic.sStatutPac.sOutTorReg.PW_Relec = 2;
    // Types 0 to 2 show the two zones; 3 to 5 put the buffer's 450 in the first series and none in
    // the second.
    for (int type = 0; type <= 5; ++type) {
        store.sParam_PAC_III.TypeRegul = type;
        EXPECT_THAT(nextSample(),
                    ElementsAre(-35, type <= 2 ? 201 : 450, type <= 2 ? 202 : none, 410, 360, 10, 3, 2));
    }

    store.sParam_PAC_III.TypeRegul = 0;
    // With thermostat type 1 or 2 a zone shows its input instead of its temperature: 100 while
    // clear; when set, 150 for the first zone and 190 for the second.
    store.sParam_Zx_III[0].TypeThermostat = 1;
    EXPECT_THAT(nextZones(), Pair(100, 202));
    store.sParam_Zx_III[1].TypeThermostat = 2;
    cyclic.sStatutPac.sFonctionInTor.bTorTH1 = 1;
    EXPECT_THAT(nextZones(), Pair(150, 100));
    cyclic.sStatutPac.sFonctionInTor.bTorTH2 = 1;
    EXPECT_THAT(nextZones(), Pair(150, 190));
}

TEST_F(Sampler, GivesNoSampleOfWhatTheHeatPumpHasNotSentYet) {
    store.cyclFrigo.sCycFriCommun.i16Text = -35;
    store.cyclRegT1.sStatutZx[0].i16Tint = 201;
    store.cyclRegT1.sStatutPrimaire.i16TeauDepart = 410;
    store.sParam_Zx_III[1].TypeThermostat = 1;  // a marker, 100 with its input clear
    // i16Text comes with the refrigerant values, the other seven series with the status. The zeros
    // in the third case are received values, unlike none.
    const struct {
        bool status, refrigerant;
        std::vector<int> sample;
    } cases[]{
        {false, false, {none, none, none, none, none, none, none, none}},
        {false, true, {-35, none, none, none, none, none, none, none}},
        {true, false, {none, 201, 100, 410, 0, 0, 0, 0}},
    };
    for (const auto& [status, refrigerant, expected] : cases) {
        store.cyclRegT1Received = status;
        store.cyclFrigoReceived = refrigerant;
        const int slot = ring.indice;
        EXPECT_EQ(nextSample(), expected) << status << refrigerant;
        // A sample without values still uses up its slot, so the slots keep their place in time.
        EXPECT_EQ(ring.indice, slot + 1);
    }

    store.sParam_PAC_III.TypeRegul = RegulationType::ExternalBuffer;
    store.cyclRegT1Received = false;
    EXPECT_THAT(nextZones(), Pair(none, none));
}

TEST_F(Sampler, TakesTheDemonstrationsValues) {
    // The demonstration has its values from the start.
    store.cyclRegT1Received = store.cyclFrigoReceived = false;
    store.demo = true;
    store.v2CycT1Val3 = 35;
    std::tie(store.demoMesure1, store.demoMesure2, store.demoMesure3, store.demoMesure4, store.demoMesure5) =
        std::tuple(215, 200, 450, 400, 524);
    store.sStatut_Mode_PAC.S_Mode = 8;
    store.sStatut_Mode_PAC.Appoint = 2;
    store.demoSortiesTor.PW_Relec = 1;
    store.sParam_PAC_III.TypeRegul = 2;
    EXPECT_THAT(nextSample(), ElementsAre(35, 215, 200, 450, 400, 8, 2, 1));
    store.sParam_PAC_III.TypeRegul = 3;
    EXPECT_THAT(nextZones(), Pair(524, none));

    // tempTypeRegul takes precedence over the TypeRegul of 3 set above, so the two zones come
    // back.
    store.tempTypeRegul = 2;
    EXPECT_THAT(nextZones(), Pair(215, 200));
    store.sParam_Zx_III[0].TypeThermostat = store.sParam_Zx_III[1].TypeThermostat = 1;
    // In the demonstration a set input shows as 190 for the first zone and 195 for the second.
    store.demoEntreesTor.In2 = 1;
    EXPECT_THAT(nextZones(), Pair(190, 100));
    store.demoEntreesTor.In3 = 1;
    EXPECT_THAT(nextZones(), Pair(190, 195));
}

TEST_F(Sampler, GoesRoundInAnHour) {
    sampler.start();
    sampler.start();
    // One sample at the first start() and 358 more by 3580 s fill slots 0 to 358; the second
    // start() adds none. The next 11 s take in 3590 and 3600 s, which fill slot 359 and then slot
    // 0 again.
    clock.advance(3589s);
    EXPECT_EQ(ring.indice, 359);
    EXPECT_FALSE(ring.bPlein);
    EXPECT_THAT(sample(359), Each(none));

    store.cyclFrigo.sCycFriCommun.i16Text = 70;
    clock.advance(11s);
    EXPECT_TRUE(ring.bPlein);
    EXPECT_EQ(ring.indice, 1);
    EXPECT_THAT((std::array{ring.tabText[359], ring.tabText[0], ring.tabText[1]}), ElementsAre(70, 70, 0));
}

TEST(Demonstration, FollowsItsWave) {
    LinkBench bench(Link::Demo);
    PacValues& store = bench.store;
    auto& status = store.sStatut_Mode_PAC;
    const auto measures = [&] {
        return std::array{store.demoMesure1, store.demoMesure2,          store.demoMesure3,
                          store.demoMesure4, store.demoMesure5,          store.v2CycT2Val1,
                          store.v2CycT1Val3, store.i16In_Pression_HP410, store.i16In_Pression_BP410};
    };
    bench.values.add(PacValuesSetDemoEvent{});
    settle();
    status = {};
    status.S_Mode = 1;

    bench.transport().connect({});
    EXPECT_THAT(measures(), ElementsAre(215, 200, 207, 200, 524, 13, 35, 166, 136));
    bench.transport().connect({});  // one step, and no second timer
    EXPECT_THAT(measures(), ElementsAre(216, 201, 207, 200, 525, 14, 36, 161, 131));
    // Nine steps take demoMesure5 from 525 to 534; a second timer would double them.
    bench.advance(90s);  // the upper turn
    EXPECT_THAT(measures(), ElementsAre(220, 205, 460, 410, 534, 18, 40, 116, 86));
    EXPECT_THAT((std::array{status.S_Mode, status.Appoint, status.Exception}), ElementsAre(2, 1, 3));

    bench.transport().disconnect();
    // No step runs while disconnected, and connecting takes one, 534 to 535. The 22 steps after
    // that go down to 513.
    bench.advance(60s);
    bench.transport().connect({});
    EXPECT_EQ(store.demoMesure5, 535);
    bench.advance(220s);  // the bottom
    EXPECT_THAT(measures(), ElementsAre(210, 195, 439, 389, 513, 8, 30, 221, 191));

    status.S_Mode = 8;
    std::vector<int> boosted;
    // 44 steps make one whole wave, from 513 up to 535 and back. PW_Relec is on from 3 to 9 above
    // 524 on the way up; were it on during the way down too, 9 to 3 would follow.
    for (int step = 0; step < 44; ++step) {
        bench.advance(10s);
        if (store.demoSortiesTor.PW_Relec == 1) boosted.push_back(store.demoMesure5 - 524);
    }
    EXPECT_THAT(boosted, ElementsAre(3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(status.S_Mode, 0);
}

}  // namespace
}  // namespace kelvio
