// shell_pace.cpp -- the rest of --low-power on a waitable timer.
#include "shell_pace.h"

#include "frame_pace.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

HWND g_window = nullptr;
core::FramePace g_pace;
HANDLE g_timer = nullptr;

uint64_t NowUs() {
    static LARGE_INTEGER perSecond = {};
    if (perSecond.QuadPart == 0) QueryPerformanceFrequency(&perSecond);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<uint64_t>(now.QuadPart / perSecond.QuadPart * 1000000 +
                                 now.QuadPart % perSecond.QuadPart * 1000000 / perSecond.QuadPart);
}

// The refresh rate of the window's monitor, from its display settings; 0 when they do not say (0 and 1 mean
// the hardware's default).
int RefreshHz(HWND hwnd) {
    MONITORINFOEXW monitor = {};
    monitor.cbSize = sizeof(monitor);
    const bool named =
        hwnd != nullptr && GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor) != 0;
    DEVMODEW mode = {};
    mode.dmSize = sizeof(mode);
    if (!EnumDisplaySettingsW(named ? monitor.szDevice : nullptr, ENUM_CURRENT_SETTINGS, &mode)) return 0;
    return mode.dmDisplayFrequency > 1 ? static_cast<int>(mode.dmDisplayFrequency) : 0;
}

// A timer that keeps to the microsecond where the system has one (Windows 10 1803 on); elsewhere the plain
// kind, with the system's timer resolution at 1 ms so that it wakes within the frame.
HANDLE Timer() {
    if (g_timer != nullptr) return g_timer;
    g_timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (g_timer == nullptr) {
        g_timer = CreateWaitableTimerW(nullptr, TRUE, nullptr);
        timeBeginPeriod(1);
    }
    return g_timer;
}

}  // namespace

void ShellPaceAttach(HWND hwnd) {
    g_window = hwnd;
    ShellPaceDisplayChanged();
}

void ShellPaceDisplayChanged() { g_pace.SetRefresh(RefreshHz(g_window)); }

void ShellPaceFrameShown(HWND hwnd) {
    // Minimised, nothing is shown: the pace then wakes only every third frame.
    if (hwnd == g_window && !IsIconic(hwnd)) g_pace.Shown(NowUs());
}

void ShellPaceRest() {
    if (g_window == nullptr) return;
    g_pace.BeginRest(NowUs(), IsIconic(g_window) != FALSE);
    HANDLE timer = Timer();
    for (;;) {
        const uint64_t now = NowUs();
        if (g_pace.Due(now)) {
            g_pace.Woke();
            return;
        }
        LARGE_INTEGER due;
        due.QuadPart = -static_cast<LONGLONG>((g_pace.NextUs() - now) * 10);  // relative, in 100 ns
        DWORD woke = WAIT_FAILED;
        if (timer != nullptr && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
            woke = MsgWaitForMultipleObjects(1, &timer, FALSE, INFINITE, QS_ALLINPUT);
        } else {
            const DWORD ms = static_cast<DWORD>((g_pace.NextUs() - now + 999) / 1000);
            woke = MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
            if (woke == WAIT_OBJECT_0) woke = WAIT_OBJECT_0 + 1;  // with no handle, 0 is the queue's
        }
        if (woke == WAIT_OBJECT_0 + 1 || woke == WAIT_FAILED) return;  // input, for the next look
    }
}
