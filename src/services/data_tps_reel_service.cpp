/*
 * Samples the heat pump's values every ten seconds into a ring in the store, and also announces on
 * `stream` every second. Each sample is one `Reading`, from the controller's or the demo's values,
 * written across the series at `indice` before `moveOn` advances it. `destroyInstance` stops both
 * timers but leaves the ring and `lastSampleTime`, from which the next `start` works out how many
 * slots to leave without a sample.
 */
#include "services/data_tps_reel_service.h"

#include <algorithm>

#include "paccom/pac_values.h"
#include "platform/console.h"

namespace kelvio {
namespace {

constexpr Millis samplingPeriod = 10s;
constexpr Millis tickPeriod = 1s;

// A zone on a thermostat has no temperature: its curve steps between two levels instead.
constexpr int inputClearLevel = 100;

// `zoneSample` picks one of these for the curve: the temperature, or, when the thermostat input is
// set, the level in `inputSetLevel`.
struct ZoneReading {
    int temperature;
    int thermostatInput;
    int inputSetLevel;
};

struct Reading {
    // Whether the outdoor temperature, and all the other values, have come from the heat pump yet.
    bool outdoorMeasured, statusMeasured;
    int outdoor;
    int regulationType;
    // Sampled only when `showsZones` accepts `regulationType`; otherwise `bufferTank` goes into
    // the first zone's series.
    std::array<ZoneReading, 2> zones;
    int bufferTank, flow, waterReturn;
    int mode, backup, electricStage;
};

// The outdoor temperature comes from `cyclFrigo` and the other measurements from `cyclRegT1`, so
// each group has its own flag. With both thermostat inputs set, the zones get 150 and 190, which
// keeps their curves apart.
Reading controllerReading(const PacValues& store) {
    const auto& status = store.cyclRegT1.sStatutPac;
    const auto& primary = store.cyclRegT1.sStatutPrimaire;
    const auto& zones = store.cyclRegT1.sStatutZx;
    return {.outdoorMeasured = store.cyclFrigoReceived,
            .statusMeasured = store.cyclRegT1Received,
            .outdoor = store.cyclFrigo.sCycFriCommun.i16Text,
            .regulationType = store.sParam_PAC_III.TypeRegul,
            .zones = {{{zones[0].i16Tint, status.sFonctionInTor.bTorTH1, 150},
                       {zones[1].i16Tint, status.sFonctionInTor.bTorTH2, 190}}},
            .bufferTank = primary.i16TeauBallonTampon,
            .flow = primary.i16TeauDepart,
            .waterReturn = primary.i16TeauRetour,
            .mode = status.S_Mode,
            .backup = status.Appoint,
            .electricStage = status.sOutTorReg.PW_Relec};
}

// Demo values wait for no reception, so both flags are true. `tempTypeRegul`, when it holds a
// value, goes before the stored parameter.
Reading demoReading(const PacValues& store) {
    return {.outdoorMeasured = true,
            .statusMeasured = true,
            .outdoor = store.v2CycT1Val3,
            .regulationType = store.tempTypeRegul.value_or(store.sParam_PAC_III.TypeRegul),
            .zones = {{{store.demoMesure1, store.demoEntreesTor.In2, 190},
                       {store.demoMesure2, store.demoEntreesTor.In3, 195}}},
            .bufferTank = store.demoMesure5,
            .flow = store.demoMesure3,
            .waterReturn = store.demoMesure4,
            .mode = store.sStatut_Mode_PAC.S_Mode,
            .backup = store.sStatut_Mode_PAC.Appoint,
            .electricStage = store.demoSortiesTor.PW_Relec};
}

bool showsZones(int type) {
    return type == RegulationType::Direct || type == RegulationType::TwoZoneModule ||
           type == RegulationType::BufferTwoZones;
}

// For the controller's first zone without a radio thermostat, a set input gives 150 and a clear
// one 100.
int zoneSample(const S_PARAM_ZX& parameters, const ZoneReading& zone) {
    if (parameters.TypeThermostat == ThermostatType::Radio) return zone.temperature;
    return zone.thermostatInput != 0 ? zone.inputSetLevel : inputClearLevel;
}

// After slot `slotCount - 1` comes slot 0, and that first wrap sets `bPlein`. From then on
// `indice` is both the next slot to write and the oldest one.
void moveOn(S_PARAM_TPS_REEL& ring) {
    ring.indice = (ring.indice + 1) % S_PARAM_TPS_REEL::slotCount;
    if (ring.indice == 0) ring.bPlein = true;
}

}  // namespace

void DataTpsReelService::start() {
    if (sampling_.active()) return;
    // Must come before the sample, because `updateTempsReel` renews the `lastSampleTime` from
    // which the gap is measured.
    skipTimeWithoutSamples();
    updateTempsReel();
    sampling_.every(samplingPeriod, [this] { updateTempsReel(); });
    tick_.every(tickPeriod, [this] { emit stream.announced(); });
}

void DataTpsReelService::destroyInstance() {
    sampling_.cancel();
    tick_.cancel();
}

// A link that was down for a while leaves its time as slots without a sample, so that every sample keeps
// its age; after an hour, none is left.
void DataTpsReelService::skipTimeWithoutSamples() {
    S_PARAM_TPS_REEL& ring = store_.sParamTpsReel;
    if (!ring.lastSampleTime) return;
    // To the nearest period; the sample about to be taken has the last of them.
    const std::int64_t periods = (clock_.now() - *ring.lastSampleTime + samplingPeriod / 2) / samplingPeriod;
    // After 34 s, (34 + 5) / 10 gives 3 periods: two slots are skipped and the new sample takes
    // the third. After 4 s it gives 0, so `skipped` is -1 and the loop does not run. The cap is
    // one full turn of the ring, which already overwrites every slot.
    const std::int64_t skipped = std::min<std::int64_t>(periods - 1, S_PARAM_TPS_REEL::slotCount);
    for (std::int64_t step = 0; step < skipped; ++step) {
        for (S_PARAM_TPS_REEL::Series* series : ring.series())
            (*series)[ring.indice] = S_PARAM_TPS_REEL::noSample;
        moveOn(ring);
    }
}

void DataTpsReelService::updateTempsReel() {
    const Reading reading = store_.demo ? demoReading(store_) : controllerReading(store_);
    S_PARAM_TPS_REEL& ring = store_.sParamTpsReel;
    const int slot = ring.indice;

    const auto write = [slot](S_PARAM_TPS_REEL::Series& series, bool measured, int value) {
        series[slot] = measured ? value : S_PARAM_TPS_REEL::noSample;
    };
    const bool status = reading.statusMeasured;
    write(ring.tabText, reading.outdoorMeasured, reading.outdoor);
    if (showsZones(reading.regulationType)) {
        write(ring.tabZone1, status, zoneSample(store_.sParam_Zx_III[0], reading.zones[0]));
        write(ring.tabZone2, status, zoneSample(store_.sParam_Zx_III[1], reading.zones[1]));
    } else {
        write(ring.tabZone1, status, reading.bufferTank);
    }
    write(ring.tabTeauDepart, status, reading.flow);
    write(ring.tabTeauRetour, status, reading.waterReturn);
    write(ring.tabSMode, status, reading.mode);
    write(ring.tabAppoint, status, reading.backup);
    write(ring.tabPwRelec, status, reading.electricStage);

    // Renewed even when the values were written as `noSample`, since the slot has been used up all
    // the same.
    ring.lastSampleTime = clock_.now();
    // Only once the series have been written at `slot`; listeners are told after that, so they
    // find the sample complete.
    moveOn(ring);
    printLine("updated tps reel");
    emit stream.announced();
}

}  // namespace kelvio
