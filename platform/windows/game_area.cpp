// game_area.cpp -- the game's client as the picture's area, and the bars around it.
#include "game_area.h"

#include "fullscreen.h"
#include "picture_area.h"
#include "shell_pace.h"
#include "shell_start.h"

namespace {

HWND g_window = nullptr;

bool Ours(HWND hwnd) { return hwnd != nullptr && hwnd == g_window; }

// The area differs from the whole client: what the game is told differs from what the system says.
bool Barred(HWND hwnd, RECT* area, RECT* client) {
    if (!Ours(hwnd)) return false;
    *client = {};
    GetClientRect(hwnd, client);
    *area = GameArea(hwnd);
    return !EqualRect(area, client);
}

}  // namespace

void GameAreaAttach(HWND hwnd) { g_window = hwnd; }

RECT GameArea(HWND hwnd) {
    RECT client = {};
    GetClientRect(hwnd, &client);
    const core::Scale scale = core::ScaleInEffect(ShellOptions().scale, IsFullscreen());
    const core::AreaRect a = core::PictureArea(scale, client.right, client.bottom);
    return RECT{a.x, a.y, a.x + a.width, a.y + a.height};
}

BOOL ShellGetClientRect(HWND hwnd, LPRECT rect) {
    RECT area, client;
    if (rect == nullptr || !Barred(hwnd, &area, &client)) return GetClientRect(hwnd, rect);
    *rect = {0, 0, area.right - area.left, area.bottom - area.top};
    return TRUE;
}

BOOL ShellScreenToClient(HWND hwnd, LPPOINT point) {
    if (!ScreenToClient(hwnd, point)) return FALSE;
    RECT area, client;
    if (Barred(hwnd, &area, &client)) {
        point->x -= area.left;
        point->y -= area.top;
    }
    return TRUE;
}

RECT ShellClientOnScreen(HWND hwnd) {
    RECT r = {}, client;
    if (!Barred(hwnd, &r, &client)) GetClientRect(hwnd, &r);
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&r, origin.x, origin.y);
    return r;
}

HDC ShellBeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    ShellPaceFrameShown(hwnd);
    RECT a, client;
    if (!Barred(hwnd, &a, &client)) return BeginPaint(hwnd, paint);
    // The game invalidates what it takes for the client, the area's size from the corner: the frame must be
    // free to paint the whole client, bars included.
    InvalidateRect(hwnd, nullptr, FALSE);
    HDC dc = BeginPaint(hwnd, paint);
    if (dc == nullptr) return dc;
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const RECT bars[] = {{0, 0, client.right, a.top},
                         {0, a.bottom, client.right, client.bottom},
                         {0, a.top, a.left, a.bottom},
                         {a.right, a.top, client.right, a.bottom}};
    for (const RECT& bar : bars) {
        if (bar.right > bar.left && bar.bottom > bar.top) FillRect(dc, &bar, black);
    }
    // The game draws from the corner of what it takes for the client.
    SetViewportOrgEx(dc, a.left, a.top, nullptr);
    return dc;
}
