/*
 * Turns events and link statuses into one connection state. Both are deferred to the event loop
 * and end in an on() overload. An attempt goes from DeviceConnectTryEvent through the transport's
 * connect() to download(), and finishes in DeviceConnectedState or in endLink(). transport_ and
 * attempt_ describe the attempt under way, and forgetHeatPump() clears them together, so that no
 * callback owned by attempt_ acts on a link that was given up.
 */
#include "bloc/device_connection_bloc.h"

#include "bloc/config_download.h"
#include "platform/console.h"
#include "services/services.h"

namespace kelvio {
namespace {

// In the order of DeviceConnectionState.
constexpr const char* stateNames[]{"null",
                                   "DeviceConnectingState",
                                   "DeviceConnectingUpdateState",
                                   "DeviceConnectedState",
                                   "DeviceDisconnectedState",
                                   "DeviceConnectionFailedState",
                                   "DeviceConnectionFailedMultipleState",
                                   "DeviceConnectionFailedExpireState",
                                   "DeviceConnectionFailedAbsencePacState"};
// This checks the number of names only. Their order must be kept by hand, since the names are
// looked up by state_.index().
static_assert(std::size(stateNames) == std::variant_size_v<DeviceConnectionState>);

// A crash counts as a plain disconnection, and Attached starts an attempt without connection
// parameters.
DeviceConnectionEvent eventFor(LinkStatus status) {
    switch (status) {
        case LinkStatus::Crashed:
        case LinkStatus::Disconnected: return DeviceDisconnectedEvent{};
        case LinkStatus::Connected: return DeviceConnectedEvent{};
        case LinkStatus::Attached: return DeviceConnectTryEvent{};
        case LinkStatus::Failed: return DeviceConnectFailedEvent{};
        case LinkStatus::MultipleConnexion: return DeviceConnectFailedMultipleEvent{};
        case LinkStatus::Expired: return DeviceConnectFailedExpireEvent{};
        case LinkStatus::AbsencePac: return DeviceConnectFailedAbsencePacEvent{};
    }
    Q_UNREACHABLE();
}

}  // namespace

DeviceConnectionBloc::DeviceConnectionBloc(Services& services) : services_(services) {}

DeviceConnectionBloc::~DeviceConnectionBloc() {
    // A link outlives a restart of the root, but not with half a configuration that nobody will complete.
    if (!is<DeviceConnectingState>() || !transport_) return;
    transport_->disconnect();
    forgetHeatPump();
}

void DeviceConnectionBloc::add(Event event) {
    later(this, [this, event = std::move(event)] { handle(event); });
}

// The overload is chosen by the event's type, so an event added to the variant without its own
// on() does not compile.
void DeviceConnectionBloc::handle(const Event& event) {
    std::visit([this](const auto& kind) { on(kind); }, event);
}

// Listening starts before the attempt, which is only queued here and will replace this
// subscription with its own.
void DeviceConnectionBloc::on(const DeviceConnectionInitialEvent&) {
    if (ICOMService* transport = services_.provider.service()) listenTo(*transport);
    add(DeviceConnectTryEvent{});
}

void DeviceConnectionBloc::on(const DeviceConnectTryEvent& event) {
    ICOMService* const transport = services_.provider.service();
    // An attempt under way or an established link is left alone, so a repeated try or a late
    // Attached status does not restart it.
    if (is<DeviceConnectingState>() || is<DeviceConnectedState>()) return;

    printLine(stateNames[state_.index()]);
    transport_ = transport;
    if (transport) listenTo(*transport);
    const bool english = services_.preferences.getValue(preference::locale) == u"en";
    // This comes before the test for a missing transport. From DeviceDisconnectedState, endLink()
    // would otherwise set a state of the same kind, and nobody would hear that the try had failed.
    setState(DeviceConnectingState{english ? "Connecting..." : "Connexion..."});

    printLine("trying to connect");
    if (!transport) return endLink(DeviceDisconnectedState{});
    // Made before connect(), which takes it as the owner of the answer. Assigning it also deletes
    // the previous attempt's owner.
    attempt_ = std::make_unique<QObject>();
    const auto onConnected = [this](bool connected) {
        if (!connected) return endLink(DeviceDisconnectedState{});
        download();
    };
    transport->connect(event.params, {attempt_.get(), onConnected});
}

void DeviceConnectionBloc::on(const DeviceSendTrameEvent& event) {
    ICOMService* transport = services_.provider.service();
    if (!transport) return;
    // noWait counts only for a frame that is sent once.
    if (event.repeatOf) return transport->sendRepeat(event.trame, event.repeatOf);
    transport->sendTrame(event.trame, event.noWait);
}

void DeviceConnectionBloc::on(const DeviceDropRepeatsEvent& event) {
    if (ICOMService* transport = services_.provider.service()) transport->dropRepeats(event.repeatOf);
}

// The link has gone by itself, its recording ended by the transport: the title and the store stay as
// they are, the live history included. An attempt that was downloading fails on its own.
void DeviceConnectionBloc::on(const DeviceDisconnectedEvent&) {
    services_.pauseHeatPump();
    setState(DeviceDisconnectedState{});
}

// A new subscription drops what the earlier link reported and this machine has not handled yet.
void DeviceConnectionBloc::listenTo(ICOMService& transport) {
    status_ = transport.getStatusStream().listen([this](LinkStatus status) {
        printLine("status stream :");
        printLine(statusText(status));
        // Handling is deferred because it may disconnect the transport or replace this very
        // subscription, which should not happen while the stream is still delivering the status.
        later(status_.get(), [this, status] { onStatus(status); });
    });
}

void DeviceConnectionBloc::onStatus(LinkStatus status) {
    const Event event = eventFor(status);
    // A link that has ended confirms it late, when the store may already hold the user's next choice.
    if (!transport_ && std::holds_alternative<DeviceDisconnectedEvent>(event)) {
        // Only the state follows; handle() would also pause the heat pump in the services.
        return setState(DeviceDisconnectedState{});
    }
    handle(event);
}

void DeviceConnectionBloc::download() {
    services_.preferences.setValue(preference::uploadingApk, false);

    const auto finish = [this](bool succeeded) {
        if (!succeeded) return endLink(DeviceDisconnectedState{});
        setState(DeviceConnectedState{});
    };
    const auto onProgress = [this](int percent) {
        setState(DeviceConnectingUpdateState{});
        setState(DeviceConnectingState{QString("Recup config %1%").arg(percent)});
    };
    const auto onDownloaded = [this, finish](bool succeeded) {
        // The embedded screen counts as connected only after its update question has been answered
        // too. Elsewhere the end of the download decides alone.
        if (!succeeded || !services_.config.isEmbedded()) return finish(succeeded);
        transport_->sendTrame(updateAsk(services_), false,
                              {attempt_.get(), [finish](SendResult result) { finish(wasAnswered(result)); }});
    };
    ConfigDownload{.owner = attempt_.get(),
                   .transport = *transport_,
                   .store = services_.store,
                   .needsEveryRecord = true,
                   .onProgress = onProgress,
                   .onEnd = onDownloaded}
        .start();
}

void DeviceConnectionBloc::endLink(State state) {
    services_.platform.window.setWindowTitle(services_.config.brandName());
    // Without an attempt, for instance on a DeviceDisconnectEvent before any try, the provider's
    // current transport is the one to shut.
    if (ICOMService* transport = transport_ ? transport_ : services_.provider.service()) {
        transport->disconnect();
    }
    forgetHeatPump();
    // Set last, so that a listener that reacts at once finds the old link forgotten and can begin
    // a new one.
    setState(std::move(state));
}

// The null transport_ is also how onStatus() recognises the late confirmation of a link that has
// already ended.
void DeviceConnectionBloc::forgetHeatPump() {
    transport_ = nullptr;
    attempt_.reset();
    services_.forgetHeatPump();
}

// Only the kind is compared, so a new text in the same kind of state is dropped and state_ keeps
// the old one.
void DeviceConnectionBloc::setState(State state) {
    if (state.index() == state_.index()) return;
    state_ = std::move(state);
    emit stateChanged(state_);
}

}  // namespace kelvio
