#include "platform/console.h"

#include <cstdio>
#include <utility>

namespace kelvio {
namespace {

// Besides C0, DEL and C1, the marks that reorder or hide text and the separators that end a line elsewhere.
bool isControl(QChar character) {
    switch (character.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: return false;
    }
}

// As the line shows it: \n, \x1b or \u202e.
QString escapeOf(char16_t code) {
    switch (code) {
        case u'\n': return "\\n";
        case u'\r': return "\\r";
        case u'\t': return "\\t";
        default: break;
    }
    const bool wide = code > 0xFF;
    return (wide ? "\\u" : "\\x") + QString::number(code, 16).rightJustified(wide ? 4 : 2, '0');
}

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

QString escaped(const QString& text) {
    QString line;
    for (const QChar character : text)
        line += isControl(character) ? escapeOf(character.unicode()) : character;
    return line;
}

ConsoleSink redirectConsole(ConsoleSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace kelvio
