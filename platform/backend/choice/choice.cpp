// choice.cpp -- the game's program carries two backends: SDL2's, and the windowless one that GoWindowless picks
// before the window opens. Every call goes to the one picked.
#include <cstddef>
#include <cstdint>

#include "backend_audio.h"

// Includes backend_set.h twice, with a different QV_BACKEND_SET each time, so the same calls are
// declared in two namespaces, and then defines the functions of backend.h as forwarders into one
// of them. QV_CALL reads g_windowless at each call, so nothing is bound at start-up. Both arms of
// its conditional are compiled, so a call added here needs a definition in both namespaces to
// link.
#define QV_BACKEND_SET sdl2_backend
#include "backend_set.h"
#undef QV_BACKEND_SET
#define QV_BACKEND_SET windowless
#include "backend_set.h"
#undef QV_BACKEND_SET

namespace {
// Goes from false to true once and is not cleared here. A switch after OpenWindow would send
// CloseWindow to a set that did not open the window.
bool g_windowless = false;
}  // namespace

// The prefix is pasted in front of the whole call, so audio::Stop() becomes
// windowless::audio::Stop() or its SDL2 twin.
#define QV_CALL(call) (g_windowless ? windowless::call : sdl2_backend::call)

// Sets the flag directly instead of using QV_CALL, which would still pick the SDL2 set at this
// point.
bool backend::GoWindowless() {
    g_windowless = true;
    return true;
}
bool backend::OpenWindow(const char* t, int w, int h) { return QV_CALL(OpenWindow(t, w, h)); }
void backend::CloseWindow() { QV_CALL(CloseWindow()); }
bool backend::SetFullscreen(bool on) { return QV_CALL(SetFullscreen(on)); }
bool backend::IsFullscreen() { return QV_CALL(IsFullscreen()); }
void backend::SetWindowIcon(const uint32_t* argb, int w, int h) { QV_CALL(SetWindowIcon(argb, w, h)); }
void backend::GetClientSize(int* w, int* h) { QV_CALL(GetClientSize(w, h)); }
void backend::GetClientOrigin(int* x, int* y) { QV_CALL(GetClientOrigin(x, y)); }
void backend::GetCursorScreen(int* x, int* y) { QV_CALL(GetCursorScreen(x, y)); }
void backend::PresentFrame(const uint32_t* p, int w, int h, int pitch) { QV_CALL(PresentFrame(p, w, h, pitch)); }
uint32_t* backend::FrameStore(int w, int h) { return QV_CALL(FrameStore(w, h)); }
void backend::FrameChanging() { QV_CALL(FrameChanging()); }
bool backend::CanBeSeen() { return QV_CALL(CanBeSeen()); }
uint32_t backend::Ticks() { return QV_CALL(Ticks()); }
void backend::ShowMessage(const char* c, const char* t) { QV_CALL(ShowMessage(c, t)); }
void backend::Pump() { QV_CALL(Pump()); }
void backend::Rest() { QV_CALL(Rest()); }
bool backend::PollEvent(BackendEvent* e) { return QV_CALL(PollEvent(e)); }
void backend::WaitEvent() { QV_CALL(WaitEvent()); }
void backend::StartPads() { QV_CALL(StartPads()); }
bool backend::audio::Open() { return QV_CALL(audio::Open()); }
bool backend::audio::Play(const int16_t* s, size_t f, int c, int r) { return QV_CALL(audio::Play(s, f, c, r)); }
void backend::audio::Stop() { QV_CALL(audio::Stop()); }
bool backend::audio::IsPlaying() { return QV_CALL(audio::IsPlaying()); }
