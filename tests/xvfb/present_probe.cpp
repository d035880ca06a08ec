// present_probe.cpp -- the real window copies out only the frames it shows: frames are drawn as fast as the loop
// allows for a second, then one last frame is left pending while the loop stops drawing. Exit status 0 when
// every copy was a frame shown, frames were shown, and the pending frame was shown once the display was ready.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "sdl2/sdl2_state.h"

namespace {

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

void Pump() {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void DrawFrame(HWND hwnd, int n) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HGDIOBJ old = SelectObject(dc, GetStockObject(n % 2 ? WHITE_BRUSH : GRAY_BRUSH));
    Rectangle(dc, 0, 0, ps.rcPaint.right + 1, ps.rcPaint.bottom + 1);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

}  // namespace

int main() {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "PresentProbe";
    RegisterClassExA(&wc);
    HWND hwnd = CreateWindowExA(0, "PresentProbe", "probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 660, 523,
                                nullptr, nullptr, nullptr, nullptr);
    if (hwnd == nullptr) {
        std::fprintf(stderr, "no window\n");
        return 2;
    }
    ShowWindow(hwnd, SW_SHOW);
    const sdl2::Video& v = sdl2::V();
    long drawn = 0;
    const DWORD start = timeGetTime();
    while (timeGetTime() - start < 1000) {
        Pump();
        DrawFrame(hwnd, static_cast<int>(drawn++));
    }
    // The loop stops right after a frame: it must still be shown once the display is ready for it.
    while (!v.framePending) {
        Pump();
        DrawFrame(hwnd, static_cast<int>(drawn++));
    }
    const uint64_t shownBefore = v.framesShown;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Pump();
    std::printf("drawn %ld, copied %llu, shown %llu; pending frame shown: %s\n", drawn,
                static_cast<unsigned long long>(v.framesCopied), static_cast<unsigned long long>(v.framesShown),
                v.framesShown > shownBefore ? "yes" : "no");
    const bool ok = v.framesShown > 0 && v.framesCopied == v.framesShown && v.framesShown == shownBefore + 1;
    return ok ? 0 : 1;
}
