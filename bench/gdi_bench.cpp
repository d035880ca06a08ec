// gdi_bench.cpp -- the software GDI's copies at the game's sizes: one whole frame, and each kind of copy alone.
#include <windows.h>

#include <benchmark/benchmark.h>

#include "headless.h"
#include "test_window.h"

namespace {

// Times software GDI copies with Google Benchmark, both as a composed frame and as single blits.
// Source pictures are drawn through GDI calls before timing starts, so the loops pay only for the
// copying and, in the frame benchmark, for the per-frame DCs, back buffer and text. The
// single-copy benchmarks share a holder that keeps two bitmaps selected into memory DCs for its
// lifetime. The window has to be open before a picture is made, because its paint DC supplies the
// colour format.
HWND Window(int width, int height) { return testwin::Open(width, height); }

// A colour bitmap with some content (a grey picture with a magenta key column), made on the paint DC.
HBITMAP Picture(HWND w, int width, int height) {
    PAINTSTRUCT ps;
    HDC paint = BeginPaint(w, &ps);
    HBITMAP b = CreateCompatibleBitmap(paint, width, height);
    HDC dc = CreateCompatibleDC(paint);
    HGDIOBJ old = SelectObject(dc, b);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    // With a null pen, Rectangle fills one pixel less on the right and bottom, so the extra 1
    // makes the grey reach the last column and row.
    Rectangle(dc, 0, 0, width + 1, height + 1);
    HPEN key = CreatePen(PS_SOLID, 1, 0xFF00FF);
    SelectObject(dc, key);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    // Right edges are exclusive, so these are one-pixel columns at every other x in the left
    // third: a width of 72 gives x = 0, 2 to 22. Keyed copies thus meet alternating skipped and
    // copied pixels there, then a solid run.
    for (int x = 0; x < width / 3; x += 2) Rectangle(dc, x, 0, x + 1, height);
    // Moves the magenta pen out of the DC first, since a pen still selected cannot be deleted.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(key);
    SelectObject(dc, old);
    DeleteDC(dc);
    EndPaint(w, &ps);
    return b;
}

// Copies at 1:1, with w and h serving both sides. The source DC is made and dropped on each call,
// so that cost is part of the frame's time.
void Draw(HDC target, HBITMAP bitmap, int x, int y, int w, int h, int sx, int sy, bool keyed) {
    HDC src = CreateCompatibleDC(target);
    HGDIOBJ old = SelectObject(src, bitmap);
    if (keyed) {
        TransparentBlt(target, x, y, w, h, src, sx, sy, w, h, 0xFF00FF);
    } else {
        BitBlt(target, x, y, w, h, src, sx, sy, SRCCOPY);
    }
    SelectObject(src, old);
    DeleteDC(src);
}

// One play-scene frame as the game draws it: the stage window, the goal and the character, the clock, the
// result panel with its three texts, then the stretch of the logical screen over the client area.
void BM_PlayFrame(benchmark::State& state) {
    const int cw = static_cast<int>(state.range(0)), ch = static_cast<int>(state.range(1));
    HWND w = Window(cw, ch);
    HBITMAP stage = Picture(w, 3200, 720);
    HBITMAP player = Picture(w, 256, 256);
    HBITMAP goal = Picture(w, 72, 64);
    HBITMAP panel = Picture(w, 640, 480);
    for (auto _ : state) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(w, &ps);
        HDC memDC = CreateCompatibleDC(hdc);
        // At least 640 x 480, so the logical screen fits whatever the client size.
        HBITMAP back = CreateCompatibleBitmap(hdc, cw > 640 ? cw : 640, ch > 480 ? ch : 480);
        HGDIOBJ old = SelectObject(memDC, back);
        Draw(memDC, stage, 0, 0, 640, 480, 1200, 200, false);
        Draw(memDC, goal, 500, 300, 18, 32, 18, 0, true);
        // Source columns 64 to 95 straddle the end of the key stripes, which stop at 84 in a
        // 256-wide picture, so the sprite has both keyed and solid parts.
        Draw(memDC, player, 16, 240, 32, 32, 64, 64, true);
        SetBkMode(memDC, TRANSPARENT);
        TextOutA(memDC, 5, 5, "00:09.983", 9);
        Draw(memDC, panel, 0, 0, 640, 480, 0, 0, true);
        TextOutA(memDC, 400, 200, "00:10.000", 9);
        TextOutA(memDC, 400, 230, "140", 3);
        TextOutA(memDC, 400, 400, "Enter", 5);
        StretchBlt(hdc, 0, 0, cw, ch, memDC, 0, 0, 640, 480, SRCCOPY);
        // SelectObject hands back the bitmap it displaces, so the back buffer is deselected and
        // deleted in one step.
        DeleteObject(SelectObject(memDC, old));
        DeleteDC(memDC);
        EndPaint(w, &ps);
    }
    state.SetItemsProcessed(state.iterations());
    DeleteObject(stage);
    DeleteObject(player);
    DeleteObject(goal);
    DeleteObject(panel);
}
BENCHMARK(BM_PlayFrame)->Args({640, 480})->Args({1280, 960})->Args({960, 720})->Args({1920, 1080});

