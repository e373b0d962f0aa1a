/*
 * Walks through the energy and live history pages and takes a snapshot at each stop. Each tap
 * starts from the page the one before it left open, so a chain cannot be reordered freely.
 * recordAnHour fills the sample ring directly, which spares the test an hour of simulated time.
 */
#include "pages/energie/consommation_page.h"
#include "pages/energie/historique_page.h"
#include "support/ui/app.h"

namespace kelvio {
namespace {

// A winter hour: heating, a defrost with the backup heater, then hot water.
void recordAnHour(S_PARAM_TPS_REEL& ring) {
    // A slot stands for ten seconds and temperatures are in tenths of a degree. The defrost lowers
    // the flow by 3 per slot, down to 8.7 °C at slot 159, and hot water raises it by 2 per slot,
    // up to 13.8 °C at slot 319.
    for (int slot = 0; slot < S_PARAM_TPS_REEL::slotCount; ++slot) {
        const auto wave = [slot](int height, double period) {
            return qRound(height * std::sin(slot / period));
        };
        const bool defrost = slot >= 130 && slot < 160;
        const bool hotWater = slot >= 250 && slot < 320;
        ring.tabText[slot] = -25 + slot / 9 + wave(4, 25);
        ring.tabZone1[slot] = 206 + wave(7, 55);
        ring.tabZone2[slot] = 184 + slot / 40 + wave(3, 35);
        ring.tabTeauDepart[slot] = 370 + wave(15, 30) +
                                   (hotWater  ? 2 * (slot - 250)
                                    : defrost ? 3 * (130 - slot)
                                              : 0);
        ring.tabTeauRetour[slot] = ring.tabTeauDepart[slot] - 45 + wave(6, 18);
        ring.tabSMode[slot] = hotWater ? RunState::HotWater : slot < 30 ? RunState::Off : RunState::Heating;
        ring.tabAppoint[slot] = defrost;
        ring.tabPwRelec[slot] = hotWater && slot > 295;
    }
    // Position 0 makes slot 0 the oldest sample, so the curves run in the order written above.
    ring.indice = 0;
}

TEST(Gallery, Energy) {
    App app = connected([](PacValues& pump) { pump.sOption_PAC_III.CoeffComptagePW = 1; });
    // The 6 s cover the chart's three requests, sent two seconds apart.
    app.open<ConsommationPage>().snapshot().tap("HISTO_PRODUITES").wait(6s);
    app.snapshot("months").tap("24_JOURS").tap("CHAUD");
    app.snapshot("days").tap("24_HEURES").tap("PISCINE");
    app.snapshot("hours").back().tap("CUMUL_CONSOMMEES").wait(2s);
    app.snapshot().previous("PERIODE");
    app.snapshot("partial").tap("RAZ");
    app.snapshot();
}

TEST(Gallery, LiveHistory) {
    App app = connected([](PacValues& pump) {
        pump.sParam_PAC_III.TypeRegul = RegulationType::BufferTwoZones;
        pump.sOption_PAC_III.sZone = 0b11;
    });
    recordAnHour(app.store().sParamTpsReel);
    app.open<HistoriquePage>().snapshot("rooms").tap("CHANGER_DE_COURBES");
    app.snapshot("water");

    App unplugged;
    unplugged.open<HistoriquePage>().snapshot("not-connected").tap("RETURN");
    EXPECT_EQ(unplugged.depth(), 1);
}

}  // namespace
}  // namespace kelvio
