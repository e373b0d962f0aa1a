#pragma once

#include <QtGui/qwindowdefs.h>
#include <QSize>
#include <memory>
#include <optional>

#include "engine/engine.h"

namespace kelvio {

// Owns an engine and its view: the native window that the library's root widget fills.
class ViewController {
public:
    // The view is a frameless child of the native window `parent` or, without one, a window of its own,
    // not yet shown. Null when there is no engine or its library does not start.
    static std::unique_ptr<ViewController> create(QSize size, std::unique_ptr<Engine> engine, WId parent = 0);
    ~ViewController();

    Engine& engine() { return *engine_; }
    QWidget& view();
    WId viewWindow();

    // Offers a message of the parent window (a MSG) to the native event filters; a result if one took it.
    std::optional<qintptr> handleTopLevelMessage(void* message);

private:
    class View;
    explicit ViewController(std::unique_ptr<Engine> engine);

    // In the reverse order of their destruction.
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<QWindow> parent_;
    std::unique_ptr<View> view_;
};

}  // namespace kelvio
