// back_buffer.cpp -- one compatible bitmap kept for the next frame.
#include "back_buffer.h"

#include "transparent_copy.h"

namespace {

HBITMAP g_lent = nullptr;  // handed to the game, not yet deleted
HBITMAP g_kept = nullptr;  // deleted by the game, kept for the next frame
int g_width = 0;
int g_height = 0;
int g_bits = 0;  // of the device the kept one is compatible with
HDC g_clearDc = nullptr;

bool Clear(HBITMAP bitmap, int width, int height) {
    if (g_clearDc == nullptr) g_clearDc = CreateCompatibleDC(nullptr);
    if (g_clearDc == nullptr) return false;
    HGDIOBJ old = SelectObject(g_clearDc, bitmap);
    if (old == nullptr) return false;
    const BOOL done = PatBlt(g_clearDc, 0, 0, width, height, BLACKNESS);
    SelectObject(g_clearDc, old);
    return done != FALSE;
}

void DropKept() {
    if (g_kept != nullptr) DeleteObject(g_kept);
    g_kept = nullptr;
}

}  // namespace

HBITMAP ShellCreateCompatibleBitmap(HDC dc, int width, int height) {
    const int bits = dc != nullptr ? GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) : 0;
    if (g_kept != nullptr && width == g_width && height == g_height && bits == g_bits && bits > 1 &&
        Clear(g_kept, width, height)) {
        g_lent = g_kept;
        g_kept = nullptr;
        return g_lent;
    }
    DropKept();
    HBITMAP made = CreateCompatibleBitmap(dc, width, height);
    if (made != nullptr) {
        g_lent = made;
        g_width = width;
        g_height = height;
        g_bits = bits;
    }
    return made;
}

BOOL ShellDeleteObject(HGDIOBJ object) {
    if (object != nullptr && object != g_lent) ShellTransparentForget(object);
    if (object == nullptr || object != g_lent) return DeleteObject(object);
    g_lent = nullptr;
    DropKept();
    g_kept = static_cast<HBITMAP>(object);
    return TRUE;
}
