#include "platform/console.h"

#include <cstdio>
#include <utility>

namespace kelvio {
namespace {

// A process has one console, hence the program's only global.
ConsoleSink& currentSink() {
    static ConsoleSink sink;
    return sink;
}

}  // namespace

void printLine(const QString& line) {
    if (currentSink()) return currentSink()(line);
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

ConsoleSink redirectConsole(ConsoleSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace kelvio
