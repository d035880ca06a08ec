// window.cpp -- window classes, the one game window and its geometry.
#include "codepage/codepage.h"
#include "backend.h"
#include "icon.h"
#include "picture_area.h"
#include "tape_input.h"
#include "user32_state.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

namespace user32 {

namespace {

// The layer's frame metrics: an outer size gives a client area 20 pixels narrower and 43 pixels lower.
constexpr int kFrameWidth = 20;
constexpr int kFrameHeight = 43;
// Handles are this base plus 4 times the index in State::windows, so the third window made is
// 0x10008.
constexpr uintptr_t kHandleBase = 0x10000;

// Matches names without regard to case. The pointer goes into the classes vector, so it holds only
// until the next class is registered.
ClassRecord* FindClass(LPCSTR name) {
    if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
    for (ClassRecord& c : LayerState().classes) {
        if (strcasecmp(c.name.c_str(), name) == 0) return &c;
    }
    return nullptr;
}

// Checks nothing itself: a value below the base would wrap to a huge index, so FindWindowRecord
// tests base and alignment first.
size_t HandleIndex(HWND hwnd) { return (reinterpret_cast<uintptr_t>(hwnd) - kHandleBase) / 4; }

}  // namespace

State& LayerState() {
    static State state;
    return state;
}

// The result points into the windows vector and may dangle once another window is created. Look it
// up again after running a window procedure.
WindowRecord* FindWindowRecord(HWND hwnd) {
    const uintptr_t v = reinterpret_cast<uintptr_t>(hwnd);
    if (v < kHandleBase || (v - kHandleBase) % 4 != 0) return nullptr;
    const size_t i = HandleIndex(hwnd);
    return i < LayerState().windows.size() ? &LayerState().windows[i] : nullptr;
}

HWND LiveWindow() {
    for (size_t i = 0; i < LayerState().windows.size(); ++i) {
        if (!LayerState().windows[i].destroyed) return reinterpret_cast<HWND>(kHandleBase + 4 * i);
    }
    return nullptr;
}

// Unknown and destroyed handles get 0 without a call. The record is not touched after the
// procedure returns, since the procedure may have changed the vector it lives in.
LRESULT SendInternal(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowRecord* w = FindWindowRecord(hwnd);
    if (w == nullptr || w->destroyed || w->proc == nullptr) return 0;
    // The tape is told before the procedure runs, so messages sent from inside the procedure reach
    // it in the order they were sent.
    SeenBySendInternal(msg, wParam);
    return w->proc(hwnd, msg, wParam, lParam);
}

void DestroyWindowInternal(HWND hwnd) {
    WindowRecord* w = FindWindowRecord(hwnd);
    if (w == nullptr || w->destroyed) return;
    // Sent while the record still counts as live, because SendInternal drops messages to a
    // destroyed window.
    SendInternal(hwnd, WM_DESTROY, 0, 0);
    TapeWindowClosed();
    w = FindWindowRecord(hwnd);  // the procedure may have touched the layer
    w->destroyed = true;
    w->visible = false;
    backend::CloseWindow();
    auto& q = LayerState().queue;
    for (auto it = q.begin(); it != q.end();) {
        // erase already returns the element after the removed one; stepping on from there would
        // skip a message. Messages for other handles stay queued.
        it = (it->hwnd == hwnd) ? q.erase(it) : it + 1;
    }
}

ClientArea CurrentClientArea() {
    ClientArea c;
    backend::GetClientSize(&c.width, &c.height);
    backend::GetClientOrigin(&c.originX, &c.originY);
    // The program stretches its picture over the client area and scales the mouse back from it; handing it the
    // picture's area (--scale) keeps both right on a client of any shape, and the backend shows the bars.
    const core::Scale scale = core::ScaleInEffect(LayerState().options.scale, backend::IsFullscreen());
    const core::AreaRect a = core::PictureArea(scale, c.width, c.height);
    // The origin moves with the picture: a client at screen x 100 whose picture starts 80 pixels
    // in reports originX 180, so mouse positions count from the picture and not from the bar.
    c.originX += a.x;
    c.originY += a.y;
    c.width = a.width;
    c.height = a.height;
    return c;
}

void SetFullscreen(bool on) {
    if (LiveWindow() != nullptr && on != backend::IsFullscreen()) backend::SetFullscreen(on);
}

}  // namespace user32

