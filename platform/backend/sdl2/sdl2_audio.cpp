// sdl2_audio.cpp -- the SDL2 audio output: one sound at a time, converted whole to the device's format.
#include "backend_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The device runs in one fixed format; SDL converts each sound to it when it starts. SDL_AudioCVT rather than
// SDL_AudioStream: in SDL 2.26 the stream drops and misplaces frames when resampling, the one-shot CVT does not.
constexpr int kDeviceRate = 48000;
constexpr Uint8 kDeviceChannels = 2;
constexpr Uint16 kDeviceBufferFrames = 1024;  // about 21 ms: the most that still sounds after a cut
// The conversion buffer a sound may need: a few minutes of sound, far beyond any effect. Longer ones are refused.
constexpr size_t kMaxConvertBytes = size_t{256} << 20;

// The sound that plays, in the device's format. The callback runs under the device lock; the game thread
// swaps the voice only while holding that lock.
struct Voice {
    std::vector<Uint8> pcm;
    size_t pos = 0;
};

// Plain data, so nothing is destroyed at exit under a running audio thread; Shutdown closes the device first.
struct Output {
    bool tried = false;
    SDL_AudioDeviceID device = 0;
    Voice* voice = nullptr;
};
Output g;

void SDLCALL Fill(void*, Uint8* out, int len) {
    size_t n = 0;
    if (Voice* v = g.voice) {
        n = v->pcm.size() - v->pos;
        if (n > static_cast<size_t>(len)) n = static_cast<size_t>(len);
        std::memcpy(out, v->pcm.data() + v->pos, n);
        v->pos += n;
    }
    std::memset(out + n, 0, static_cast<size_t>(len) - n);  // signed 16-bit silence
}

// Swaps in the sound to play (or none) and frees the one it replaces.
void Replace(Voice* v) {
    SDL_LockAudioDevice(g.device);
    Voice* old = g.voice;
    g.voice = v;
    SDL_UnlockAudioDevice(g.device);
    delete old;
}

void Shutdown() {
    if (g.device != 0) SDL_CloseAudioDevice(g.device);  // waits for the audio thread to end
    g.device = 0;
    delete g.voice;
    g.voice = nullptr;
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Whether the device we opened still exists: SDL_Quit elsewhere closes it under us.
bool DeviceLive() {
    if (g.device != 0 && !SDL_WasInit(SDL_INIT_AUDIO)) {
        g.device = 0;  // its audio thread went with it
        delete g.voice;
        g.voice = nullptr;
        g.tried = false;
    }
    return g.device != 0;
}

// ALSA prints every failed probe of a missing card straight to stderr. While SDL looks for an output, a handler
// of ALSA's own keeps them quiet; the outcome is reported once, below. libasound is the one SDL loads at run
// time, so it is looked up the same way rather than linked.
class QuietAlsa {
public:
    QuietAlsa() {
        lib_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (lib_ == nullptr) lib_ = dlopen("libasound.so.2", RTLD_LAZY);
        if (lib_ != nullptr) set_ = reinterpret_cast<SetHandler>(dlsym(lib_, "snd_lib_error_set_handler"));
        if (set_ != nullptr) set_(Ignore);
    }
    ~QuietAlsa() {
        if (set_ != nullptr) set_(nullptr);  // ALSA's default handler again
        if (lib_ != nullptr) dlclose(lib_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    void* lib_ = nullptr;
    SetHandler set_ = nullptr;
};

// Opens the device on first use; a failure is reported once and then sound stays off.
bool OpenDevice() {
    if (DeviceLive()) return true;
    if (g.tried) return false;
    g.tried = true;
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound output (%s); the game runs silently\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = kDeviceChannels;
    want.samples = kDeviceBufferFrames;
    want.callback = Fill;
    // No allowed changes: SDL converts from this fixed format to whatever the hardware takes.
    g.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (g.device == 0) {
        std::fprintf(stderr, "audio: no sound output (%s); the game runs silently\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(Shutdown);
    }
    SDL_PauseAudioDevice(g.device, 0);
    return true;
}

// The sound in the device's format; false when SDL cannot convert it or it is too long to hold.
bool Convert(const int16_t* in, size_t frames, int channels, int rate, std::vector<Uint8>* out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, kDeviceChannels,
                          kDeviceRate) < 0) {
        return false;
    }
    const size_t bytes = frames * static_cast<size_t>(channels) * sizeof(int16_t);
    const size_t mult = cvt.len_mult > 0 ? static_cast<size_t>(cvt.len_mult) : 1;
    if (bytes > INT_MAX || bytes > kMaxConvertBytes / mult) return false;
    out->resize(bytes * mult);
    std::memcpy(out->data(), in, bytes);
    if (cvt.needed) {
        cvt.buf = out->data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        out->resize(static_cast<size_t>(cvt.len_cvt));
        out->shrink_to_fit();
    }
    return !out->empty();
}

}  // namespace

bool backend::audio::Open() { return OpenDevice(); }

bool backend::audio::Play(const int16_t* interleaved, size_t frames, int channels, int rate) {
    if (interleaved == nullptr || frames == 0 || channels < 1 || channels > 2 || rate < 1) return false;
    if (!OpenDevice()) return false;
    std::unique_ptr<Voice> v(new Voice);
    if (!Convert(interleaved, frames, channels, rate, &v->pcm)) return false;
    Replace(v.release());
    return true;
}

void backend::audio::Stop() {
    if (DeviceLive()) Replace(nullptr);
}

bool backend::audio::IsPlaying() {
    if (!DeviceLive()) return false;
    SDL_LockAudioDevice(g.device);
    const bool playing = g.voice != nullptr && g.voice->pos < g.voice->pcm.size();
    SDL_UnlockAudioDevice(g.device);
    return playing;
}
