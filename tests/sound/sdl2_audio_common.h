// sdl2_audio_common.h -- what the SDL2 audio tests share: picking the driver, a test tone, waiting on real time.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace sdl2test {

// SDL reads the driver when the audio device first opens; each test program picks one for all its cases.
inline void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

// A sine of `hz` for `ms` milliseconds, the same on every channel.
inline std::vector<int16_t> Tone(int rate, int channels, int ms, double hz = 1000.0, double amplitude = 10000.0) {
    const size_t frames = static_cast<size_t>(rate) * static_cast<size_t>(ms) / 1000;
    std::vector<int16_t> v(frames * static_cast<size_t>(channels));
    const double pi = std::acos(-1.0);
    for (size_t i = 0; i < frames; ++i) {
        const auto s =
            static_cast<int16_t>(std::lround(amplitude * std::sin(2.0 * pi * hz * static_cast<double>(i) / rate)));
        for (int c = 0; c < channels; ++c) v[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = s;
    }
    return v;
}

// Polls cond until it holds or the limit passes (generous: the tests wait for sounds to end on a real clock).
template <typename Cond>
bool WaitFor(Cond cond, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace sdl2test
