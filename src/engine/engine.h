#pragma once

#include <memory>

#include "app/entry.h"
#include "engine/engine_project.h"
#include "engine/messenger.h"
#include "engine/task_source.h"

class QApplication;

namespace kelvio {

// What a plug-in may reach of its engine.
struct PluginRegistrar {
    Messenger& messenger;
    QWidget& view;
};

// Qt, with the program library loaded. A process holds one at a time.
class Engine final : public Host, public TaskSource {
public:
    // Null, with the reason on the standard error, when the library cannot be used.
    // Without a display Qt cannot return at all: the process then ends with code 1.
    static std::unique_ptr<Engine> create(const EngineProject& project);
    ~Engine();

    // Runs the library's entry and puts its root in `view`. Null, with a message, when it refuses to start.
    QWidget* start(QWidget& view);
    // For a started engine.
    PluginRegistrar registrar() { return {messenger_, *view_}; }

    QStringList arguments() const override { return arguments_; }
    QSize viewSize() const override;
    void invoke(const QString& channel, const QString& method, const QString& argument) override;
    Nanos processMessages() override;

private:
    Engine();

    std::unique_ptr<QApplication> application_;
    Messenger messenger_;
    QStringList arguments_;
    Entry* entry_ = nullptr;
    QWidget* view_ = nullptr;
};

}  // namespace kelvio
