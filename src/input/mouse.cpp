// mouse.cpp -- samples the cursor, scales it to the logical screen and turns latches into clicks.
#include "mouse.h"

#include "settings.h"

extern HWND m_hwnd;

Coord2 mouse = {0, 0};
BOOL mouseLBpress = FALSE;
BOOL mouseLBclick = FALSE;
BOOL mouseLBtemp = FALSE;
BOOL mouseRBpress = FALSE;
BOOL mouseRBclick = FALSE;
BOOL mouseRBtemp = FALSE;
RECT window_current = {0, 0, 0, 0};
Coord2 windowsize = {0, 0};

namespace {

// Client to logical pixels: the quotient in single precision first, then the product rounded to single
// precision and truncated toward zero.
int Scale(LONG client, float logical, LONG size) {
    const float factor = logical / static_cast<float>(size);
    const float product = static_cast<float>(client) * factor;
    return static_cast<int>(product);
}

}  // namespace

void GetMouseInput() {
    POINT p = {0, 0};
    GetCursorPos(&p);
    ScreenToClient(m_hwnd, &p);

    GetClientRect(m_hwnd, &window_current);
    windowsize.x = window_current.right - window_current.left;
    windowsize.y = window_current.bottom - window_current.top;

    // A minimised window has no client area to scale from: the last position stands.
    if (windowsize.x != 0 && windowsize.y != 0) {
        mouse.x = Scale(p.x, static_cast<float>(STDRESOLUTION_X), windowsize.x);
        mouse.y = Scale(p.y, static_cast<float>(STDRESOLUTION_Y), windowsize.y);
    }

    mouseLBclick = mouseLBtemp;
    mouseLBtemp = FALSE;
    mouseRBclick = mouseRBtemp;
    mouseRBtemp = FALSE;
}
