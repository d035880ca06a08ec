// playsound_test.cpp -- PlaySoundA and the game's Sound calls, heard through the headless recorder.
#include <windows.h>

#include "case_name.h"
#include "backend.h"
#include "winmm/default_sound.h"
#include "headless.h"
#include "headless_audio.h"
#include "res/resources.h"
#include "sound.h"
#include "wave_builder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

using namespace wavetest;

namespace {

// A saw tooth of count samples; the step tells sounds apart.
std::vector<int16_t> Ramp(size_t count, int step) {
    std::vector<int16_t> v(count);
    for (size_t i = 0; i < count; ++i) v[i] = static_cast<int16_t>(static_cast<int>(i % 200) * step - 100 * step);
    return v;
}
const std::vector<int16_t> kClickSamples = Ramp(960 * 2, 37);  // 120 ms of stereo at 8 kHz
const Bytes kClick = Wave16(2, 8000, kClickSamples);
const Bytes kBroken = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
const unsigned char kBitmap[] = {40, 0, 0, 0};

const QvResourceEntry kTable[] = {
    {"WAVE", 0, 101, kClick.data(), kClick.size()},
    {"WAVE", 0, 102, kBroken.data(), kBroken.size()},
    {nullptr, 2, 103, kBitmap, sizeof kBitmap},  // a bitmap, not a wave
};

}  // namespace

extern "C" const QvResourceEntry* const qv_resource_table = kTable;
extern "C" const size_t qv_resource_count = sizeof kTable / sizeof kTable[0];

namespace {

constexpr DWORD kResource = SND_RESOURCE | SND_ASYNC;
constexpr DWORD kFile = SND_FILENAME | SND_ASYNC;

std::vector<int16_t> BeepSamples() { return DefaultSound().samples; }

class PlaySoundTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(0); }

    // Resets the virtual clock to start, one millisecond per loop pass, and forgets what was played.
    static void Restart(uint32_t clockStart) {
        HeadlessScript script;
        script.clockStart = clockStart;
        script.passCost = 1;
        headless::Start(script);
        backend::Pump();  // the first pass costs nothing
        headless::audio::Clear();
    }
    static void Advance(uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) backend::Pump();
    }

    std::string WriteFile(const std::string& name, const Bytes& bytes) {
        // The process id keeps two suites on one machine off each other's files.
        const std::string path = ::testing::TempDir() + "qv_sound_" + std::to_string(getpid()) + "_" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr) << path;
        if (f) {
            if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        made_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const std::string& p : made_) std::remove(p.c_str());
    }

    const std::vector<HeadlessSound>& Played() const { return headless::audio::Played(); }

private:
    std::vector<std::string> made_;
};

TEST_F(PlaySoundTest, ResourceByIdPlaysItsSamples) {
    EXPECT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource), TRUE);
    ASSERT_EQ(Played().size(), 1u);
    const HeadlessSound& s = Played()[0];
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.rate, 8000);
    EXPECT_EQ(s.samples, kClickSamples);
    EXPECT_EQ(s.durationMs, 120u);
    EXPECT_FALSE(s.cut);
}

TEST_F(PlaySoundTest, ResourceByHashNameAndByOurOwnModuleHandle) {
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(uintptr_t{0x400000});
    EXPECT_EQ(PlaySoundA("#101", NULL, kResource), TRUE);
    EXPECT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), module, kResource), TRUE);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[0].samples, kClickSamples);
    EXPECT_EQ(Played()[1].samples, kClickSamples);
}

TEST_F(PlaySoundTest, FileByPathAndNameWithoutATypeFlag) {
    const std::vector<int16_t> samples = Ramp(800, 90);
    const std::string path = WriteFile("mono.wav", Wave16(1, 16000, samples));
    EXPECT_EQ(PlaySoundA(path.c_str(), NULL, kFile), TRUE);
    // With no type flag the name would be looked up as a system sound first; there are none, so it is a file.
    EXPECT_EQ(PlaySoundA(path.c_str(), NULL, SND_ASYNC), TRUE);
    // An "A" path is in the ANSI code page: 소리 in CP949 names the UTF-8 file on disk.
    WriteFile("소리.wav", Wave16(1, 16000, samples));
    const std::string cp949 = ::testing::TempDir() + "qv_sound_" + std::to_string(getpid()) + "_\xBC\xD2\xB8\xAE.wav";
    EXPECT_EQ(PlaySoundA(cp949.c_str(), NULL, kFile), TRUE);
    ASSERT_EQ(Played().size(), 3u);
    for (const HeadlessSound& s : Played()) {
        EXPECT_EQ(s.channels, 1);
        EXPECT_EQ(s.rate, 16000);
        EXPECT_EQ(s.samples, samples);
    }
}

