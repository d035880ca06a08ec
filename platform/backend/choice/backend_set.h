// backend_set.h -- the calls of backend.h and backend_audio.h declared in the namespace QV_BACKEND_SET, once for
// each backend that the game's program carries (choice.cpp). No include guard: it is included once per backend.
// The types are backend.h's.
#include "backend.h"

namespace QV_BACKEND_SET {

bool GoWindowless();
bool OpenWindow(const char* titleUtf8, int clientWidth, int clientHeight);
void CloseWindow();
bool SetFullscreen(bool on);
bool IsFullscreen();
void SetWindowIcon(const uint32_t* argb, int width, int height);
void GetClientSize(int* width, int* height);
void GetClientOrigin(int* x, int* y);
void GetCursorScreen(int* x, int* y);
void PresentFrame(const uint32_t* pixels, int width, int height, int pitch);
uint32_t* FrameStore(int width, int height);
void FrameChanging();
bool CanBeSeen();
uint32_t Ticks();
void ShowMessage(const char* captionUtf8, const char* textUtf8);
void Pump();
void Rest();
bool PollEvent(BackendEvent* event);
void WaitEvent();
void StartPads();

namespace audio {
bool Open();
bool Play(const int16_t* interleaved, size_t frames, int channels, int rate);
void Stop();
bool IsPlaying();
}  // namespace audio

}  // namespace QV_BACKEND_SET
