/*
 * Answers each update from the transport or the sampler by announcing the store again to its
 * listeners. When the controller's status flags a changed configuration, it also marks the store
 * as loading and queues a ConfigDownload. The loading flag is shared through the store: it blocks
 * a second download until an update without the flags, a failure or the guard clears it.
 */
#include "bloc/pac_values_bloc.h"

#include "bloc/config_download.h"
#include "paccom/demo_data.h"
#include "platform/build_settings.h"
#include "platform/console.h"
#include "services/services.h"

namespace kelvio {
namespace {

constexpr Millis downloadGuard = 10s;

}  // namespace

PacValuesBloc::PacValuesBloc(Services& services) : services_(services), guard_(services.platform.clock) {}

PacValuesBloc::~PacValuesBloc() {
    // The store outlives this machine, and nothing else would end the wait.
    if (guard_.active()) services_.store.loading = false;
}

void PacValuesBloc::add(Event event) {
    later(this, [this, event] { std::visit([this](const auto& kind) { on(kind); }, event); });
}

void PacValuesBloc::on(const PacValuesInitialEvent&) {
    printLine("initial event");
    const auto update = [this] { add(PacValuesUpdatedEvent{}); };
    ICOMService* const transport = services_.provider.service();
    // Assigning drops the subscription to an earlier transport, even when there is no new one.
    transportValues_ = transport ? transport->getStream().listen(update) : nullptr;
    services_.sampler.start();
    samples_ = services_.sampler.stream.listen(update);
}

void PacValuesBloc::on(const PacValuesUpdatedEvent&) {
    const auto& status = services_.store.cyclRegT1.sStatutPac;
    const bool changed = status.ModifConfig != 0 || status.ModifConfigSimple != 0;
    // Worked out before announce(), which sets loading to the value of changed; tested after it,
    // this would be false every time.
    const bool download = changed && !services_.store.loading;
    if (download) guard_.once(downloadGuard, [this] { services_.store.loading = false; });
    announce(changed);
    if (download) add(PacValuesGetRecupConfigEvent{});
}

void PacValuesBloc::on(const PacValuesGetRecupConfigEvent&) {
    ICOMService* const transport = services_.provider.service();
    printLine("start recup config");
    if (!transport) return announce(false);

    const auto onEnd = [this, transport](bool succeeded) {
        // Success announces nothing: loading stays set until a later update finds the flags
        // cleared, or the guard runs out.
        if (!succeeded) return announce(false);
        if (services_.config.isEmbedded()) transport->sendTrame(updateAsk(services_));
    };
    ConfigDownload{.owner = this, .transport = *transport, .store = services_.store, .onEnd = onEnd}.start();
}

void PacValuesBloc::setMode(Mode mode, const char* consoleLine) {
    printLine(consoleLine);
    PacValues& store = services_.store;
    // At most one of the three flags is set, and Local is the mode with none.
    store.demo = mode == Mode::Demo;
    store.modeTcp = mode == Mode::Tcp;
    store.modeDistant = mode == Mode::Distant;
    if (store.demo) addDemoData(store, buildSettings::demoAccessCode);
    setUpdated();
}

void PacValuesBloc::announce(bool loading) {
    // The state in between makes the next one differ from the last. With the same store and
    // generation, setState() would otherwise drop it as equal and the screens would miss the new
    // values.
    setState(PacValuesUpdatingState{});
    services_.store.loading = loading;
    setUpdated();
}

void PacValuesBloc::setUpdated() {
    setState(PacValuesUpdatedState{&services_.store, services_.storeGeneration()});
}

void PacValuesBloc::setState(const State& state) {
    if (state == state_) return;
    state_ = state;
    emit stateChanged(state_);
}

}  // namespace kelvio