// One sound at a time: a new call cuts off the one still playing, and a stop cuts it too.
TEST_F(PlaySoundTest, EachCallCutsOffTheSoundStillPlaying) {
    const std::string path = WriteFile("short.wav", Wave16(1, 8000, Ramp(80, 10)));  // 10 ms
    ASSERT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource), TRUE);             // 120 ms
    Advance(119);
    ASSERT_EQ(PlaySoundA(path.c_str(), NULL, kFile), TRUE);
    Advance(10);  // the short one has ended by itself
    ASSERT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource), TRUE);
    Advance(60);
    EXPECT_EQ(PlaySoundA(NULL, NULL, 0), TRUE);
    Advance(200);
    EXPECT_EQ(PlaySoundA(NULL, NULL, SND_PURGE), TRUE);  // nothing left to stop

    ASSERT_EQ(Played().size(), 3u);
    EXPECT_TRUE(Played()[0].cut);
    EXPECT_FALSE(Played()[1].cut);
    EXPECT_TRUE(Played()[2].cut);
    EXPECT_EQ(Played()[1].start - Played()[0].start, 119u);
}

TEST_F(PlaySoundTest, PlayingTimeSurvivesTheClockWrapping) {
    Restart(0xFFFFFFFFu - 30);
    ASSERT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource), TRUE);
    Advance(100);  // past 2^32
    ASSERT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource), TRUE);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_TRUE(Played()[0].cut);
}

TEST_F(PlaySoundTest, NoStopLeavesAPlayingSoundAlone) {
    ASSERT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource), TRUE);
    Advance(50);
    EXPECT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource | SND_NOSTOP), FALSE);
    ASSERT_EQ(Played().size(), 1u);
    Advance(70);
    EXPECT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource | SND_NOSTOP), TRUE);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_FALSE(Played()[0].cut);
}

// What cannot be found or read plays the default sound, or nothing with SND_NODEFAULT.
struct Miss {
    const char* name;
    bool resource;
    std::string sound;  // an id as "#n" for a resource, otherwise a path ("@" stands for the temporary folder)
};

class PlaySoundMiss : public PlaySoundTest, public ::testing::WithParamInterface<Miss> {
protected:
    // Makes the awkward files that some cases name, and returns the name to pass.
    std::string Prepare(const Miss& m) {
        if (m.resource) return m.sound;
        const std::string dir = ::testing::TempDir();
        if (m.sound == "@broken.wav") return WriteFile("broken.wav", Bytes(kBroken.begin(), kBroken.end()));
        if (m.sound == "@empty.wav") return WriteFile("empty.wav", {});
        if (m.sound == "@float.wav") {
            Fmt f;
            f.tag = 3;
            f.bits = 32;
            return WriteFile("float.wav", Riff(FmtChunk(f) + Chunk("data", Bytes(64, 0))));
        }
        if (m.sound == "@huge.wav") {
            // A sparse file just over the bound, with a valid header: refused by its size, never read.
            const std::string path = WriteFile("huge.wav", kClick);
            EXPECT_EQ(truncate(path.c_str(), (off_t{64} << 20) + 1), 0);
            return path;
        }
        if (m.sound == "@fifo") {
            const std::string path = dir + "qv_sound_fifo";
            std::remove(path.c_str());
            EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
            fifo_ = path;
            return path;
        }
        if (m.sound == "@") return dir;  // a folder
        return m.sound;
    }
    void TearDown() override {
        if (!fifo_.empty()) std::remove(fifo_.c_str());
        PlaySoundTest::TearDown();
    }

private:
    std::string fifo_;
};

TEST_P(PlaySoundMiss, PlaysTheDefaultSound) {
    const Miss& m = GetParam();
    const std::string name = Prepare(m);
    EXPECT_EQ(PlaySoundA(name.c_str(), NULL, m.resource ? kResource : kFile), TRUE) << m.name;
    ASSERT_EQ(Played().size(), 1u) << m.name;
    EXPECT_EQ(Played()[0].samples, BeepSamples()) << m.name;
    EXPECT_EQ(Played()[0].rate, DefaultSound().rate) << m.name;
}

