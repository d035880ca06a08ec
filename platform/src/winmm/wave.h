// wave.h -- RIFF/WAVE reading: uncompressed PCM, 8-bit unsigned or 16-bit signed, mono or stereo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A decoded sound: interleaved signed 16-bit samples, whatever the file stored.
struct PcmSound {
    std::vector<int16_t> samples;  // frames * channels
    int channels = 0;              // 1 or 2
    int rate = 0;                  // frames per second

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

enum class WaveStatus {
    Ok,
    NotWave,      // no RIFF "WAVE" header (or a RIFF size too small to hold one)
    BadChunk,     // a short or truncated "fmt " chunk, or a second "fmt " or "data" chunk
    NoFormat,     // no "fmt " chunk within the RIFF
    NotPcm,       // a format tag other than 1 (uncompressed PCM)
    Unsupported,  // channels not 1 or 2, bits not 8 or 16, or a rate outside 1000..384000
    BadBlockAlign,
    NoData  // no "data" chunk, or not one whole frame in it
};

const char* WaveStatusText(WaveStatus status);

// Decodes a wave image of size bytes. Chunks may come in any order; unknown chunks are skipped; odd-sized
// chunks are followed by a pad byte. A data chunk cut short by the end of the image (or of the RIFF) plays
// what is there, in whole frames. Nothing outside [data, data + size) is read; what is allocated is at most
// twice size. On failure *out is left empty.
namespace wave {
WaveStatus Read(const unsigned char* data, size_t size, PcmSound* out);
}  // namespace wave
