#pragma once

#include <QStringList>

#include "platform/console.h"

namespace kelvio {

// Collects the console's lines for as long as it lives. They still show if the test fails.
class ConsoleCapture {
public:
    ConsoleCapture()
        : earlier_(redirectConsole([this](const QString& line) {
              lines << line;
              if (earlier_) earlier_(line);
          })) {}
    ~ConsoleCapture() { redirectConsole(std::move(earlier_)); }
    Q_DISABLE_COPY_MOVE(ConsoleCapture)

    // Whether any line holds `text`.
    bool shows(const QString& text) const { return !lines.filter(text).isEmpty(); }

    QStringList lines;

private:
    ConsoleSink earlier_;
};

}  // namespace kelvio
