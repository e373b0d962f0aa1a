#include "runner/windows/win32_window.h"

#include "engine/desktop.h"
#include "runner/placement.h"
#include "runner/windows/resources.h"

namespace kelvio {
namespace {

// A window class belongs to the process: it is registered for the first window and dropped after the last.
int liveWindowCount = 0;
bool classRegistered = false;

void registerClass(WNDPROC procedure) {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    const WNDCLASSW windowClass{.style = CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = procedure,
                                .hInstance = program,
                                .hIcon = LoadIconW(program, MAKEINTRESOURCEW(KELVIO_ICON)),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = Win32Window::className};
    RegisterClassW(&windowClass);
    classRegistered = true;
}

// Looked up, because older systems lack it.
void enableNonClientDpiScaling(HWND window) {
    const HMODULE library = LoadLibraryA("User32.dll");
    if (!library) return;
    if (auto* enable = reinterpret_cast<void*>(GetProcAddress(library, "EnableNonClientDpiScaling"))) {
        reinterpret_cast<BOOL(WINAPI*)(HWND)>(enable)(window);
    }
    FreeLibrary(library);
}

}  // namespace

Win32Window::Win32Window() {
    ++liveWindowCount;
}

Win32Window::~Win32Window() {
    --liveWindowCount;
    ReleaseWindow();
}

bool Win32Window::OpenWindow(const QString& title, QPoint origin, QSize size) {
    ReleaseWindow();
    if (!classRegistered) registerClass(ClassWindowProc);

    const HMONITOR monitor = MonitorFromPoint({origin.x(), origin.y()}, MONITOR_DEFAULTTONEAREST);
    const QRect frame = scaledToDpi(origin, size, desktop::monitorDpi(monitor));
    const HWND window = CreateWindowExW(0, className, title.toStdWString().c_str(),
                                        WS_OVERLAPPEDWINDOW | WS_VISIBLE, frame.x(), frame.y(), frame.width(),
                                        frame.height(), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    return window && AfterCreate();
}

void Win32Window::ReleaseWindow() {
    BeforeDestroy();
    content_ = nullptr;
    if (window_) DestroyWindow(window_);
    window_ = nullptr;

    if (liveWindowCount == 0) {
        UnregisterClassW(className, nullptr);
        classRegistered = false;
    }
}

void Win32Window::AttachContent(HWND child) {
    content_ = child;
    SetParent(child, window_);
    fitContent();
    SetFocus(child);
}

RECT Win32Window::ClientArea() const {
    RECT area{};
    GetClientRect(window_, &area);
    return area;
}

void Win32Window::fitContent() {
    const RECT area = ClientArea();
    MoveWindow(content_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

LRESULT CALLBACK Win32Window::ClassWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* object = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        enableNonClientDpiScaling(window);
        object->window_ = window;
    } else if (auto* object = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return object->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_DESTROY:
            window_ = nullptr;
            ReleaseWindow();
            if (closeEndsLoop_) PostQuitMessage(0);
            return 0;
        case WM_DPICHANGED: {
            const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE:
            if (content_) fitContent();
            return 0;
        case WM_ACTIVATE:
            if (content_) SetFocus(content_);
            return 0;
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

}  // namespace kelvio
