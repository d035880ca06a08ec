// shell_window.cpp -- the class and window of the Windows build, and the procedure in front of the game's.
#include "shell_window.h"

#include <map>
#include <string>

#include "cp949_text.h"
#include "fullscreen.h"
#include "game_area.h"
#include "resource.h"
#include "shell_pace.h"
#include "shell_start.h"
#include "shell_tape.h"
#include "picture_point.h"
#include "work_area.h"
#include "xinput_pads.h"

namespace {

// The procedure each class registered here was given, behind the shell's.
std::map<ATOM, WNDPROC> g_gameProcs;
// The wide title of the window being created, for its WM_NCCREATE.
const wchar_t* g_creatingTitle = nullptr;

// The default handling of WM_NCCREATE stores the window's title. An ANSI window's procedure gets it in the
// system's code page, which has no Hangul outside a Korean locale: it is given the wide title instead.
LRESULT CreateWithWideTitle(HWND hwnd, WPARAM wParam, const CREATESTRUCTA* cs) {
    CREATESTRUCTW wide;
    static_assert(sizeof(wide) == sizeof(*cs), "the two forms differ only in their strings");
    CopyMemory(&wide, cs, sizeof(wide));
    wide.lpszName = g_creatingTitle;
    wide.lpszClass = nullptr;
    return DefWindowProcW(hwnd, WM_NCCREATE, wParam, reinterpret_cast<LPARAM>(&wide));
}

// The rectangle moved and shrunk into the work area of the monitor it is nearest to, as far as it goes: a
// suggestion far off every screen, or larger than the screen, still leaves the window on one, whole.
RECT WithinWorkArea(const RECT& r) {
    MONITORINFO info = {sizeof(MONITORINFO), {}, {}, 0};
    if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return r;
    const core::Rect k = core::KeptWithin({r.left, r.top, r.right, r.bottom},
                                          {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom});
    return RECT{k.left, k.top, k.right, k.bottom};
}

LRESULT CALLBACK ShellWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE && g_creatingTitle != nullptr)
        return CreateWithWideTitle(hwnd, wParam, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    if (FullscreenTakeKey(hwnd, message, wParam, lParam)) return 0;
    if (message == WM_DISPLAYCHANGE) ShellPaceDisplayChanged();
    if (message == WM_DPICHANGED) {
        // Moved to a display of another scale, the window takes the size and place the system suggests, which
        // keeps its size on screen (the message comes to per-monitor aware programs only, 8.1 and later), kept
        // within that display's work area.
        if (FullscreenRefit(hwnd)) return 0;
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        if (suggested == nullptr) return 0;
        const RECT r = WithinWorkArea(*suggested);
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    auto it = g_gameProcs.find(static_cast<ATOM>(GetClassWord(hwnd, GCW_ATOM)));
    if (it == g_gameProcs.end()) return DefWindowProcA(hwnd, message, wParam, lParam);
    if (ShellTapeTakes(message, wParam)) return DefWindowProcA(hwnd, message, wParam, lParam);
    return CallWindowProcA(it->second, hwnd, message, wParam, lParam);
}

// The program's icon at the size the system shows it, or null when the module has none.
HICON ProgramIcon(HINSTANCE instance, int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_QUORVANE), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_DEFAULTCOLOR));
}

// The system's DPI: 96 unless the program is DPI aware (its manifest) and the display is scaled.
int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

int Scaled(int size, int dpi) { return size == CW_USEDEFAULT ? size : MulDiv(size, dpi, 96); }

// The outer size for a client of width x height pixels (--window): the client is the player's, in pixels,
// whatever the display's scale.
void OuterForClient(DWORD style, DWORD exStyle, int* width, int* height) {
    RECT r = {0, 0, *width, *height};
    if (!AdjustWindowRectEx(&r, style, FALSE, exStyle)) return;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
}

}  // namespace

ATOM ShellRegisterClassEx(const WNDCLASSEXA* wc) {
    if (wc == nullptr || wc->cbSize != sizeof(WNDCLASSEXA)) return RegisterClassExA(wc);
    WNDCLASSEXA own = *wc;
    const HICON generic = LoadIconA(nullptr, IDI_APPLICATION);
    if (own.hIcon == generic || own.hIconSm == generic) {
        HICON large = ProgramIcon(own.hInstance, SM_CXICON, SM_CYICON);
        HICON small = ProgramIcon(own.hInstance, SM_CXSMICON, SM_CYSMICON);
        if (own.hIcon == generic && large != nullptr) own.hIcon = large;
        if (own.hIconSm == generic && small != nullptr) own.hIconSm = small;
    }
    own.lpfnWndProc = ShellWindowProc;
    const ATOM atom = RegisterClassExA(&own);
    if (atom != 0) g_gameProcs[atom] = wc->lpfnWndProc;
    return atom;
}

HWND ShellCreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    const core::Options& options = ShellOptions();
    const bool top = parent == nullptr && (style & WS_CHILD) == 0;
    const bool hidden = top && ShellTapeWindowless();
    if (hidden) {
        // A replay without a window: the picture's own size, never shown.
        style &= ~static_cast<DWORD>(WS_VISIBLE);
        width = core::kPictureWidth;
        height = core::kPictureHeight;
        OuterForClient(style, exStyle, &width, &height);
    } else if (top && options.windowWidth > 0) {
        width = options.windowWidth;
        height = options.windowHeight;
        OuterForClient(style, exStyle, &width, &height);
    } else {
        const int dpi = SystemDpi();
        width = Scaled(width, dpi);
        height = Scaled(height, dpi);
    }
    std::wstring wide, wideClass;
    const bool atom = IS_INTRESOURCE(className);
    HWND hwnd = nullptr;
    if (title == nullptr || !Cp949ToWide(title, lstrlenA(title), &wide) ||
        (!atom && !Cp949ToWide(className, lstrlenA(className), &wideClass))) {
        hwnd = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menu, instance, param);
    } else {
        g_creatingTitle = wide.c_str();
        hwnd = CreateWindowExW(exStyle, atom ? reinterpret_cast<LPCWSTR>(className) : wideClass.c_str(), wide.c_str(),
                               style, x, y, width, height, parent, menu, instance, param);
        g_creatingTitle = nullptr;
    }
    if (hwnd != nullptr && top) {
        ShellTapeWindow(hwnd);
        FullscreenAttach(hwnd);
        GameAreaAttach(hwnd);
        ShellPaceAttach(hwnd);
        if (options.fullscreen && !hidden) FullscreenEnter(hwnd);
        // --no-gamepad turns the pads off, as on Linux: for a pad that another program reads meanwhile.
        XInputPadsStart(hwnd, options.noGamepad ? nullptr : LoadXInputGetState());
    }
    return hwnd;
}
