// backend_audio.h -- the audio seam under PlaySoundA: one sound at a time, handed over whole, never blocking.
// Exactly one backend (sdl2/, headless/, web/ or the desktop game's choice/ of two) is linked into a program.
#pragma once

#include <cstddef>
#include <cstdint>

namespace backend::audio {

// Opens the output if it is not open yet and tells whether there is one. The first failure is reported on
// stderr, once; later calls answer false without a word.
bool Open();
// Starts a sound in place of whatever plays: frames of interleaved signed 16-bit samples, 1 or 2 channels,
// rate in Hz. The backend copies (and converts) the samples and returns at once while the sound plays.
// False, and the sound that plays goes on, for frames 0, channels outside 1..2, a rate below 1, no audio
// output, or a sound too long for the output to hold (SDL2: over 256 MB in its format, some minutes).
bool Play(const int16_t* interleaved, size_t frames, int channels, int rate);
// Cuts off the sound that plays; nothing when none does.
void Stop();
// Whether the last sound started is still playing (not yet ended, stopped or replaced).
bool IsPlaying();

}  // namespace backend::audio
