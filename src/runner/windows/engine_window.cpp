#include "runner/windows/engine_window.h"

#include "engine/desktop.h"
#include "engine/window_size_plugin.h"

namespace kelvio {

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (viewController_) {
        MSG offered{.hwnd = window, .message = message, .wParam = wparam, .lParam = lparam};
        if (const auto result = viewController_->handleTopLevelMessage(&offered)) return *result;
        if (message == WM_FONTCHANGE) desktop::reloadSystemFonts();
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

bool EngineWindow::AfterCreate() {
    if (!Win32Window::AfterCreate()) return false;

    const RECT area = ClientArea();
    const QSize size(area.right - area.left, area.bottom - area.top);
    viewController_ = ViewController::create(size, Engine::create(project_), reinterpret_cast<WId>(handle()));
    if (!viewController_) return false;

    RegisterNativePlugins(viewController_->engine());
    runLoop_.AddEngine(viewController_->engine());
    AttachContent(reinterpret_cast<HWND>(viewController_->viewWindow()));
    return true;
}

void EngineWindow::BeforeDestroy() {
    if (viewController_) {
        runLoop_.RemoveEngine(viewController_->engine());
        viewController_.reset();
    }
    Win32Window::BeforeDestroy();
}

void EngineWindow::RegisterNativePlugins(Engine& engine) {
    registerWindowSizePlugin(engine.registrar());
}

}  // namespace kelvio
