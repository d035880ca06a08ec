// web_audio.cpp -- the one sound through WebAudio. The page resumes the output at the player's first gesture, as
// browsers require; a sound started before it plays from then on.
#include "backend_audio.h"
#include "web_imports.h"

#include <cstdio>

bool backend::audio::Open() {
    static bool told = false;
    if (qv_web_audio_open() != 0) return true;
    if (!told) std::fputs("sound: this browser has no WebAudio output; the game plays without sound\n", stderr);
    told = true;
    return false;
}

bool backend::audio::Play(const int16_t* interleaved, size_t frames, int channels, int rate) {
    if (interleaved == nullptr || frames == 0 || channels < 1 || channels > 2 || rate < 1) return false;
    return qv_web_audio_play(interleaved, frames, channels, rate) != 0;
}

void backend::audio::Stop() { qv_web_audio_stop(); }

bool backend::audio::IsPlaying() { return qv_web_audio_playing() != 0; }
