// A program library that reports on the standard output, a line each, what its host does for it.
// Arguments: "refuse" or "throw" to fail, "retitle", and "close" to close the window once all is reported.

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <stdexcept>

#include "app/entry.h"
#include "platform/clock.h"
#include "platform/console.h"

namespace {

using namespace kelvio;

// Prints as things happen, so the order of the lines shows the order in which the host did its
// work.
class Probe final : public QWidget {
public:
    explicit Probe(Host& host) : host_(host) {
        printLine("arguments [" + host.arguments().join('|') + "]");
        printLine(QString("view %1x%2").arg(host.viewSize().width()).arg(host.viewSize().height()));
        // program_test.cpp expects the host to log that this call has no native side, and to go
        // on.
        host.invoke("nowhere", "nothing", {});
        if (host.arguments().contains("retitle")) host.setWindowTitle("Corvane - zoé@example.org");

        setPalette(QColor(0x006F95));
        setAutoFillBackground(true);
        field_.setFocus();
        connect(&field_, &QLineEdit::returnPressed, this, [this] { printLine("typed " + field_.text()); });

        // A timer, a socket and a deferred deletion: each starts the next.
        timer_.once(20ms, [this] { sendToSelf(); });
    }

    ~Probe() override { printLine("destroyed"); }

private:
    void sendToSelf() {
        // Without a port given, the system picks a free one, so serverPort() has a value only
        // after this call.
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this,
                [this] { server_.nextPendingConnection()->write("!"); });

        // The client has no parent: the byte's arrival asks for its deletion, and destroyed then
        // calls finish(). In a loop that left out deferred deletions, finish() would not run.
        auto* client = new QTcpSocket;
        connect(client, &QTcpSocket::readyRead, client, &QObject::deleteLater);
        connect(client, &QObject::destroyed, this, [this] { finish(); });
        client->connectToHost(QHostAddress::LocalHost, server_.serverPort());
    }

    void finish() {
        printLine("events served");
        if (!host_.arguments().contains("close")) return;
        printLine(
            QString("window %1 at %2,%3").arg(window()->windowTitle()).arg(window()->x()).arg(window()->y()));
        QStringList sides;
        for (const QSize size : window()->windowIcon().availableSizes())
            sides << QString::number(size.width());
        printLine("icon " + sides.join(' '));
        // Comes last, since closing the window ends the run and the lines above must be out by
        // then.
        window()->close();
    }

    void resizeEvent(QResizeEvent*) override { printLine(QString("size %1x%2").arg(width()).arg(height())); }

    void mousePressEvent(QMouseEvent* event) override {
        printLine(QString("pressed %1,%2").arg(event->position().x()).arg(event->position().y()));
    }

    Host& host_;
    SystemClock clock_;
    // Declared after clock_, which it is built from, and so destroyed before it.
    Timer timer_{clock_};
    QLineEdit field_{this};
    QTcpServer server_;
};

}  // namespace

// A null return and an exception are two failures that the host has to report. The Probe has no
// parent, so its deletion falls to the host, and the destructor's line makes it visible.
QWidget* kelvioMain(kelvio::Host& host) {
    if (host.arguments().contains("refuse")) return nullptr;
    if (host.arguments().contains("throw")) throw std::runtime_error("no translations");
    return new Probe(host);
}
