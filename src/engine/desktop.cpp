#include "engine/desktop.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qwindowsysteminterface.h>
#include <qt_windows.h>
#include <shellscalingapi.h>
#endif

namespace kelvio::desktop {

#ifdef Q_OS_WIN

void setTitle(QWidget& view, const QString& title) {
    SetWindowTextW(GetAncestor(reinterpret_cast<HWND>(view.winId()), GA_ROOT), title.toStdWString().c_str());
}

void deliverInput() {
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
}

unsigned monitorDpi(HMONITOR monitor) {
    UINT horizontal = 0;
    UINT vertical = 0;
    const bool known = SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &horizontal, &vertical));
    return known ? horizontal : USER_DEFAULT_SCREEN_DPI;
}

void reloadSystemFonts() {
    QPlatformFontDatabase::repopulateFontDatabase();
}

void resyncOutputStreams() {
    // Qt shares our C streams, but sends its log to the debugger unless told otherwise.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
}

#else

void setTitle(QWidget& view, const QString& title) {
    view.setWindowTitle(title);
}

// Qt's own loop does it.
void deliverInput() {}

#endif

}  // namespace kelvio::desktop