TEST_P(PlaySoundMiss, WithNoDefaultPlaysNothingAndLeavesTheCurrentSound) {
    const Miss& m = GetParam();
    const std::string name = Prepare(m);
    ASSERT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource), TRUE);
    Advance(10);
    EXPECT_EQ(PlaySoundA(name.c_str(), NULL, (m.resource ? kResource : kFile) | SND_NODEFAULT), FALSE) << m.name;
    ASSERT_EQ(Played().size(), 1u) << m.name;
    Advance(200);
    EXPECT_EQ(PlaySoundA(NULL, NULL, 0), TRUE);
    EXPECT_FALSE(Played()[0].cut) << m.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sound, PlaySoundMiss,
    ::testing::Values(Miss{"no such resource", true, "#999"}, Miss{"a bitmap, not a wave", true, "#103"},
                      Miss{"a malformed wave resource", true, "#102"},
                      Miss{"a string name that no resource has", true, "CLICK"},
                      Miss{"no such file", false, "/nonexistent/qv/click.wav"}, Miss{"an empty path", false, ""},
                      Miss{"a folder", false, "@"}, Miss{"a malformed file", false, "@broken.wav"},
                      Miss{"an empty file", false, "@empty.wav"}, Miss{"a float wave", false, "@float.wav"},
                      Miss{"a file over 64 MB", false, "@huge.wav"}, Miss{"a FIFO is not waited on", false, "@fifo"}),
    qvtest::CaseName());

// Requests outside the supported subset play nothing, say so with FALSE, and leave the current sound alone.
struct Refused {
    const char* name;
    DWORD flags;
    bool intName;  // MAKEINTRESOURCE(101) rather than the path of a good file
};

class PlaySoundRefused : public PlaySoundTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(PlaySoundRefused, PlaysNothing) {
    const Refused& r = GetParam();
    ASSERT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, kResource), TRUE);
    Advance(10);
    const std::string path = WriteFile("ok.wav", kClick);
    LPCSTR name = r.intName ? MAKEINTRESOURCEA(101) : path.c_str();
    EXPECT_EQ(PlaySoundA(name, NULL, r.flags), FALSE) << r.name;
    EXPECT_EQ(Played().size(), 1u) << r.name;
    Advance(200);
    EXPECT_EQ(PlaySoundA(NULL, NULL, 0), TRUE);
    EXPECT_FALSE(Played()[0].cut) << r.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sound, PlaySoundRefused,
    ::testing::Values(Refused{"SND_SYNC (the layer never blocks)", SND_RESOURCE | SND_SYNC, true},
                      Refused{"SND_SYNC for a file", SND_FILENAME, false},
                      Refused{"SND_LOOP", SND_RESOURCE | SND_ASYNC | SND_LOOP, true},
                      Refused{"SND_MEMORY", SND_MEMORY | SND_ASYNC, false},
                      Refused{"SND_PURGE with a named sound", SND_FILENAME | SND_ASYNC | SND_PURGE, false},
                      Refused{"a resource and a file at once", SND_RESOURCE | SND_FILENAME | SND_ASYNC, true},
                      Refused{"an unknown flag", SND_FILENAME | SND_ASYNC | 0x2000, false},
                      Refused{"half of SND_RESOURCE", 0x40000 | SND_ASYNC, true},
                      Refused{"an integer name as a file name", SND_FILENAME | SND_ASYNC, true}),
    qvtest::CaseName());

// The game's two Sound calls: the resource by id, the file by path, each cutting off the one before.
TEST_F(PlaySoundTest, GameSoundCallsPlayTheResourceAndTheFile) {
    const std::vector<int16_t> samples = Ramp(400, 50);
    const std::string path = WriteFile("game.wav", Wave16(2, 44100, samples));
    Sound(101);
    Advance(5);
    Sound(path.c_str());
    Advance(2);  // of its 4.5 ms
    Sound(101);
    ASSERT_EQ(Played().size(), 3u);
    EXPECT_EQ(Played()[0].samples, kClickSamples);
    EXPECT_TRUE(Played()[0].cut);
    EXPECT_EQ(Played()[1].samples, samples);
    EXPECT_EQ(Played()[1].rate, 44100);
    EXPECT_TRUE(Played()[1].cut);
    EXPECT_EQ(Played()[2].samples, kClickSamples);
}

TEST_F(PlaySoundTest, GameSoundOfAMissingResourcePlaysTheDefault) {
    Sound(4242);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].samples, BeepSamples());
}

}  // namespace
