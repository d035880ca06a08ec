// paint.cpp -- BeginPaint/EndPaint: the window's DC over a client-sized surface that EndPaint presents.
#include "dc.h"

#include "backend.h"

#include <cstring>

using namespace gdi;

namespace {

// The window surface outlives frames and is reallocated only when the client size changes.
struct Window {
    Dc dc;
    Surface surface;
    bool painting = false;
};

Window& WindowSurface() {
    static Window* w = new Window;
    return *w;
}

}  // namespace

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    RECT client;
    if (ps == nullptr || !GetClientRect(hwnd, &client)) return nullptr;
    Window& w = WindowSurface();
    // The backend may still be holding the last frame in these pixels, which are about to change.
    backend::FrameChanging();
    // A window nobody can see has nothing visible to draw on, as a minimised one: what is drawn goes nowhere, at
    // no cost, however large the client area.
    const bool seen = backend::CanBeSeen();
    if (!w.surface.Allocate(seen ? client.right : 0, seen ? client.bottom : 0, false)) return nullptr;
    // Drawn straight into the window's framebuffer when the backend has one of this shape.
    w.surface.Lend(seen ? backend::FrameStore(client.right, client.bottom) : nullptr);
    if (!w.painting) {
        // A fresh paint DC each time, as the system hands out a reset one.
        ResetDc(&w.dc, false);
        w.dc.isPaintDC = true;
        Enter(&w.dc, false);
        SetDcSurface(&w.dc, &w.surface);
        w.painting = true;
    }
    std::memset(ps, 0, sizeof(*ps));
    ps->hdc = w.dc.handle;
    ps->fErase = FALSE;
    ps->rcPaint = client;
    return w.dc.handle;
}

BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    Window& w = WindowSurface();
    if (ps == nullptr || !w.painting || ps->hdc != w.dc.handle) return TRUE;  // always nonzero, as the system's
    const Surface::Reader pixels = w.surface.Read();
    backend::PresentFrame(pixels.RgbRow(0), w.surface.Width(), w.surface.Height(), w.surface.Width());
    ReleaseSelections(&w.dc);
    Leave(&w.dc);
    w.painting = false;
    return TRUE;
}
