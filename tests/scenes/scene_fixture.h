// scene_fixture.h -- helpers for the scene tests: a game window on the headless backend, frame pixels, and
// reference renderings of a text to compare frames with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game.h"
#include "game_run.h"
#include "graphicGDI.h"
#include "headless.h"
#include "pictures.h"
#include "user32/qv_test_reset.h"

namespace scenetest {

inline LRESULT CALLBACK PlainWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// A fresh layer and a 640 x 480 client window that the scenes' frames go to, as the game's own window would.
inline void OpenGameWindow() {
    QvUser32_ResetForTests();
    HeadlessScript script;
    Headless_Start(script);
    g_hInst = qvtest::TestInstance();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PlainWindowProc;
    wc.hInstance = g_hInst;
    wc.lpszClassName = "SceneTestWindow";
    RegisterClassExA(&wc);
    m_hwnd = CreateWindowExA(0, "SceneTestWindow", "scenes", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                             660, 523, nullptr, nullptr, g_hInst, nullptr);
}

// Frame pixels are 0x00RRGGBB; GDI colours are 0x00BBGGRR.
inline COLORREF FrameColour(const HeadlessFrame& f, int x, int y) {
    const uint32_t p = f.At(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Pixels of a rectangle (inclusive left/top, exclusive right/bottom) that differ from `background`.
inline int CountOther(const HeadlessFrame& f, int left, int top, int right, int bottom, COLORREF background) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (FrameColour(f, x, y) != background) ++n;
    return n;
}

// Draws `text` in black at `pos` with the anchor code `align` on a 640 x 480 screen of `background`, as the
// scenes draw their texts, and tells whether the frame shows exactly that within the rectangle.
inline ::testing::AssertionResult ShowsText(const HeadlessFrame& f, const std::string& text, Coord2 pos, int align,
                                            COLORREF background, int left, int top, int right, int bottom) {
    qvtest::MemoryDC ref(640, 480, background);
    GDIDrawText(ref.dc(), pos, text.c_str(), 0, align);
    int differing = 0;
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (ref.At(x, y) != background) ++ink;
            if (ref.At(x, y) != FrameColour(f, x, y)) ++differing;
        }
    }
    if (ink == 0) return ::testing::AssertionFailure() << "the reference text left no ink in the rectangle";
    if (differing != 0) return ::testing::AssertionFailure() << differing << " pixels differ from the reference";
    return ::testing::AssertionSuccess();
}

}  // namespace scenetest
