// usage: bench-connect [TIMES]
// Connects to a fake controller over loopback TIMES times (5 by default) and writes, a line each,
// "bench connect MS FLOOR_MS": the wall time from the connect event to the connected state, beside the least
// that the pacing of the link allows for the same requests when every answer takes no time at all.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>

#include "bloc/device_connection_bloc.h"
#include "bloc/pac_values_bloc.h"
#include "platform/system_platform.h"
#include "services/com/tcp_connection_service.h"
#include "services/services.h"
#include "support/fake_controller.h"

namespace kelvio {
namespace {

// Each request waits the queue's delay from the previous answer, then the first beat of the pump, counted
// from the opening of the link, that comes more than the write gap after the previous write.
Millis leastTime(const LinkSettings& link, std::size_t requests) {
    Millis answered{0};
    std::optional<Millis> written;
    while (requests-- > 0) {
        const Millis ready = answered + link.queueDelay;
        Millis beat = (ready + link.pumpPeriod - 1ms) / link.pumpPeriod * link.pumpPeriod;
        while (written && beat - *written <= QueuedTransport::writeGap) beat += link.pumpPeriod;
        written = answered = beat;
    }
    return answered;
}

// Runs the event loop until the connection is in that state, for 10 s at most.
bool reach(DeviceConnectionBloc& connection, auto isThere) {
    QEventLoop loop;
    QObject::connect(&connection, &DeviceConnectionBloc::stateChanged, &loop, [&] {
        if (isThere()) loop.quit();
    });
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    if (!isThere()) loop.exec();
    return isThere();
}

}  // namespace
}  // namespace kelvio

int main(int argc, char** argv) {
    using namespace kelvio;
    QCoreApplication application(argc, argv);
    const int times = argc > 1 ? QString(argv[1]).toInt() : 5;

    SystemPlatform machine([](const QString&) {});
    Platform& platform = machine.platform();
    Config config;
    config.init();
    config.kelvio = true;
    Services services(platform, config);
    DeviceConnectionBloc connection(services);
    PacValuesBloc values(services);
    FakeController controller(platform.clock);

    for (int attempt = 0; attempt < times; ++attempt) {
        controller.received.clear();
        values.add(PacValuesSetTCPEvent{});
        QElapsedTimer watch;
        watch.start();
        connection.add(DeviceConnectTryEvent{controller.address()});
        if (!reach(connection, [&] { return connection.is<DeviceConnectedState>(); })) {
            std::fprintf(stderr, "The program did not connect.\n");
            return 1;
        }
        const double elapsed = watch.nsecsElapsed() / 1e6;
        const Millis floor = leastTime(tcpSettings, controller.received.size());
        std::printf("bench connect %.1f %lld\n", elapsed, static_cast<long long>(floor.count()));
        std::fflush(stdout);

        services.provider.service()->disconnect();
        reach(connection, [&] { return connection.is<DeviceDisconnectedState>(); });
        // Past the write gap, which holds across a new connection.
        QEventLoop pause;
        QTimer::singleShot(QueuedTransport::writeGap * 2, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return 0;
}
