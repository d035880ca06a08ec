// sdl2_audio_dummy_test.cpp -- the SDL2 audio output on SDL's dummy driver: plays at once, ends, cuts, recovers.
#include <windows.h>

#include "backend_audio.h"
#include "sdl2_audio_common.h"
#include "wave_builder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

using namespace sdl2test;

namespace {

class Sdl2AudioDummy : public ::testing::Test {
protected:
    void SetUp() override { UseDriver("dummy"); }
    void TearDown() override { backend::audio::Stop(); }
};

// Were Play to wait for the end, the 20-second tone would be over when it returned.
TEST_F(Sdl2AudioDummy, PlayReturnsWhileTheSoundPlaysAndStopCutsItOff) {
    const std::vector<int16_t> tone = Tone(8000, 1, 20000);
    ASSERT_TRUE(backend::audio::Play(tone.data(), tone.size(), 1, 8000));
    EXPECT_TRUE(backend::audio::IsPlaying());
    backend::audio::Stop();
    EXPECT_FALSE(backend::audio::IsPlaying());
    backend::audio::Stop();  // nothing left: harmless
}

TEST_F(Sdl2AudioDummy, EachSupportedFormatPlaysToItsEnd) {
    struct Format {
        int rate;
        int channels;
    };
    for (Format f : {Format{1000, 1}, Format{8000, 2}, Format{22050, 1}, Format{44100, 2}, Format{48000, 2},
                     Format{96000, 1}, Format{384000, 2}}) {
        const std::vector<int16_t> tone = Tone(f.rate, f.channels, 30);
        ASSERT_TRUE(
            backend::audio::Play(tone.data(), tone.size() / static_cast<size_t>(f.channels), f.channels, f.rate))
            << f.rate << " Hz, " << f.channels << " channels";
        EXPECT_TRUE(WaitFor([] { return !backend::audio::IsPlaying(); })) << f.rate << " Hz, " << f.channels;
    }
}

// The short sound only ends soon if it took the long one's place.
TEST_F(Sdl2AudioDummy, ANewSoundReplacesTheOnePlaying) {
    const std::vector<int16_t> longTone = Tone(48000, 2, 20000);
    const std::vector<int16_t> shortTone = Tone(48000, 2, 30);
    ASSERT_TRUE(backend::audio::Play(longTone.data(), longTone.size() / 2, 2, 48000));
    ASSERT_TRUE(backend::audio::Play(shortTone.data(), shortTone.size() / 2, 2, 48000));
    EXPECT_TRUE(WaitFor([] { return !backend::audio::IsPlaying(); }));
}

TEST_F(Sdl2AudioDummy, RefusesWhatItCannotPlay) {
    const std::vector<int16_t> tone = Tone(8000, 2, 10);
    EXPECT_FALSE(backend::audio::Play(nullptr, 10, 1, 8000));
    EXPECT_FALSE(backend::audio::Play(tone.data(), 0, 1, 8000));
    EXPECT_FALSE(backend::audio::Play(tone.data(), 10, 0, 8000));
    EXPECT_FALSE(backend::audio::Play(tone.data(), 10, 3, 8000));
    EXPECT_FALSE(backend::audio::Play(tone.data(), 10, 1, 0));
    EXPECT_FALSE(backend::audio::IsPlaying());
}

// A sound is converted whole, into at most 256 MB: 25 minutes at 1 kHz would be 288 MB at 48 kHz stereo.
TEST_F(Sdl2AudioDummy, RefusesASoundTooLongToConvertAndKeepsTheOnePlaying) {
    const std::vector<int16_t> tone = Tone(8000, 1, 20000);
    ASSERT_TRUE(backend::audio::Play(tone.data(), tone.size(), 1, 8000));
    const std::vector<int16_t> tooLong(size_t{1500} * 1000, 100);
    EXPECT_FALSE(backend::audio::Play(tooLong.data(), tooLong.size(), 1, 1000));
    EXPECT_TRUE(backend::audio::IsPlaying());
}

TEST_F(Sdl2AudioDummy, PlaySoundAPlaysTheDefaultSoundForAMissingFile) {
    EXPECT_EQ(PlaySoundA("/nonexistent/qv/click.wav", NULL, SND_FILENAME | SND_ASYNC), TRUE);
    EXPECT_TRUE(WaitFor([] { return !backend::audio::IsPlaying(); }));
    EXPECT_EQ(PlaySoundA(NULL, NULL, 0), TRUE);
}

// A file that decodes but that the output cannot take is a sound that cannot be played: the default plays.
TEST_F(Sdl2AudioDummy, PlaySoundAFallsBackWhenTheOutputRefusesTheSound) {
    const std::string path = ::testing::TempDir() + "qv_sound_long_" + std::to_string(getpid()) + ".wav";
    {
        const std::vector<int16_t> samples(size_t{1500} * 1000, 100);  // 25 minutes at 1 kHz
        const wavetest::Bytes image = wavetest::Wave16(1, 1000, samples);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(image.data(), 1, image.size(), f);
        std::fclose(f);
    }
    EXPECT_EQ(PlaySoundA(path.c_str(), NULL, SND_FILENAME | SND_ASYNC | SND_NODEFAULT), FALSE);
    EXPECT_FALSE(backend::audio::IsPlaying());
    EXPECT_EQ(PlaySoundA(path.c_str(), NULL, SND_FILENAME | SND_ASYNC), TRUE);
    std::remove(path.c_str());
}

// Something else shutting SDL down closes our device; the next sound opens a new one.
TEST_F(Sdl2AudioDummy, RecoversWhenSDLIsShutDownUnderIt) {
    const std::vector<int16_t> tone = Tone(8000, 1, 20000);
    ASSERT_TRUE(backend::audio::Play(tone.data(), tone.size(), 1, 8000));
    SDL_Quit();
    EXPECT_FALSE(backend::audio::IsPlaying());
    ASSERT_TRUE(backend::audio::Play(tone.data(), tone.size(), 1, 8000));
    EXPECT_TRUE(backend::audio::IsPlaying());
}

}  // namespace
