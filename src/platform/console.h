#pragma once

#include <QString>
#include <functional>

namespace kelvio {

// One plain line of diagnostics on the standard output. Never a token, a digest or an access code.
void printLine(const QString& line);

// Text from the heat pump or typed by the user, made fit for a line: each control character becomes its
// escape ("\n", "\x1b"), so that it can neither end the line nor drive the terminal.
QString escaped(const QString& text);

using ConsoleSink = std::function<void(const QString& line)>;

// Sends the lines to `sink`, or to the standard output when it is empty. Returns the earlier sink.
ConsoleSink redirectConsole(ConsoleSink sink);

}  // namespace kelvio
