// headless_audio.cpp -- the recording audio output: a sound "plays" for its length on the backend's clock.
#include "headless_audio.h"

#include "backend.h"
#include "backend_audio.h"

#include <utility>

namespace {

struct Recorder {
    std::vector<HeadlessSound> played;
    bool current = false;  // the last record is the sound that plays (not stopped or replaced)
};

Recorder& SoundsPlayed() {
    static Recorder recorder;
    return recorder;
}

// Wraps with the clock: the elapsed time is an unsigned difference.
bool StillPlaying(const HeadlessSound& s) { return backend::Ticks() - s.start < s.durationMs; }

void CutCurrent() {
    Recorder& r = SoundsPlayed();
    if (r.current && StillPlaying(r.played.back())) r.played.back().cut = true;
    r.current = false;
}

}  // namespace

const std::vector<HeadlessSound>& headless::audio::Played() { return SoundsPlayed().played; }

void headless::audio::Clear() { SoundsPlayed() = Recorder(); }

bool backend::audio::Open() { return true; }

bool backend::audio::Play(const int16_t* interleaved, size_t frames, int channels, int rate) {
    if (interleaved == nullptr || frames == 0 || channels < 1 || channels > 2 || rate < 1) return false;
    CutCurrent();
    HeadlessSound s;
    s.start = backend::Ticks();
    const uint64_t ms = (uint64_t{frames} * 1000 + static_cast<uint64_t>(rate) - 1) / static_cast<uint64_t>(rate);
    s.durationMs = ms > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(ms);
    s.channels = channels;
    s.rate = rate;
    s.samples.assign(interleaved, interleaved + frames * static_cast<size_t>(channels));
    SoundsPlayed().played.push_back(std::move(s));
    SoundsPlayed().current = true;
    return true;
}

void backend::audio::Stop() { CutCurrent(); }

bool backend::audio::IsPlaying() { return SoundsPlayed().current && StillPlaying(SoundsPlayed().played.back()); }
