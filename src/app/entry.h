#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// The whole contract between the engine and the program library, data/app.so.
namespace kelvio {

inline constexpr char windowSizeChannel[] = "window_size";
inline constexpr char setWindowTitleMethod[] = "setWindowTitle";

// What the engine offers to the library. It outlives the root widget.
class Host {
public:
    // The command line, without the program's name.
    virtual QStringList arguments() const = 0;
    // The size that the root widget will have, so that its first screen is laid out only once.
    virtual QSize viewSize() const = 0;
    // Calls the native side of a channel, later, from the event loop. A method that has none is logged.
    virtual void invoke(const QString& channel, const QString& method, const QString& argument) = 0;

    void setWindowTitle(const QString& title) { invoke(windowSizeChannel, setWindowTitleMethod, title); }

protected:
    ~Host() = default;
};

// Called once, with the QApplication in place. The engine keeps the returned widget at the size of the
// window, and deletes it when the window closes. Null means that the program cannot start.
using Entry = QWidget*(Host& host);
inline constexpr char entryName[] = "kelvioMain";

}  // namespace kelvio

extern "C" Q_DECL_EXPORT kelvio::Entry kelvioMain;
