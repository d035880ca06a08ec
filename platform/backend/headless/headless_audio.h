// headless_audio.h -- what the headless backend played: every sound handed over, in order, with its samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct HeadlessSound {
    uint32_t start = 0;       // backend::Ticks() when it started
    uint32_t durationMs = 0;  // its length, rounded up to whole milliseconds
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved, as handed over
    bool cut = false;              // stopped or replaced while the virtual clock said it still played

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

namespace headless::audio {

// Sounds played since the program started or the last headless::audio::Clear, oldest first.
const std::vector<HeadlessSound>& Played();
// Forgets the record and the sound that plays.
void Clear();

}  // namespace headless::audio
