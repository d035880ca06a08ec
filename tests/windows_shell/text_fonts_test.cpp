// text_fonts_test.cpp -- Cp949TextOut keeps one Hangul font per cell height and weight: a long run of Korean
// texts in two sizes makes two fonts, and leaves the process's GDI object count where the first texts put it
// (where the system counts them: Wine 8's GetGuiResources reports 0).
#include <gtest/gtest.h>
#include <windows.h>

#include "cp949_text.h"
#include "memory_dc.h"

namespace {

using qvtest::GdiObjects;

// "펀치파워" in CP949.
const char kPunchPower[] = "\xc6\xdd\xc4\xa1\xc6\xc4\xbf\xf6";

TEST(Cp949Text, GdiObjectCountStaysFlatOverALongRun) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 640, 480);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    // Two sizes, as a game with a second font would draw: each gets its font on its first text.
    LOGFONTA big = {};
    big.lfHeight = 28;
    big.lfWeight = FW_BOLD;
    lstrcpynA(big.lfFaceName, "Arial", LF_FACESIZE);
    HFONT bigFont = CreateFontIndirectA(&big);
    auto drawBoth = [&] {
        EXPECT_TRUE(Cp949TextOut(dc, 10, 10, kPunchPower, lstrlenA(kPunchPower)));
        HGDIOBJ old = SelectObject(dc, bigFont);
        EXPECT_TRUE(Cp949TextOut(dc, 10, 40, kPunchPower, lstrlenA(kPunchPower)));
        SelectObject(dc, old);
    };
    drawBoth();
    const DWORD afterFirst = GdiObjects();
    const size_t madeFirst = Cp949FontsMade();
    EXPECT_GE(madeFirst, 1u);
    EXPECT_LE(madeFirst, 2u);
    for (int i = 0; i < 3000; ++i) drawBoth();
    EXPECT_EQ(Cp949FontsMade(), madeFirst) << "a font made again for a size already kept";
    EXPECT_EQ(GdiObjects(), afterFirst) << "GDI objects made per text and not freed";
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteObject(bigFont);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

}  // namespace
