#include "services/com/demo_service.h"

#include "platform/console.h"
#include "services/services.h"

namespace kelvio {
namespace {

constexpr Millis stepPeriod = 10s;
constexpr int turningPoint = 10;

// The operating states follow one another, one for each period of the wave.
constexpr int stateCount = 9;
constexpr int firstRunningState = 2;  // the only one in which the backup heater changes
constexpr int lastState = 8;          // the only one in which the electric stage comes on
constexpr int backupCount = 4, exceptionCount = 4;

// `base` + `wave` / 2, with halves rounded up.
int plusHalf(int base, int wave) {
    return (2 * base + wave + 1) / 2;
}

}  // namespace

DemoService::DemoService(Services& services) : services_(services), timer_(services.platform.clock) {}

void DemoService::connect(const std::optional<ConnectParams>&, Completer<bool> done) {
    printLine("connect demo");
    animate();
    timer_.every(stepPeriod, [this] { animate(); });
    done.complete(true);
}

void DemoService::disconnect() {
    timer_.cancel();
    services_.sampler.destroyInstance();
}

void DemoService::sendTrame(const Frame& frame, bool, Completer<SendResult> done) {
    reportWritten(frame);
    done.complete(SendResult::Done);
}

void DemoService::animate() {
    updateDemoData(services_.store);
    announceStore();
}

void DemoService::updateDemoData(PacValues& store) {
    const int wave = counter_;
    auto& status = store.sStatut_Mode_PAC;

    counter_ += step_;
    if (wave == step_ * turningPoint) {
        if (step_ > 0) status.S_Mode = (status.S_Mode + 1) % stateCount;
        step_ = -step_;
    }
    if (status.S_Mode == firstRunningState) status.Appoint = (status.Appoint + 1) % backupCount;
    status.Exception = (status.Exception + 1) % exceptionCount;
    store.demoSortiesTor.PW_Relec = status.S_Mode == lastState && step_ > 0 && counter_ > 3;

    const bool running = status.S_Mode >= firstRunningState;
    store.demoMesure1 = plusHalf(215, wave);
    store.demoMesure2 = plusHalf(200, wave);
    store.demoMesure3 = running ? 450 + wave : 207;
    store.demoMesure4 = running ? 400 + wave : 200;
    store.demoMesure5 = 524 + wave;
    store.v2CycT2Val1 = plusHalf(13, wave);
    store.v2CycT1Val3 = plusHalf(35, wave);
    store.i16In_Pression_HP410 = 166 - 5 * wave;
    store.i16In_Pression_BP410 = 136 - 5 * wave;
    printLine("updated demo data");
}

}  // namespace kelvio
