// wave_test.cpp -- the wave reader against well-formed and malformed images built in code.
#include "case_name.h"
#include "winmm/default_sound.h"
#include "winmm/wave.h"
#include "wave_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <cstdlib>
#include <random>
#include <string>

using namespace wavetest;

// Failure messages name the status.
void PrintTo(WaveStatus status, std::ostream* os) { *os << WaveStatusText(status); }

namespace {

// Leaves tag, block align and average byte rate at their defaults, so FmtBody derives the last
// two: 2 channels at 16 bits and 48000 Hz give an align of 4 and 192000 bytes per second. A case
// that wants one of them wrong sets it on the returned value.
Fmt Format(uint16_t channels, uint32_t rate, uint16_t bits) {
    Fmt f;
    f.channels = channels;
    f.rate = rate;
    f.bits = bits;
    return f;
}

// Reads from an exactly sized heap copy, so that a read past the end is caught by the address sanitizer.
WaveStatus ReadExact(const Bytes& image, PcmSound* out) {
    // Building the copy from a range sizes it to the image, with no slack left over from how the
    // image was grown. An empty image goes in as a null pointer with size 0, so that pairing is
    // exercised as well.
    const Bytes copy(image.begin(), image.end());
    return wave::Read(copy.empty() ? nullptr : copy.data(), copy.size(), out);
}

// The name becomes the test's name through qvtest::CaseName, where every run of punctuation or
// spaces turns into one underscore. Two names must therefore differ in their letters or digits,
// since gtest needs unique names within a suite. The samples are interleaved, left first for
// stereo.
struct GoodCase {
    const char* name;
    Bytes image;
    int channels;
    int rate;
    std::vector<int16_t> samples;
};

std::vector<GoodCase> GoodCases() {
    const Bytes stereo = FmtChunk(Format(2, 48000, 16));
    const Bytes fourSamples = Pcm16({1, -1, 32767, -32768});
    // 12345 stands where 192000 would be derived; the case expects the sound to decode all the
    // same.
    Fmt withAvgWrong = Format(2, 48000, 16);
    withAvgWrong.avgBytes = 12345;
    Fmt withCbSize = Format(2, 48000, 16);
    // The fmt body grows from 16 to 18 bytes, the added ones zero. The 24 extra bytes below make
    // it 40, with the tag still 1.
    withCbSize.extraBytes = 2;
    Fmt longFmt = Format(2, 48000, 16);
    longFmt.extraBytes = 24;

    // 8-bit samples are unsigned around 128 and widen as (v - 128) * 256: 0 gives -32768, 127
    // gives -256 and 255 gives 32512. In the cut-short case 400 bytes are claimed but 6 are there;
    // a stereo frame takes 4, so one frame {5, 6} survives. In the last case the RIFF size 4 + 24
    // + 8 + 8 = 44 covers "WAVE", the fmt chunk, the data header and four samples, so the second
    // data chunk falls outside; counted in, it would be a duplicate, which BadCases expects to
    // fail as BadChunk.
    return {
        {"16-bit stereo", Riff(stereo + Chunk("data", fourSamples)), 2, 48000, {1, -1, 32767, -32768}},
        {"8-bit mono is centred and widened",
         Riff(FmtChunk(Format(1, 8000, 8)) + Chunk("data", {0, 128, 255, 127})),
         1,
         8000,
         {-32768, 0, 32512, -256}},
        {"8-bit stereo", Riff(FmtChunk(Format(2, 11025, 8)) + Chunk("data", {255, 0})), 2, 11025, {32512, -32768}},
        {"16-bit mono at the lowest rate",
         Riff(FmtChunk(Format(1, 1000, 16)) + Chunk("data", Pcm16({7}))),
         1,
         1000,
         {7}},
        {"16-bit mono at the highest rate",
         Riff(FmtChunk(Format(1, 384000, 16)) + Chunk("data", Pcm16({-7}))),
         1,
         384000,
         {-7}},
        {"data before fmt", Riff(Chunk("data", fourSamples) + stereo), 2, 48000, {1, -1, 32767, -32768}},
        {"unknown chunks, odd-sized with their pad byte, are skipped",
         Riff(Chunk("LIST", {1, 2, 3}) + stereo + Chunk("fact", {9}) + Chunk("data", fourSamples) +
              Chunk("cue ", {1, 2, 3, 4, 5})),
         2,
         48000,
         {1, -1, 32767, -32768}},
        {"odd-sized 8-bit data followed by a pad byte and more chunks",
         Riff(FmtChunk(Format(1, 8000, 8)) + Chunk("data", {128, 129, 130}) + Chunk("LIST", {1})),
         1,
         8000,
         {0, 256, 512}},
        {"a fmt chunk with cbSize",
         Riff(Chunk("fmt ", FmtBody(withCbSize)) + Chunk("data", fourSamples)),
         2,
         48000,
         {1, -1, 32767, -32768}},
        {"a 40-byte fmt chunk of plain PCM",
         Riff(Chunk("fmt ", FmtBody(longFmt)) + Chunk("data", fourSamples)),
         2,
         48000,
         {1, -1, 32767, -32768}},
        {"a wrong average byte rate is ignored",
         Riff(FmtChunk(withAvgWrong) + Chunk("data", fourSamples)),
         2,
         48000,
         {1, -1, 32767, -32768}},
        {"a trailing partial frame is dropped", Riff(stereo + Chunk("data", Pcm16({5, 6, 7}))), 2, 48000, {5, 6}},
        {"a data chunk cut short by the end of the file plays what is there",
         Riff(stereo + ChunkClaiming("data", 400, Pcm16({5, 6, 7}))),
         2,
         48000,
         {5, 6}},
        {"a streaming data size (0xFFFFFFFF) plays what is there",
         Riff(stereo + ChunkClaiming("data", 0xFFFFFFFFu, fourSamples)),
         2,
         48000,
         {1, -1, 32767, -32768}},
        {"a RIFF size beyond the file is bounded by the file",
         RiffClaiming(0xFFFFFFFFu, stereo + Chunk("data", fourSamples)),
         2,
         48000,
         {1, -1, 32767, -32768}},
        {"bytes after the RIFF are not read as chunks",
         RiffClaiming(4 + 24 + 8 + 8, stereo + Chunk("data", fourSamples)) + Chunk("data", Pcm16({9, 9})),
         2,
         48000,
         {1, -1, 32767, -32768}},
    };
}

class WaveGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(WaveGood, Decodes) {
    const GoodCase& c = GetParam();
    PcmSound pcm;
    ASSERT_EQ(ReadExact(c.image, &pcm), WaveStatus::Ok) << c.name;
    EXPECT_EQ(pcm.channels, c.channels) << c.name;
    EXPECT_EQ(pcm.rate, c.rate) << c.name;
    EXPECT_EQ(pcm.samples, c.samples) << c.name;
    EXPECT_EQ(pcm.Frames(), c.samples.size() / static_cast<size_t>(c.channels)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Wave, WaveGood, ::testing::ValuesIn(GoodCases()), qvtest::CaseName());

// The name is a std::string here because the loops in BadCases compose names at run time.
struct BadCase {
    std::string name;
    Bytes image;
    WaveStatus expected;
};

// Each case spoils one thing in an otherwise good image, so the expected status can be pinned to
// it. The huge "junk" size also probes offset arithmetic: 12 + 8 + 0xFFFFFFF0 would wrap to 4 in
// 32 bits and send a reader backwards.
std::vector<BadCase> BadCases() {
    const Bytes stereo = FmtChunk(Format(2, 48000, 16));
    const Bytes data = Chunk("data", Pcm16({1, 2, 3, 4}));
    auto withFmt = [&](Fmt f) { return Riff(FmtChunk(f) + data); };
    Fmt f;
    // The 16 bytes of a good stereo fmt body, cut to 14 or 10 by the cases that need a short one.
    const Bytes fmtBody = FmtBody(f);
    std::vector<BadCase> cases = {
        {"empty", {}, WaveStatus::NotWave},
        {"shorter than the header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}, WaveStatus::NotWave},
        {"big-endian RIFX",
         [&] {
             Bytes b = Riff(stereo + data);
             // Only the last letter of the id changes; the size field stays little-endian, so the
             // id alone has to cause the rejection.
             b[3] = 'X';
             return b;
         }(),
         WaveStatus::NotWave},
        {"a RIFF of another form",
         [&] {
             Bytes b = Riff(stereo + data);
             // Offset 8 is the first letter of the form type, after the 4-byte id and the 4-byte
             // size.
             b[8] = 'A';
             return b;
         }(),
         WaveStatus::NotWave},
        {"a RIFF size of 3", RiffClaiming(3, stereo + data), WaveStatus::NotWave},
        {"no fmt chunk", Riff(data), WaveStatus::NoFormat},
        {"the fmt chunk lies past the RIFF size", RiffClaiming(4 + data.size(), data + stereo), WaveStatus::NoFormat},
        {"a huge chunk before fmt cannot be stepped over", Riff(ChunkClaiming("junk", 0xFFFFFFF0u, {}) + stereo + data),
         WaveStatus::NoFormat},
        {"a 14-byte fmt chunk", Riff(Chunk("fmt ", Bytes(fmtBody.begin(), fmtBody.begin() + 14)) + data),
         WaveStatus::BadChunk},
        {"a fmt chunk cut short by the end of the file",
         Riff(data + ChunkClaiming("fmt ", 16, Bytes(fmtBody.begin(), fmtBody.begin() + 10))), WaveStatus::BadChunk},
        {"two fmt chunks", Riff(stereo + stereo + data), WaveStatus::BadChunk},
        {"two data chunks", Riff(stereo + data + data), WaveStatus::BadChunk},
        {"no data chunk", Riff(stereo + Chunk("LIST", {1, 2})), WaveStatus::NoData},
        {"an empty data chunk", Riff(stereo + Chunk("data", {})), WaveStatus::NoData},
        {"less than one frame of data", Riff(stereo + Chunk("data", {1, 2, 3})), WaveStatus::NoData},
        {"block align 0",
         [&] {
             Fmt g = f;
             // Zero is written as given; only a negative value makes FmtBody derive the align.
             g.blockAlign = 0;
             return withFmt(g);
         }(),
         WaveStatus::BadBlockAlign},
        {"block align 3 for 16-bit stereo",
         [&] {
             Fmt g = f;
             g.blockAlign = 3;
             return withFmt(g);
         }(),
         WaveStatus::BadBlockAlign},
        {"block align 8 for 16-bit stereo",
         [&] {
             Fmt g = f;
             // 8 is a multiple of the right value, 4, so a check for divisibility would let it
             // through; the align has to match exactly.
             g.blockAlign = 8;
             return withFmt(g);
         }(),
         WaveStatus::BadBlockAlign},
    };
    // The name shows the tag in decimal, so 0x55 appears as 85.
    for (uint16_t tag : {0, 2, 3, 6, 7, 0x55, 0xFFFE}) {
        Fmt g = f;
        g.tag = tag;
        cases.push_back({"format tag " + std::to_string(tag) + ", not PCM", withFmt(g), WaveStatus::NotPcm});
    }
    for (uint16_t channels : {0, 3, 6, 8, 0xFFFF}) {
        Fmt g = f;
        g.channels = channels;
        // The align agrees with the channel count, leaving the count itself as the fault. For
        // 0xFFFF the product 131070 does not fit, and Put16 stores its low 16 bits, 65534.
        g.blockAlign = channels * 2;
        cases.push_back({std::to_string(channels) + " channels", withFmt(g), WaveStatus::Unsupported});
    }
    // The align is derived with whole bytes per sample, so 0 and 4 bits yield an align of 0.
    // Unsupported is still the expected answer, not BadBlockAlign.
    for (uint16_t bits : {0, 4, 12, 24, 32, 0xFFFF}) {
        Fmt g = f;
        g.bits = bits;
        cases.push_back({std::to_string(bits) + "-bit samples", withFmt(g), WaveStatus::Unsupported});
    }
    // 999 and 384001 lie just outside the range whose ends, 1000 and 384000, GoodCases expects to
    // be accepted.
    for (uint32_t rate : {0u, 999u, 384001u, 0xFFFFFFFFu}) {
        Fmt g = f;
        g.rate = rate;
        g.avgBytes = 0;
        cases.push_back({"a rate of " + std::to_string(rate) + " Hz", withFmt(g), WaveStatus::Unsupported});
    }
    return cases;
}

class WaveBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(WaveBad, IsRejectedAndLeavesNothing) {
    const BadCase& c = GetParam();
    PcmSound pcm;
    // Stale contents go in first, so the checks below prove that a failed read clears the caller's
    // sound instead of leaving the old one to be played.
    pcm.samples = {1, 2, 3};
    pcm.channels = 1;
    EXPECT_EQ(ReadExact(c.image, &pcm), c.expected) << c.name;
    EXPECT_TRUE(pcm.samples.empty()) << c.name;
    EXPECT_EQ(pcm.Frames(), 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Wave, WaveBad, ::testing::ValuesIn(BadCases()), qvtest::CaseName());

// Every prefix of a good file is either rejected or a prefix of the same sound: never more, never garbage.
TEST(WaveTruncation, EveryPrefixIsRejectedOrAShorterSound) {
    std::vector<int16_t> samples;
    // The values climb from -16000 to 15629 without repeating, so a sample read from the wrong
    // offset cannot match by chance.
    for (int i = 0; i < 40; ++i) samples.push_back(static_cast<int16_t>(i * 811 - 16000));
    const Bytes image = Riff(Chunk("LIST", {1, 2, 3}) + FmtChunk(Format(2, 22050, 16)) + Chunk("data", Pcm16(samples)));
    for (size_t n = 0; n <= image.size(); ++n) {
        PcmSound pcm;
        const WaveStatus status = ReadExact(Bytes(image.begin(), image.begin() + static_cast<long>(n)), &pcm);
        if (status != WaveStatus::Ok) continue;
        // This has to stop the test before std::equal runs, because that call reads as many
        // elements from the original as were decoded.
        ASSERT_LE(pcm.samples.size(), samples.size()) << n;
        EXPECT_TRUE(std::equal(pcm.samples.begin(), pcm.samples.end(), samples.begin())) << n;
        EXPECT_EQ(pcm.samples.size() % 2, 0u) << n;
    }
    PcmSound whole;
    // Without this a reader that rejected everything would pass the loop above.
    ASSERT_EQ(ReadExact(image, &whole), WaveStatus::Ok);
    EXPECT_EQ(whole.samples, samples);
}

// Random damage never reads out of bounds (the sanitizer build checks) and never decodes more than the file holds.
TEST(WaveDamage, RandomBytesStayWithinTheInput) {
    // With 8-bit mono data each stored byte becomes one sample, the densest case, so the sample
    // count can be held against the byte count below.
    const Bytes good = Riff(FmtChunk(Format(1, 8000, 8)) + Chunk("LIST", {1, 2, 3}) + Chunk("data", Bytes(64, 200)));
    // The fixed seed makes the damage the same on every run, so the round number in a failure
    // message is enough to reproduce it.
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = good;
        const int hits = 1 + static_cast<int>(rng() % 6);
        for (int h = 0; h < hits; ++h) damaged[rng() % damaged.size()] = static_cast<unsigned char>(rng());
        // About one round in four is also cut; the remainder is below the current size, so the
        // image always shrinks and may end up empty.
        if (rng() % 4 == 0) damaged.resize(rng() % damaged.size());
        PcmSound pcm;
        if (ReadExact(damaged, &pcm) == WaveStatus::Ok) {
            ASSERT_TRUE(pcm.channels == 1 || pcm.channels == 2) << round;
            ASSERT_GE(pcm.rate, 1000) << round;
            ASSERT_LE(pcm.rate, 384000) << round;
            ASSERT_GT(pcm.Frames(), 0u) << round;
            ASSERT_LE(pcm.samples.size(), damaged.size()) << round;
        }
    }
}

TEST(DefaultSound, IsABriefSoftBeep) {
    const PcmSound& beep = DefaultSound();
    ASSERT_EQ(beep.channels, 1);
    ASSERT_GT(beep.rate, 0);
    // The check on the rate above stops the test first if this would divide by zero.
    const double seconds = static_cast<double>(beep.Frames()) / beep.rate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 0.5);
    int peak = 0;
    // Widening to int before taking the absolute value keeps -32768 representable as 32768.
    for (int16_t s : beep.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The peak must lie strictly between 1638 and 10922, the integer results of the two divisions.
    EXPECT_GT(peak, 32767 / 20);  // audible
    EXPECT_LT(peak, 32767 / 3);   // not harsh
    // No click: it starts and ends at (nearly) zero.
    EXPECT_LT(std::abs(static_cast<int>(beep.samples.front())), 200);
    EXPECT_LT(std::abs(static_cast<int>(beep.samples.back())), 200);
}

}  // namespace
