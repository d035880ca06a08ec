// shell_input.cpp -- the keyboard and the pads as one key state, and the pointer the game sees.
#include "shell_input.h"

#include "fullscreen.h"
#include "xinput_pads.h"

namespace {

// The clock of the last reading of the pads: the game reads six keys in a row, and one reading serves them all.
bool g_read = false;
DWORD g_readAt = 0;
// Enter and Escape as the game last saw them.
bool g_enterSeen = false;
bool g_escapeSeen = false;

void ReadPadsOncePerTick() {
    const DWORD now = timeGetTime();
    if (g_read && now == g_readAt) return;
    g_read = true;
    g_readAt = now;
    XInputPadsPoll(now);
}

}  // namespace

SHORT ShellGetAsyncKeyState(int vk) {
    ReadPadsOncePerTick();
    SHORT state = FullscreenKeyState(vk);
    if (XInputPadsHold(vk)) state = static_cast<SHORT>(state | 0x8000);
    bool* seen = vk == VK_RETURN ? &g_enterSeen : vk == VK_ESCAPE ? &g_escapeSeen : nullptr;
    const bool down = (state & 0x8000) != 0;
    if (seen != nullptr && down != *seen) {
        *seen = down;
        XInputPadsSceneKey();
    }
    return state;
}

BOOL ShellGetCursorPos(LPPOINT point) {
    if (point != nullptr && XInputPadsPointer(point)) return TRUE;
    return GetCursorPos(point);
}
