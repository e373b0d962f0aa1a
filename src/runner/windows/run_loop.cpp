#include "runner/windows/run_loop.h"

#include <windows.h>

#include "runner/loop_time.h"

namespace kelvio {
namespace {

// QS_ALLINPUT with touch and pointer input, which not every SDK's definition includes.
constexpr DWORD anyInput = 0x1CFF;

Nanos now() {
    LARGE_INTEGER ticks, frequency;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&frequency);
    return counterTime(ticks.QuadPart, frequency.QuadPart);
}

}  // namespace

Nanos RunLoop::ProcessEngineMessages() {
    Nanos earliest = noTask;
    for (TaskSource* engine : engines_) {
        const Nanos delay = engine->processMessages();
        if (delay != noTask) earliest = std::min(earliest, now() + delay);
    }
    return earliest;
}

void RunLoop::Run() {
    for (Nanos nextTask = now();;) {
        // Qt peeks at the queue too; without the flag, a message that it has seen would not end the wait.
        MsgWaitForMultipleObjectsEx(0, nullptr, waitTimeout(nextTask, now()), anyInput, MWMO_INPUTAVAILABLE);

        nextTask = noTask;
        bool served = false;
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); served = true) {
            if (message.message == WM_QUIT) return;
            TranslateMessage(&message);
            DispatchMessageW(&message);
            // After each one, so that a burst of messages cannot starve the engine.
            nextTask = std::min(nextTask, ProcessEngineMessages());
        }
        if (!served) nextTask = ProcessEngineMessages();
    }
}

}  // namespace kelvio
