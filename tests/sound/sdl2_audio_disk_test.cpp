// sdl2_audio_disk_test.cpp -- what reaches the device: SDL's disk driver writes the mixed output to a file.
#include "backend_audio.h"
#include "sdl2_audio_common.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace sdl2test;

namespace {

// The device format: 48 kHz, stereo, signed 16-bit.
constexpr int kOutRate = 48000;

long FileSize(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

struct Span {
    size_t first;
    size_t last;
};

// Runs of frames louder than a threshold, split where 10 ms or more stay below it.
std::vector<Span> LoudSpans(const std::vector<int16_t>& stereo) {
    std::vector<Span> spans;
    const size_t gap = kOutRate / 100;
    for (size_t i = 0; i < stereo.size() / 2; ++i) {
        if (std::abs(static_cast<int>(stereo[2 * i])) <= 1000) continue;
        if (spans.empty() || i - spans.back().last > gap) {
            spans.push_back({i, i});
        } else {
            spans.back().last = i;
        }
    }
    return spans;
}

// Two 100 ms tones in turn: one already in the device's format (it must arrive untouched, left and right
// in order), then a mono 8 kHz one (it must arrive resampled: as long, as loud and as high, on both channels).
TEST(Sdl2AudioDisk, SoundsArriveInTheDeviceFormat) {
    const std::string out = ::testing::TempDir() + "qv_sound_disk_" + std::to_string(getpid()) + ".raw";
    std::remove(out.c_str());
    UseDriver("disk");
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);

    std::vector<int16_t> native = Tone(kOutRate, 2, 100, 1000.0, 8000.0);
    for (size_t i = 1; i < native.size(); i += 2) native[i] = static_cast<int16_t>(native[i] / 2);  // right: half
    if (!backend::audio::Play(native.data(), native.size() / 2, 2, kOutRate)) {
        GTEST_SKIP() << "this SDL has no disk audio driver";
    }
    ASSERT_TRUE(WaitFor([] { return !backend::audio::IsPlaying(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::vector<int16_t> mono = Tone(8000, 1, 100, 1000.0, 10000.0);
    ASSERT_TRUE(backend::audio::Play(mono.data(), mono.size(), 1, 8000));
    ASSERT_TRUE(WaitFor([] { return !backend::audio::IsPlaying(); }));
    // The driver keeps writing silence after the tone; wait for enough of it to push the tone out to the file.
    const long wanted = 2 * (100 * kOutRate / 1000 * 4) + 128 * 1024;
    ASSERT_TRUE(WaitFor([&] { return FileSize(out) >= wanted; })) << FileSize(out);

    std::vector<int16_t> pcm(static_cast<size_t>(FileSize(out)) / sizeof(int16_t));
    FILE* f = std::fopen(out.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    pcm.resize(std::fread(pcm.data(), sizeof(int16_t), pcm.size(), f));
    std::fclose(f);
    std::remove(out.c_str());

    const std::vector<Span> spans = LoudSpans(pcm);
    ASSERT_EQ(spans.size(), 2u);

    // Untouched: the samples from the first loud one on are the tone's own.
    const size_t at = spans[0].first;
    size_t from = 0;
    while (std::abs(static_cast<int>(native[2 * from])) <= 1000) ++from;
    ASSERT_LE(at + native.size() / 2 - from, pcm.size() / 2);
    for (size_t i = from; i < native.size() / 2; ++i) {
        ASSERT_EQ(pcm[2 * (at + i - from)], native[2 * i]) << "left, frame " << i;
        ASSERT_EQ(pcm[2 * (at + i - from) + 1], native[2 * i + 1]) << "right, frame " << i;
    }

    // Resampled: 100 ms at 1 kHz (about 200 sign changes), the same on both channels, as loud as it was.
    const Span s = spans[1];
    EXPECT_NEAR(static_cast<double>(s.last - s.first + 1) * 1000.0 / kOutRate, 100.0, 3.0);
    int peak = 0;
    int crossings = 0;
    for (size_t i = s.first; i <= s.last; ++i) {
        ASSERT_EQ(pcm[2 * i], pcm[2 * i + 1]) << "frame " << i;
        peak = std::max(peak, std::abs(static_cast<int>(pcm[2 * i])));
        if (i > s.first) crossings += (pcm[2 * i] >= 0) != (pcm[2 * (i - 1)] >= 0);
    }
    EXPECT_NEAR(peak, 10000, 1000);
    EXPECT_NEAR(crossings, 200, 4);
}

}  // namespace
