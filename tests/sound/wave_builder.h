// wave_builder.h -- builds RIFF/WAVE images byte by byte, so a test can state (and break) every field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace wavetest {

using Bytes = std::vector<unsigned char>;

inline void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A chunk whose size field says what the body holds, plus the pad byte after an odd body.
inline Bytes Chunk(const char* id, const Bytes& body) {
    Bytes b(id, id + 4);
    Put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
    return b;
}
// A chunk whose size field claims `declared` whatever the body holds (no pad byte is added).
inline Bytes ChunkClaiming(const char* id, uint32_t declared, const Bytes& body) {
    Bytes b(id, id + 4);
    Put32(b, declared);
    return b + body;
}

struct Fmt {
    uint16_t tag = 1;
    uint16_t channels = 2;
    uint32_t rate = 48000;
    uint16_t bits = 16;
    int blockAlign = -1;    // -1: channels * bits / 8
    int avgBytes = -1;      // -1: rate * block align
    size_t extraBytes = 0;  // bytes after the 16 standard ones (a cbSize field and beyond)
};

inline Bytes FmtBody(const Fmt& f) {
    const uint32_t align = f.blockAlign >= 0 ? static_cast<uint32_t>(f.blockAlign) : f.channels * (f.bits / 8u);
    Bytes b;
    Put16(b, f.tag);
    Put16(b, f.channels);
    Put32(b, f.rate);
    Put32(b, f.avgBytes >= 0 ? static_cast<uint32_t>(f.avgBytes) : f.rate * align);
    Put16(b, align);
    Put16(b, f.bits);
    b.resize(b.size() + f.extraBytes, 0);
    return b;
}
inline Bytes FmtChunk(const Fmt& f) { return Chunk("fmt ", FmtBody(f)); }

inline Bytes Pcm16(std::initializer_list<int16_t> samples) {
    Bytes b;
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}
inline Bytes Pcm16(const std::vector<int16_t>& samples) {
    Bytes b;
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}

// "RIFF", a size covering "WAVE" and the chunks, "WAVE", the chunks.
inline Bytes Riff(const Bytes& chunks) {
    Bytes b = {'R', 'I', 'F', 'F'};
    Put32(b, static_cast<uint32_t>(4 + chunks.size()));
    const Bytes wave = {'W', 'A', 'V', 'E'};
    return b + wave + chunks;
}
// The same with a RIFF size field of the test's choosing.
inline Bytes RiffClaiming(uint32_t riffSize, const Bytes& chunks) {
    Bytes b = Riff(chunks);
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<unsigned char>(riffSize >> (8 * i));
    return b;
}

// A whole, well-formed wave of 16-bit samples.
inline Bytes Wave16(int channels, int rate, const std::vector<int16_t>& samples) {
    Fmt f;
    f.channels = static_cast<uint16_t>(channels);
    f.rate = static_cast<uint32_t>(rate);
    return Riff(FmtChunk(f) + Chunk("data", Pcm16(samples)));
}

}  // namespace wavetest
