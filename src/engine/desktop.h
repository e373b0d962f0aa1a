#pragma once

#include <QtGui/qwindowdefs.h>
#include <QString>

// What the engine does differently on Windows, where the main window and the loop are not Qt's.
namespace kelvio::desktop {

// Titles the top-level window that holds `view`.
void setTitle(QWidget& view, const QString& title);
// Hands the widgets the mouse, key and paint events that Qt has queued from window messages.
void deliverInput();

#ifdef Q_OS_WIN
unsigned monitorDpi(HMONITOR monitor);
void reloadSystemFonts();
// Call once the standard streams have been reopened.
void resyncOutputStreams();
#endif

}  // namespace kelvio::desktop
