// graphicGDI.cpp -- bitmap copies, box outlines, anchored text and the back-buffer frame protocol.
#include "graphicGDI.h"

#include <cstring>

#include "common.h"
#include "settings.h"

namespace {

const COLORREF kColourKey = 0xFF00FF;

// Keypad anchor code to text alignment; the middle row and every unknown code fall back to top-left.
UINT TextAlignFor(int align) {
    switch (align) {
        case 7: return TA_TOP | TA_LEFT;
        case 8: return TA_TOP | TA_CENTER;
        case 9: return TA_TOP | TA_RIGHT;
        case 1: return TA_BOTTOM | TA_LEFT;
        case 2: return TA_BOTTOM | TA_CENTER;
        case 3: return TA_BOTTOM | TA_RIGHT;
        default: return TA_TOP | TA_LEFT;
    }
}

}  // namespace

void DrawBitmap(HDC dc, Coord2 dstPos, Coord2 size, HBITMAP hBit, Coord2 srcPos, bool trans, DWORD rop) {
    HDC srcDC = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(srcDC, hBit);
    if (trans) {
        TransparentBlt(dc, dstPos.x, dstPos.y, size.x, size.y, srcDC, srcPos.x, srcPos.y, size.x, size.y, kColourKey);
    } else {
        BitBlt(dc, dstPos.x, dstPos.y, size.x, size.y, srcDC, srcPos.x, srcPos.y, rop);
    }
    SelectObject(srcDC, old);
    DeleteDC(srcDC);
}

void DrawBox(HDC dc, Box2D box, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SelectObject(dc, oldBrush);
}

void GDIDrawText(HDC dc, Coord2 pos, const char* str, COLORREF color, int _align) {
    if (str == nullptr) return;
    SetTextAlign(dc, TextAlignFor(_align));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    TextOutA(dc, pos.x, pos.y, str, static_cast<int>(std::strlen(str)));
}

void BeginFrame(bool readClientFirst) {
    if (readClientFirst) {
        GetClientRect(m_hwnd, &crt);
        InvalidateRect(m_hwnd, &crt, FALSE);
    } else {
        InvalidateRect(m_hwnd, &crt, FALSE);
        GetClientRect(m_hwnd, &crt);
    }
    hdc = BeginPaint(m_hwnd, &ps);
    memDC = CreateCompatibleDC(hdc);
    // The scene always draws the whole logical screen, so the buffer holds at least that much even when the
    // client area is smaller (or minimised to 0 x 0); the stretch then still shows every logical pixel.
    const int width = MAX(static_cast<int>(crt.right), STDRESOLUTION_X);
    const int height = MAX(static_cast<int>(crt.bottom), STDRESOLUTION_Y);
    hBitmap = CreateCompatibleBitmap(hdc, width, height);
    OldBitmap = static_cast<HBITMAP>(SelectObject(memDC, hBitmap));
}

void EndFrame() {
    StretchBlt(hdc, 0, 0, crt.right, crt.bottom, memDC, 0, 0, STDRESOLUTION_X, STDRESOLUTION_Y, SRCCOPY);
    DeleteObject(SelectObject(memDC, OldBitmap));
    DeleteDC(memDC);
    EndPaint(m_hwnd, &ps);
    hdc = nullptr;
    memDC = nullptr;
    hBitmap = nullptr;
    OldBitmap = nullptr;
}
