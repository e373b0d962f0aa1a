/*
 * Opens real windows and sends them the messages the system would send, then looks at frames,
 * focus, live handles and the quit message. The Win32Window tests cover the bare window; the
 * EngineWindow test adds a run loop and an engine, and follows the engine from opening to closing
 * through qGuiApp.
 */
#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QRect>

#include "runner/windows/engine_window.h"

namespace kelvio {
namespace {

bool open(Win32Window& window) {
    return window.OpenWindow("Kelvio", {10, 10}, {768, 432});
}

QRect frameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return QRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
}

// Empties the queue as far as the first WM_QUIT, which it removes, and dispatches the messages
// before it. A second call therefore does not find the same quit message again.
bool takeQuitMessage() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageW(&message)) {
        if (message.message == WM_QUIT) return true;
    }
    return false;
}

TEST(Win32Window, TakesTheRectangleSuggestedForANewDpiAndItsContentFollows) {
    Win32Window window;
    ASSERT_TRUE(open(window));
    const HWND content = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 5, 5, 1, 1, window.handle(),
                                       nullptr, nullptr, nullptr);
    window.AttachContent(content);

    // Called directly: the system lets only itself send this message.
    const RECT suggested{15, 45, 1167, 693};
    CallWindowProcW(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window.handle(), GWLP_WNDPROC)),
                    window.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                    reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(frameOf(window.handle()), QRect(15, 45, 1152, 648));
    EXPECT_EQ(frameOf(content).size(), QSize(window.ClientArea().right, window.ClientArea().bottom));

    // Focus starts on the outer window, so the content can have it afterwards only if activation
    // passed it on.
    SetFocus(window.handle());
    SendMessageW(window.handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), content);
}

TEST(Win32Window, ReopeningReplacesTheWindowAndClosingEndsTheLoopOnlyWhenAsked) {
    {
        Win32Window window;
        ASSERT_TRUE(open(window));
        const HWND first = window.handle();
        ASSERT_TRUE(open(window));
        EXPECT_FALSE(IsWindow(first));
        EXPECT_FALSE(takeQuitMessage());

        window.SetCloseEndsLoop(true);
        SendMessageW(window.handle(), WM_CLOSE, 0, 0);
        EXPECT_EQ(window.handle(), nullptr);
        EXPECT_TRUE(takeQuitMessage());
    }
    // The last window object is gone here, and the window class must have been unregistered with
    // it.
    WNDCLASSW unused;
    EXPECT_FALSE(GetClassInfoW(GetModuleHandleW(nullptr), Win32Window::className, &unused));
}

struct TakeEverything final : QAbstractNativeEventFilter {
    bool nativeEventFilter(const QByteArray&, void*, qintptr* result) override {
        *result = 42;
        return true;
    }
};

TEST(EngineWindow, OffersMessagesToTheEngineFirstReloadsFontsAndEndsTheEngineOnClosing) {
    RunLoop loop;
    EngineWindow window(loop, EngineProject(L"data"));
    ASSERT_TRUE(open(window));
    int reloads = 0;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [&] { ++reloads; });

    {
        TakeEverything filter;
        qGuiApp->installNativeEventFilter(&filter);
        // The 42 comes from the filter, which shows that the engine's answer is returned and that
        // the window did not act on WM_CLOSE. The filter removes itself when its scope ends, so
        // the same messages take effect below.
        EXPECT_EQ(SendMessageW(window.handle(), WM_CLOSE, 0, 0), 42);
        SendMessageW(window.handle(), WM_FONTCHANGE, 0, 0);
    }
    ASSERT_TRUE(IsWindow(window.handle()));
    EXPECT_EQ(reloads, 0);

    SendMessageW(window.handle(), WM_FONTCHANGE, 0, 0);
    EXPECT_EQ(reloads, 1);

    SendMessageW(window.handle(), WM_CLOSE, 0, 0);
    // Closing has destroyed the application object, and with no engine left in the loop there is
    // no next task.
    EXPECT_EQ(qGuiApp, nullptr);
    EXPECT_EQ(loop.ProcessEngineMessages(), noTask);
}

}  // namespace
}  // namespace kelvio
