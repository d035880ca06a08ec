// wave.cpp -- RIFF/WAVE reading: walks the chunks within bounds, then converts the PCM frames to 16 bits.
#include "wave.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns a wave file in memory into 16-bit samples. One pass over the chunks notes the format and
// where the sound data lies; only then is the format checked and the data converted, so the two
// chunks may come in either order. Chunk sizes come from the file and are held against the real
// end of the buffer before use. On failure the caller gets a status and an empty sound.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

// Built byte by byte, so neither alignment nor the host's byte order matters: 44 AC gives 0xAC44,
// which is 44100.
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const unsigned char* p) {
    // Widened before shifting, as a top byte of 0x80 or more would not fit a signed int.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
bool IsId(const unsigned char* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

struct Format {
    uint16_t tag;
    uint16_t channels;
    uint32_t rate;
    uint16_t blockAlign;
    uint16_t bits;
};

WaveStatus CheckFormat(const Format& f) {
    if (f.tag != 1) return WaveStatus::NotPcm;
    if (f.channels < 1 || f.channels > 2) return WaveStatus::Unsupported;
    if (f.bits != 8 && f.bits != 16) return WaveStatus::Unsupported;
    if (f.rate < kMinRate || f.rate > kMaxRate) return WaveStatus::Unsupported;
    // The average byte rate is informational and often wrong in the wild; the block size is what we step by.
    if (f.blockAlign != f.channels * (f.bits / 8)) return WaveStatus::BadBlockAlign;
    return WaveStatus::Ok;
}

}  // namespace

const char* WaveStatusText(WaveStatus status) {
    switch (status) {
        case WaveStatus::Ok: return "ok";
        case WaveStatus::NotWave: return "not a RIFF WAVE file";
        case WaveStatus::BadChunk: return "malformed or repeated chunk";
        case WaveStatus::NoFormat: return "no format chunk";
        case WaveStatus::NotPcm: return "not uncompressed PCM";
        case WaveStatus::Unsupported: return "unsupported channels, bits or rate";
        case WaveStatus::BadBlockAlign: return "block size does not match the format";
        case WaveStatus::NoData: return "no sound data";
    }
    return "unknown";
}

WaveStatus wave::Read(const unsigned char* data, size_t size, PcmSound* out) {
    *out = PcmSound();
    if (data == nullptr || size < 12 || !IsId(data, "RIFF") || !IsId(data + 8, "WAVE")) return WaveStatus::NotWave;
    const uint32_t riffSize = Le32(data + 4);
    // The RIFF size counts the WAVE id. At least 4 here makes end at least 12, so end - pos below
    // cannot wrap.
    if (riffSize < 4) return WaveStatus::NotWave;
    // The RIFF size bounds the chunks; a file cut short is bounded by what exists.
    const size_t end = static_cast<size_t>(std::min<uint64_t>(size, uint64_t{8} + riffSize));

    bool haveFormat = false;
    Format fmt{};
    const unsigned char* body = nullptr;
    size_t bodySize = 0;
    bool haveData = false;

    size_t pos = 12;
    while (end - pos >= 8) {
        const unsigned char* header = data + pos;
        const uint32_t chunkSize = Le32(header + 4);
        const size_t start = pos + 8;
        const size_t available = end - start;
        const bool complete = chunkSize <= available;
        if (IsId(header, "fmt ")) {
            // A format chunk cut short is an error, unlike data; bytes past the first 16 are
            // ignored.
            if (haveFormat || !complete || chunkSize < 16) return WaveStatus::BadChunk;
            const unsigned char* f = data + start;
            // Bytes 8 to 11, the average byte rate, are skipped.
            fmt = Format{Le16(f), Le16(f + 2), Le32(f + 4), Le16(f + 12), Le16(f + 14)};
            haveFormat = true;
        } else if (IsId(header, "data")) {
            if (haveData) return WaveStatus::BadChunk;
            body = data + start;
            // Data cut short is still used, as far as it goes.
            bodySize = complete ? chunkSize : available;
            haveData = true;
        }
        if (!complete) break;
        // Odd-sized chunks carry a pad byte; computed in 64 bits so a huge size cannot wrap.
        const uint64_t next = uint64_t{start} + chunkSize + (chunkSize & 1u);
        // A 5-byte chunk starting at 20 is followed by one at 26. Leaving here keeps pos below
        // end.
        if (next >= end) break;
        pos = static_cast<size_t>(next);
    }

    if (!haveFormat) return WaveStatus::NoFormat;
    const WaveStatus formatStatus = CheckFormat(fmt);
    if (formatStatus != WaveStatus::Ok) return formatStatus;
    if (!haveData) return WaveStatus::NoData;
    // A partial last frame is dropped: 10 bytes in blocks of 4 give 2 frames.
    const size_t frames = bodySize / fmt.blockAlign;
    if (frames == 0) return WaveStatus::NoData;

    const size_t count = frames * fmt.channels;
    out->samples.resize(count);
    if (fmt.bits == 8) {
        // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (size_t i = 0; i < count; ++i) out->samples[i] = static_cast<int16_t>((body[i] - 128) * 256);
    } else {
        for (size_t i = 0; i < count; ++i) out->samples[i] = static_cast<int16_t>(Le16(body + 2 * i));
    }
    out->channels = fmt.channels;
    out->rate = static_cast<int>(fmt.rate);
    return WaveStatus::Ok;
}
