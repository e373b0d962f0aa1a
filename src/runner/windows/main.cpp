#include <objbase.h>
#include <windows.h>

#include <cstdlib>

#include "runner/placement.h"
#include "runner/windows/engine_window.h"
#include "runner/windows/process.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    using namespace kelvio;

    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) OpenDebugConsole();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    RunLoop runLoop;
    EngineProject project(L"data");
    project.entryPointArguments = ProgramArguments();
    EngineWindow window(runLoop, project);

    const QSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (!window.OpenWindow(mainWindowTitle, mainWindowOrigin, mainWindowSize(screen))) return EXIT_FAILURE;
    window.SetCloseEndsLoop(true);
    runLoop.Run();

    CoUninitialize();
    return EXIT_SUCCESS;
}
