// windowless.cpp -- the game without a window (a replay's --no-window): a 640 x 480 client that shows nothing,
// silence, no input, and a clock that moves a whole pass of ticks at each pump, so the loop runs as fast as the
// game's ticks and frames can be computed.
#include <cstddef>
#include <cstdint>

#define QV_BACKEND_SET windowless
#include "backend_set.h"
#undef QV_BACKEND_SET

namespace windowless {

namespace {

// Four 16 ms ticks, the most the game's loop runs in a pass: one frame is drawn for every four ticks.
constexpr uint32_t kPassMs = 64;
uint32_t g_now = 0;

}  // namespace

bool GoWindowless() { return true; }
bool OpenWindow(const char*, int, int) { return true; }
void CloseWindow() {}
bool SetFullscreen(bool) { return false; }
bool IsFullscreen() { return false; }
void SetWindowIcon(const uint32_t*, int, int) {}
void GetClientSize(int* width, int* height) {
    *width = 640;
    *height = 480;
}
void GetClientOrigin(int* x, int* y) { *x = *y = 0; }
void GetCursorScreen(int* x, int* y) { *x = *y = 0; }
void PresentFrame(const uint32_t*, int, int, int) {}
uint32_t* FrameStore(int, int) { return nullptr; }
void FrameChanging() {}
bool CanBeSeen() { return false; }  // nobody sees a run without a window: nothing is drawn into it
uint32_t Ticks() { return g_now; }
void ShowMessage(const char*, const char*) {}
void Pump() { g_now += kPassMs; }
void Rest() {}
bool PollEvent(BackendEvent*) { return false; }
void WaitEvent() { g_now += kPassMs; }
void StartPads() {}

namespace audio {
bool Open() { return true; }
bool Play(const int16_t*, size_t, int, int) { return true; }
void Stop() {}
bool IsPlaying() { return false; }
}  // namespace audio

}  // namespace windowless