// Each copy alone, between two memory DCs.
struct Pair {
    HDC dst, src;
    HBITMAP dstBmp, srcBmp;
    HGDIOBJ dstOld, srcOld;
    Pair(HWND w, int dw, int dh, int sw, int sh, bool monoDst = false) {
        dst = CreateCompatibleDC(nullptr);
        src = CreateCompatibleDC(nullptr);
        // A new memory DC holds a 1 x 1 monochrome bitmap, so a bitmap compatible with it is
        // monochrome too. This must come before dstBmp is selected.
        dstBmp = monoDst ? CreateCompatibleBitmap(dst, dw, dh) : Picture(w, dw, dh);
        srcBmp = Picture(w, sw, sh);
        dstOld = SelectObject(dst, dstBmp);
        srcOld = SelectObject(src, srcBmp);
    }
    ~Pair() {
        SelectObject(dst, dstOld);
        SelectObject(src, srcOld);
        DeleteObject(dstBmp);
        DeleteObject(srcBmp);
        DeleteDC(dst);
        DeleteDC(src);
    }
};

void BM_BitBlt640x480(benchmark::State& state) {
    Pair p(Window(640, 480), 640, 480, 3200, 720);
    for (auto _ : state) BitBlt(p.dst, 0, 0, 640, 480, p.src, 1200, 200, SRCCOPY);
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}
BENCHMARK(BM_BitBlt640x480);

void BM_TransparentBlt640x480(benchmark::State& state) {
    Pair p(Window(640, 480), 640, 480, 640, 480);
    for (auto _ : state) TransparentBlt(p.dst, 0, 0, 640, 480, p.src, 0, 0, 640, 480, 0xFF00FF);
    // Counts the full 1,228,800 destination bytes per copy, including keyed pixels that are not
    // written.
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}
BENCHMARK(BM_TransparentBlt640x480);

void BM_StretchBlt(benchmark::State& state) {
    const int dw = static_cast<int>(state.range(0)), dh = static_cast<int>(state.range(1));
    Pair p(Window(640, 480), dw, dh, 640, 480);
    for (auto _ : state) StretchBlt(p.dst, 0, 0, dw, dh, p.src, 0, 0, 640, 480, SRCCOPY);
    state.SetBytesProcessed(state.iterations() * int64_t(dw) * dh * 4);
}
BENCHMARK(BM_StretchBlt)->Args({640, 480})->Args({1280, 960})->Args({960, 720})->Args({320, 240});

// The stage's collision mask: one colour-to-monochrome copy of 3200 x 720, made once per stage.
void BM_MaskBuild3200x720(benchmark::State& state) {
    Pair p(Window(640, 480), 3200, 720, 3200, 720, true);
    // In a colour-to-monochrome copy, pixels matching the source DC's background colour become 1
    // and the rest 0.
    for (auto _ : state) BitBlt(p.dst, 0, 0, 3200, 720, p.src, 0, 0, SRCCOPY);
    state.SetItemsProcessed(state.iterations() * 3200 * 720);
}
BENCHMARK(BM_MaskBuild3200x720);

}  // namespace

BENCHMARK_MAIN();
