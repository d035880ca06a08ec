// default_sound.cpp -- synthesises the default beep: a quiet sine with a quick attack and a smooth decay.
#include "default_sound.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.15;
constexpr double kPitchHz = 880.0;
constexpr double kPeak = 0.2 * 32767.0;  // well below full scale: a notice, not an alarm
constexpr double kAttackSeconds = 0.005;

PcmSound Synthesise() {
    const double pi = std::acos(-1.0);
    PcmSound s;
    s.channels = 1;
    s.rate = kRate;
    const int frames = static_cast<int>(kRate * kSeconds);
    s.samples.resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Linear attack avoids a click at the start; the cosine tail reaches exactly zero at the end.
        const double attack = std::min(1.0, t / kAttackSeconds);
        const double tail = 0.5 * (1.0 + std::cos(pi * i / (frames - 1)));
        const double v = kPeak * attack * tail * std::sin(2.0 * pi * kPitchHz * t);
        s.samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(v));
    }
    return s;
}

}  // namespace

const PcmSound& DefaultSound() {
    static const PcmSound sound = Synthesise();
    return sound;
}
