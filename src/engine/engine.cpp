#include "engine/engine.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "engine/desktop.h"

namespace kelvio {
namespace {

void print(const QString& line) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

void reportFailure(const QString& reason) {
    print("Kelvio cannot start: " + reason);
}

// Qt would abort, which reads as a crash.
void exitOnFatal(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) return print(text);
    reportFailure("no window can be opened.\n" + text.trimmed());
    std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<QApplication> startQt() {
    // Qt keeps these. It is not shown the real command line, from which it would take options of its own.
    static char name[] = "kelvio";
    static char* arguments[] = {name, nullptr};
    static int count = 1;

    const QtMessageHandler previous = qInstallMessageHandler(exitOnFatal);
    auto application = std::make_unique<QApplication>(count, arguments);
    qInstallMessageHandler(previous);
    // Fields and their menus then look the same on every desktop.
    QApplication::setStyle("Fusion");
    return application;
}

}  // namespace

Engine::Engine() : application_(startQt()) {}

Engine::~Engine() = default;

std::unique_ptr<Engine> Engine::create(const EngineProject& project) {
    std::unique_ptr<Engine> engine(new Engine);
    for (const std::string& argument : project.entryPointArguments) {
        engine->arguments_ << QString::fromStdString(argument);
    }

    const QString path =
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QString::fromStdU16String(project.programLibraryPath.generic_u16string()));
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFile::exists(path)) {
        reportFailure(shown + " is missing.");
        return nullptr;
    }
    // Never unloaded: Qt keeps pointers to its fonts, types and resources to the very end.
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    engine->entry_ = reinterpret_cast<Entry*>(library.resolve(entryName));
    if (!engine->entry_) {
        reportFailure(library.isLoaded() ? shown + " is not Kelvio's library." : library.errorString());
        return nullptr;
    }
    return engine;
}

QWidget* Engine::start(QWidget& view) {
    view_ = &view;
    try {
        if (QWidget* root = entry_(*this)) {
            root->setParent(&view);
            return root;
        }
        reportFailure("its library refused to.");
    } catch (const std::exception& error) {
        reportFailure(QString::fromUtf8(error.what()));
    }
    return nullptr;
}

QSize Engine::viewSize() const {
    return view_ ? view_->size() : QSize();
}

void Engine::invoke(const QString& channel, const QString& method, const QString& argument) {
    messenger_.send(channel, method, argument);
}

Nanos Engine::processMessages() {
    desktop::deliverInput();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Qt's timers, sockets and posted events each wake the loop with a window message of their own.
    return noTask;
}

}  // namespace kelvio
