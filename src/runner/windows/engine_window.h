#pragma once

#include <memory>

#include "engine/view_controller.h"
#include "runner/windows/run_loop.h"
#include "runner/windows/win32_window.h"

namespace kelvio {

// The main window, with the engine running inside it for as long as it is open.
class EngineWindow final : public Win32Window {
public:
    EngineWindow(RunLoop& runLoop, EngineProject project) : runLoop_(runLoop), project_(std::move(project)) {}
    // The base's destructor no longer reaches the overrides.
    ~EngineWindow() override { BeforeDestroy(); }

private:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

    static void RegisterNativePlugins(Engine& engine);

    RunLoop& runLoop_;
    EngineProject project_;
    std::unique_ptr<ViewController> viewController_;
};

}  // namespace kelvio