using namespace user32;

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
    if (wc == nullptr || wc->cbSize != sizeof(WNDCLASSEXA) || wc->lpfnWndProc == nullptr ||
        wc->lpszClassName == nullptr || IS_INTRESOURCE(wc->lpszClassName) || wc->lpszClassName[0] == '\0') {
        return 0;
    }
    if (FindClass(wc->lpszClassName) != nullptr) return 0;
    ClassRecord rec;
    rec.name = wc->lpszClassName;
    rec.wc = *wc;
    rec.wc.lpszClassName = nullptr;  // the caller's string need not outlive the call
    rec.wc.lpszMenuName = nullptr;
    LayerState().classes.push_back(rec);
    // The first class gets 0xC000, where Windows' own range of string atoms begins; 0 is left to
    // mean failure.
    return static_cast<ATOM>(0xC000 + LayerState().classes.size() - 1);
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    const ClassRecord* cls = FindClass(className);
    // Refusing a second live window is what lets LiveWindow return the first one it finds.
    if (cls == nullptr || LiveWindow() != nullptr) return nullptr;

    // An outer 660 x 523 gives a 640 x 480 client. The width alone decides whether the default
    // size is used, for the height as well.
    int clientW = (width == CW_USEDEFAULT) ? 640 : width - kFrameWidth;
    int clientH = (width == CW_USEDEFAULT) ? 480 : height - kFrameHeight;
    if (LayerState().options.windowWidth > 0) {  // --window: the player's client size over the program's
        clientW = LayerState().options.windowWidth;
        clientH = LayerState().options.windowHeight;
    }
    if (clientW < 0) clientW = 0;
    if (clientH < 0) clientH = 0;
    const std::string title = windowName ? Cp949ToUtf8(windowName, std::strlen(windowName)) : std::string();
    if (!backend::OpenWindow(title.c_str(), clientW, clientH)) return nullptr;
    GiveWindowIcon(cls->wc);

    WindowRecord rec;
    rec.proc = cls->wc.lpfnWndProc;
    // The record must be in place before WM_CREATE, or SendInternal would not find the handle and
    // the procedure would never see the message.
    LayerState().windows.push_back(rec);
    HWND hwnd = reinterpret_cast<HWND>(kHandleBase + 4 * (LayerState().windows.size() - 1));

    // A procedure answering -1 cancels the creation. The window then goes the usual way,
    // WM_DESTROY included, and its slot stays behind marked destroyed.
    if (SendInternal(hwnd, WM_CREATE, 0, 0) == -1) {
        DestroyWindowInternal(hwnd);
        return nullptr;
    }
    // Done before the first show, so the WM_SIZE sent there is measured after the switch.
    if (LayerState().options.fullscreen) SetFullscreen(true);
    if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

// Returns whether the window was visible before, not whether the call succeeded; a bad handle also
// gives FALSE.
BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow) {
    WindowRecord* w = FindWindowRecord(hwnd);
    if (w == nullptr || w->destroyed) return FALSE;
    const BOOL wasVisible = w->visible;
    if (cmdShow == SW_HIDE) {
        w->visible = false;
        return wasVisible;
    }
    w->visible = true;
    // The flag is set before anything is sent, so a procedure that calls ShowWindow again while
    // handling WM_ACTIVATE does not start a second activation.
    if (!w->activated) {
        // The first show activates the window, then reports its size.
        w->activated = true;
        // Pads are looked for once the window is up: finding them can take a while on some desktops.
        if (!LayerState().options.noGamepad) backend::StartPads();
        SendInternal(hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
        const ClientArea c = CurrentClientArea();
        // The WM_ACTIVATE handler may have destroyed the window or moved its record, so the handle
        // is looked up afresh instead of using w.
        if (FindWindowRecord(hwnd) != nullptr && !FindWindowRecord(hwnd)->destroyed)
            SendInternal(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.width, c.height));
    }
    return wasVisible;
}

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CLOSE) DestroyWindowInternal(hwnd);
    return 0;
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
    WindowRecord* w = FindWindowRecord(hwnd);
    if (w == nullptr || w->destroyed || rect == nullptr) return FALSE;
    const ClientArea c = CurrentClientArea();
    rect->left = 0;
    rect->top = 0;
    rect->right = c.width;
    rect->bottom = c.height;
    return TRUE;
}

// A point over the bar left of the picture comes out negative: with originX 180, screen x 150
// becomes -30.
BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
    WindowRecord* w = FindWindowRecord(hwnd);
    if (w == nullptr || w->destroyed || point == nullptr) return FALSE;
    const ClientArea c = CurrentClientArea();
    point->x -= c.originX;
    point->y -= c.originY;
    return TRUE;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (point == nullptr) return FALSE;
    int x = 0, y = 0;
    CursorScreen(&x, &y);
    // Runs after CursorScreen because a recording samples the position found there, while a replay
    // overwrites it.
    if (LayerState().tape) TapedPointer(&x, &y);
    point->x = x;
    point->y = y;
    return TRUE;
}

// Queues no WM_PAINT and ignores the rectangle; the answer only tells whether the window is live.
BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    WindowRecord* w = FindWindowRecord(hwnd);
    return (w != nullptr && !w->destroyed) ? TRUE : FALSE;
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const std::string t = text ? Cp949ToUtf8(text, std::strlen(text)) : std::string();
    const std::string c = caption ? Cp949ToUtf8(caption, std::strlen(caption)) : std::string("Error");
    std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
    std::fflush(stderr);
    // The text is written to stderr and flushed first, so it is already there while the message is
    // being shown. The answer is IDOK whatever buttons type asks for.
    backend::ShowMessage(c.c_str(), t.c_str());
    return IDOK;
}
