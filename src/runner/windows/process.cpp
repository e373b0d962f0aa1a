#include "runner/windows/process.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <ios>

#include "engine/desktop.h"

namespace kelvio {
namespace {

void sendToConsole(FILE* stream, int descriptor) {
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) _dup2(_fileno(stdout), descriptor);
}

}  // namespace

void OpenDebugConsole() {
    if (!AllocConsole()) return;
    sendToConsole(stdout, 1);
    sendToConsole(stderr, 2);
    std::ios::sync_with_stdio();
    desktop::resyncOutputStreams();
}

std::vector<std::string> ProgramArguments() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words) return {};

    std::vector<std::string> arguments;
    for (int index = 1; index < count; ++index) arguments.push_back(WideToUtf8(words[index]));
    LocalFree(words);
    return arguments;
}

std::string WideToUtf8(const wchar_t* text) {
    if (!text) return {};
    // The sizes count the terminating zero.
    const auto convert = [text](char* buffer, int size) {
        return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, buffer, size, nullptr, nullptr);
    };
    const int size = convert(nullptr, 0);
    std::string converted(size, '\0');
    if (size == 0 || convert(converted.data(), size) == 0) return {};
    converted.pop_back();
    return converted;
}

}  // namespace kelvio
