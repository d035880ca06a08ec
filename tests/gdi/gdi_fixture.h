// gdi_fixture.h -- GDI test helpers written against the Win32 calls only (they build for Windows too):
// windows, the colours and patterns the cases draw, and comparing pixels (memory DCs: memory_dc.h).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "memory_dc.h"
#include "test_window.h"

namespace gdit {

using qvtest::ColourBitmap;
using qvtest::Format;
using qvtest::GdiObjects;
using qvtest::MemoryDC;
using qvtest::MonoBitmap;
using qvtest::SetPx;

// A fresh window with that client size (the one before it goes).
inline HWND OpenWindow(int clientWidth, int clientHeight) { return testwin::Open(clientWidth, clientHeight); }

// The colours the cases draw with; magenta is the game's colour key.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(0x40, 0x40, 0x40);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kKey = kMagenta;

// Outlines the whole of c with a one-pixel pen of the given colour and no brush.
inline void OutlineWithPen(const MemoryDC& c, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldPen = SelectObject(c.dc(), pen);
    HGDIOBJ oldBrush = SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    Rectangle(c.dc(), 0, 0, c.width(), c.height());
    SelectObject(c.dc(), oldBrush);
    SelectObject(c.dc(), oldPen);
    DeleteObject(pen);
}

// A distinct colour per pixel of small pictures, none of them white, black or magenta.
inline COLORREF Pattern(int x, int y) { return RGB(x + 1, y + 1, 0x55); }

inline void FillPattern(const MemoryDC& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.Set(x, y, Pattern(x, y));
}

// "" when every pixel of c is what expect says, else the first difference.
inline std::string Differences(const MemoryDC& c, const std::function<COLORREF(int, int)>& expect) {
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const COLORREF got = c.At(x, y), want = expect(x, y);
            if (got != want) {
                std::ostringstream s;
                s << "at (" << x << ", " << y << ") got 0x" << std::hex << got << " want 0x" << want;
                return s.str();
            }
        }
    }
    return "";
}

// A one-row picture of the given colours.
inline void SetRow(const MemoryDC& c, std::initializer_list<COLORREF> colours) {
    int x = 0;
    for (COLORREF v : colours) c.Set(x++, 0, v);
}

}  // namespace gdit
