// usage: fake-controller [MODEL]
// Serves a heat pump of that model (16 to 21; 16 by default) on loopback, directly and behind a relay.

#include <QCoreApplication>

#include "platform/console.h"
#include "support/fake_relay.h"

int main(int argc, char** argv) {
    using namespace kelvio;
    constexpr quint16 directPort = 9641;
    constexpr quint16 relayPort = 9664;

    QCoreApplication application(argc, argv);
    // toInt() gives 0 for text that is not a number, so a mistyped model falls below the range and
    // ends in the usage message with status 2, as a second argument does.
    const int model = argc > 1 ? QString(argv[1]).toInt() : Model::Torix;
    if (argc > 2 || model < Model::Torix || model > Model::Solvara) {
        qCritical("usage: fake-controller [MODEL], with a model from 16 to 21");
        return 2;
    }

    SystemClock clock;
    FakeController controller(clock, model, directPort);
    FakeRelay relay(controller, relayPort);
    // A port of 0 marks a side that could not listen. Both are checked before any line is printed,
    // so the addresses below appear only when both can be reached.
    if (controller.port() == 0 || relay.address().port == 0) {
        qCritical("Port %d or %d is in use.", directPort, relayPort);
        return 1;
    }
    // Prints one line for each frame passed to it. Emptying received each time keeps it from
    // growing for as long as the program runs.
    controller.intercept = [&](const Frame& frame) {
        controller.received.clear();
        printLine(QString("%1 %2/%3, %4 bytes")
                      .arg(frame.ctrl == CONTROL::Read ? "read" : "write")
                      .arg(frame.com)
                      .arg(frame.scom)
                      .arg(frame.data.size()));
        return false;
    };

    printLine(QString("Model %1 on 127.0.0.1, port %2.").arg(model).arg(directPort));
    printLine(
        QString("Relay on port %1: log in as %2, password \"secret\".").arg(relayPort).arg(relay.email));
    return application.exec();
}
