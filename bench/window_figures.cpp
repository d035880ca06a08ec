// window_figures.cpp -- the real window: frames drawn, copied and shown while the play scene runs as fast as the
// loop allows (it never waits). Needs a display (scripts/bench starts Xvfb when there is none).
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "figure_table.h"
#include "figure_window.h"
#include "game.h"
#include "graphicGDI.h"
#include "play.h"
#include "sdl2/sdl2_state.h"
#include "test.h"

using namespace figures;

namespace {}  // namespace

int main() {
    figures::OpenFigureWindow("WindowFigures");
    if (m_hwnd == nullptr) {
        InfoRow("frames drawn per frame shown, real window", "no display");
        return 0;
    }
    ShowWindow(m_hwnd, SW_SHOW);
    stageSelect = 1;
    InitPlay();
    camera = Coord2{1200, 200};
    // The loop's message step and draw step, as GameLoop runs them, for two seconds.
    const double seconds = 2.0;
    const uint64_t copied0 = sdl2::VideoState().framesCopied, shown0 = sdl2::VideoState().framesShown;
    long drawn = 0;
    const double t0 = NowSeconds();
    while (NowSeconds() - t0 < seconds) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        PlayDraw();
        ++drawn;
    }
    const double elapsed = NowSeconds() - t0;
    const double copied = double(sdl2::VideoState().framesCopied - copied0) / elapsed;
    const double shown = double(sdl2::VideoState().framesShown - shown0) / elapsed;
    char value[96], against[96], ratio[96];
    std::snprintf(value, sizeof value, "%.0f drawn, %.0f copied a second", drawn / elapsed, copied);
    std::snprintf(against, sizeof against, "%.0f shown a second", shown);
    std::snprintf(ratio, sizeof ratio, "%.0f : 1 drawn, %.1f : 1 copied", drawn / elapsed / shown, copied / shown);
    std::printf("| frames drawn per frame shown, real window | %s | %s | %s | copy only what is shown | %s |\n", value,
                against, ratio, copied <= shown * 1.05 ? "yes" : "no");
    QuitPlay();
    return 0;
}
