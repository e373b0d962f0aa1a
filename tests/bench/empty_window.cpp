// An empty window of the size that Kelvio's opens at: what its start-up is held against. It runs until it is
// closed, or until the preloaded stopwatch ends it at its first paint.

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "runner/placement.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(kelvio::mainWindowSize(QGuiApplication::primaryScreen()->size()));
    window.move(kelvio::mainWindowOrigin);
    window.show();
    return QApplication::exec();
}
