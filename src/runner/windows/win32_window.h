#pragma once

#include <windows.h>

#include <QPoint>
#include <QSize>
#include <QString>

namespace kelvio {

// A top-level window that follows its monitor's DPI and keeps one child over its whole client area.
class Win32Window {
public:
    static constexpr wchar_t className[] = L"KelvioMainWindow";

    Win32Window();
    virtual ~Win32Window();
    Q_DISABLE_COPY_MOVE(Win32Window)

    // Creates and shows the window, in place of any earlier one. Origin and size are in units of 96 DPI.
    bool OpenWindow(const QString& title, QPoint origin, QSize size);
    void ReleaseWindow();
    void SetCloseEndsLoop(bool ends) { closeEndsLoop_ = ends; }
    void AttachContent(HWND child);
    RECT ClientArea() const;
    HWND handle() const { return window_; }

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool AfterCreate() { return true; }
    // May run when there is no window, and more than once.
    virtual void BeforeDestroy() {}

private:
    static LRESULT CALLBACK ClassWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void fitContent();

    bool closeEndsLoop_ = false;
    HWND window_ = nullptr;
    HWND content_ = nullptr;
};

}  // namespace kelvio
