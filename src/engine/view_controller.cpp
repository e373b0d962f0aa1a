/*
 * Shows an engine's root widget inside a black widget, which is either a window of its own or a
 * child of a foreign native window. `create` settles the parent and the size first and only then
 * starts the engine in the view; when a step fails it returns null, and the half-built controller
 * is destroyed on the way out. From then on, a resize of the view is passed on to the root.
 */
#include "engine/view_controller.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace kelvio {

// It has no layout, so that what it shows never sets a smallest size for the window.
class ViewController::View final : public QWidget {
public:
    View() {
        QPalette black;
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
    }

    // Resizes that come before `start` returns find `root_` null and are skipped, so the root gets
    // its first geometry here.
    bool fillFrom(Engine& engine) {
        root_ = engine.start(*this);
        if (root_) root_->setGeometry(rect());
        return root_ != nullptr;
    }

private:
    void resizeEvent(QResizeEvent*) override {
        if (root_) root_->setGeometry(rect());
    }

    QWidget* root_ = nullptr;
};

ViewController::ViewController(std::unique_ptr<Engine> engine)
    : engine_(std::move(engine)), view_(std::make_unique<View>()) {}

// The view goes while the engine and the parent window still exist. Deletions posted with
// `deleteLater` are then carried out at once, so that those objects do not outlive the engine
// either.
ViewController::~ViewController() {
    view_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<ViewController> ViewController::create(QSize size, std::unique_ptr<Engine> engine,
                                                       WId parent) {
    if (!engine) return nullptr;
    std::unique_ptr<ViewController> controller(new ViewController(std::move(engine)));
    View& view = *controller->view_;

    if (parent) {
        // A wrapper around the foreign window; deleting it leaves the native window itself alone.
        controller->parent_.reset(QWindow::fromWinId(parent));
        if (!controller->parent_) return nullptr;
        view.setWindowFlag(Qt::FramelessWindowHint);
        // Called for its side effect: it creates the native window, without which `windowHandle()`
        // would be null on the next line.
        view.winId();
        view.windowHandle()->setParent(controller->parent_.get());
        // A native parent measures in the screen's pixels.
        view.setGeometry({QPoint(), size / view.devicePixelRatio()});
    } else {
        view.resize(size);
    }
    if (!view.fillFrom(*controller->engine_)) return nullptr;
    if (parent) view.show();
    return controller;
}

QWidget& ViewController::view() {
    return *view_;
}

WId ViewController::viewWindow() {
    return view_->winId();
}

std::optional<qintptr> ViewController::handleTopLevelMessage(void* message) {
    qintptr result = 0;
    const bool taken = QAbstractEventDispatcher::instance()->filterNativeEvent(
        QByteArrayLiteral("windows_generic_MSG"), message, &result);
    return taken ? std::optional(result) : std::nullopt;
}

}  // namespace kelvio
