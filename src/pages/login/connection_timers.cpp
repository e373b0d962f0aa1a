#include "pages/login/connection_timers.h"

#include "bloc/device_connection_bloc.h"
#include "paccom/commands.h"
#include "services/services.h"

namespace kelvio {
namespace {

constexpr Millis firstRepeat = 3s;
constexpr Millis repeatGap = 1s;
constexpr int repeatRounds = 2;
constexpr Millis giveUpDelay = 20s;

}  // namespace

ConnectionTimers::ConnectionTimers(const Context& context) {
    Services& services = context.services;
    const Frame requests[]{SC_RECUP_GENERAL::build(services.store, LIEN_COM::CommunicationBoard),
                           SC_RECUP_GENERAL::build(services.store, LIEN_COM::RegulationBoard),
                           SC_RECUP_TRAME2::build(services.store)};
    Millis delay = firstRepeat;
    for (int round = 0; round < repeatRounds; ++round) {
        for (const Frame& request : requests) {
            slots_.emplace_back(services.platform.clock, delay, [&services, request] {
                if (ICOMService* transport = services.provider.service()) transport->sendTrame(request);
            });
            delay += repeatGap;
        }
    }

    // Both are queued, so the link is closed before the root that owns it goes.
    slots_.emplace_back(services.platform.clock, giveUpDelay, [context] {
        context.connection.add(DeviceDisconnectEvent{});
        context.restartRoot();
    });
}

void ConnectionTimers::arm() {
    for (Slot& slot : slots_) {
        if (!slot.timer.active()) slot.timer.once(slot.delay, slot.action);
    }
}

void ConnectionTimers::cancel() {
    for (Slot& slot : slots_) slot.timer.cancel();
}

}  // namespace kelvio
