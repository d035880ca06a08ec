// xinput_pads.cpp -- XInput pads read once a pass of the game loop, as pad events of the one input state.
#include "xinput_pads.h"

#include "fullscreen.h"
#include "shell_input.h"

static_assert(pad::kKeyUp == VK_UP && pad::kKeyDown == VK_DOWN && pad::kKeyLeft == VK_LEFT &&
                  pad::kKeyRight == VK_RIGHT && pad::kKeyEnter == VK_RETURN && pad::kKeyEscape == VK_ESCAPE,
              "the pad's keys are the system's virtual keys");

namespace {

// An empty slot is asked again after this long: on some systems asking an empty slot costs a device scan.
constexpr DWORD kEmptySlotRetryMs = 1000;

struct Slot {
    bool asked = false;
    DWORD askedAt = 0;
};

struct Pads {
    HWND hwnd = nullptr;
    XInputGetStateProc getState = nullptr;
    Slot slots[XUSER_MAX_COUNT];
};

Pads g_pads;

// XInput's buttons by the mapping's.
const WORD kButtonMasks[kPadButtonCount] = {
    XINPUT_GAMEPAD_A,         XINPUT_GAMEPAD_B,         XINPUT_GAMEPAD_X,       XINPUT_GAMEPAD_Y,
    XINPUT_GAMEPAD_BACK,      XINPUT_GAMEPAD_START,     XINPUT_GAMEPAD_DPAD_UP, XINPUT_GAMEPAD_DPAD_DOWN,
    XINPUT_GAMEPAD_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_RIGHT};

// XInput's sticks read up as positive, the mapping's down; full tilt up (32767) is then -32767, and full down
// (-32768) is clamped to 32767.
int Down(SHORT up) { return up == -32768 ? 32767 : -up; }

// Feeds what the pad reports; true when A was let go with its click armed.
bool Apply(core::InputState* in, int id, const XINPUT_GAMEPAD& g) {
    bool click = false;
    for (int b = 0; b < kPadButtonCount; ++b)
        click = in->PadButton(id, b, (g.wButtons & kButtonMasks[b]) != 0) || click;
    in->PadAxis(id, kPadLeftX, g.sThumbLX);
    in->PadAxis(id, kPadLeftY, Down(g.sThumbLY));
    in->PadAxis(id, kPadRightX, g.sThumbRX);
    in->PadAxis(id, kPadRightY, Down(g.sThumbRY));
    return click;
}

// Asks one slot. True when A's click is due.
bool Read(int id, DWORD now, bool focused) {
    core::InputState& in = ShellInputState();
    Slot& slot = g_pads.slots[id];
    slot.asked = true;
    slot.askedAt = now;
    XINPUT_STATE x = {};
    if (g_pads.getState(static_cast<DWORD>(id), &x) != ERROR_SUCCESS) {
        in.PadRemoved(id);
        return false;
    }
    const bool found = !in.PadPlugged(id);
    if (found) in.PadAdded(id);
    if (!focused) {
        // Away from the game the pad holds nothing, and the release this makes clicks nothing.
        in.PadDisarm(id);
        Apply(&in, id, XINPUT_GAMEPAD{});
        return false;
    }
    const bool click = Apply(&in, id, x.Gamepad);
    if (found) in.PadDisarm(id);  // an A already down when the pad is found is no press of it
    return click;
}

// The slots to ask now: every plugged-in one, every one never asked, and of the empty ones due again the one
// asked longest ago, so that a slow driver's scans are spread over the passes.
bool Due(int id, DWORD now, int* emptyPick) {
    const Slot& s = g_pads.slots[id];
    if (!s.asked || ShellInputState().PadPlugged(id)) return true;
    if (now - s.askedAt < kEmptySlotRetryMs) return false;
    if (*emptyPick < 0 || now - s.askedAt > now - g_pads.slots[*emptyPick].askedAt) *emptyPick = id;
    return false;
}

void Click() {
    POINT at = {0, 0};
    ShellGetCursorPos(&at);
    ScreenToClient(g_pads.hwnd, &at);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageA(g_pads.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(g_pads.hwnd, WM_LBUTTONUP, 0, where);
}

}  // namespace

void XInputPadsStart(HWND hwnd, XInputGetStateProc getState) {
    ShellInputState() = core::InputState();  // a new window: no pad, nothing held, the real pointer
    g_pads = Pads();
    g_pads.hwnd = hwnd;
    g_pads.getState = getState;
}

HWND XInputPadsWindow() { return g_pads.hwnd; }

void XInputPadsPoll(DWORD now) {
    if (g_pads.getState == nullptr) return;
    core::InputState& in = ShellInputState();
    int emptyPick = -1;
    bool ask[XUSER_MAX_COUNT] = {};
    bool any = false;
    for (int id = 0; id < XUSER_MAX_COUNT; ++id) any = (ask[id] = Due(id, now, &emptyPick)) || any;
    if (emptyPick >= 0) any = ask[emptyPick] = true;
    // Most passes of a player without a pad ask no slot and have no pointer to move: they then cost no call to
    // the system at all.
    if (!any && in.PointerAtRest()) return;
    const bool focused = g_pads.hwnd != nullptr && GetForegroundWindow() == g_pads.hwnd;
    bool click = false;
    for (int id = 0; id < XUSER_MAX_COUNT; ++id)
        if (ask[id]) click = Read(id, now, focused) || click;
    for (int vk : pad::kKeys) in.Sync(vk);
    if (!in.PointerAtRest()) {
        POINT real = {0, 0};
        GetCursorPos(&real);
        in.StepPointer(ShellGameArea(), real.x, real.y, now);
    }
    if (click) Click();
}
