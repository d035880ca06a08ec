// shell_input.cpp -- the game's key state and pointer, over the one input state of platform/core.
#include "shell_input.h"

#include "fullscreen.h"
#include "game_area.h"
#include "shell_pace.h"
#include "shell_start.h"
#include "shell_tape.h"
#include "xinput_pads.h"

namespace {

core::InputState g_input;
// The clock of the last reading of the pads: a pass that takes less than a millisecond reads them once.
bool g_read = false;
DWORD g_readAt = 0;

}  // namespace

core::InputState& ShellInputState() { return g_input; }

pad::Area ShellGameArea() {
    const RECT r = ShellClientOnScreen(XInputPadsWindow());
    return pad::Area{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

BOOL ShellPeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
    ShellTapePass();
    const DWORD now = timeGetTime();
    if (!g_read || now != g_readAt) {
        g_read = true;
        g_readAt = now;
        XInputPadsPoll(now);
    }
    if (PeekMessageA(msg, hwnd, filterMin, filterMax, removeMsg)) return TRUE;
    // --low-power: with nothing waiting, the loop rests until the display can show its next frame or input
    // comes, so each pass draws a frame that is shown. A replay without a window shows none: it never rests.
    if (ShellOptions().lowPower && !ShellTapeWindowless()) ShellPaceRest();
    return FALSE;
}

SHORT ShellGetAsyncKeyState(int vk) {
    SHORT taped = 0;
    if (ShellTapeKey(vk, &taped)) return taped;
    const SHORT state = GetAsyncKeyState(vk);
    const bool keyboard = FullscreenGameSeesDown(vk, (state & 0x8000) != 0);
    if ((state & 0x8000) != 0 && !keyboard) return 0;
    g_input.Keyboard(vk, keyboard);
    return g_input.Down(vk) ? static_cast<SHORT>(state | 0x8000) : state;
}

BOOL ShellGetCursorPos(LPPOINT point) {
    if (point == nullptr || !GetCursorPos(point)) return FALSE;
    if (XInputPadsWindow() != nullptr) {
        int x = 0, y = 0;
        g_input.Pointer(ShellGameArea(), point->x, point->y, &x, &y);
        point->x = x;
        point->y = y;
    }
    ShellTapePointer(point);
    return TRUE;
}
