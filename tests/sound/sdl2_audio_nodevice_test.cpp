// sdl2_audio_nodevice_test.cpp -- with no audio output the game runs on silently: nothing blocks or crashes.
#include <windows.h>

#include "backend_audio.h"
#include "sdl2_audio_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace sdl2test;

namespace {

// First in the file: each CTest test is a process of its own, so the output is opened here for the first time.
TEST(Sdl2AudioNoOutput, SaysOnceAtStartThatTheGameRunsSilentlyAndNothingPerClick) {
    UseDriver("qv-no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(backend::audio::Open());
    const std::string atStart = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(atStart.begin(), atStart.end(), '\n'), 1) << atStart;
    EXPECT_NE(atStart.find("the game runs silently"), std::string::npos) << atStart;

    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(backend::audio::Open());
        EXPECT_EQ(PlaySoundA(MAKEINTRESOURCEA(101), NULL, SND_RESOURCE | SND_ASYNC), FALSE);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no word per click, no default sound";
}

// ALSA reports each failed probe of a missing card on stderr by itself; none of that reaches the terminal.
// (With a card there is nothing to report, and the test passes either way.)
TEST(Sdl2AudioNoOutput, AlsaKeepsItsProbingToItself) {
    UseDriver("alsa");
    testing::internal::CaptureStderr();
    const bool open = backend::audio::Open();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    if (!open) {
        EXPECT_NE(err.find("the game runs silently"), std::string::npos) << err;
    }
}

class Sdl2AudioNoDevice : public ::testing::Test {
protected:
    void SetUp() override { UseDriver("qv-no-such-driver"); }
};

TEST_F(Sdl2AudioNoDevice, PlayReportsThatNothingPlays) {
    const std::vector<int16_t> tone = Tone(8000, 1, 100);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(backend::audio::Play(tone.data(), tone.size(), 1, 8000));
        EXPECT_FALSE(backend::audio::IsPlaying());
        backend::audio::Stop();
    }
}

TEST_F(Sdl2AudioNoDevice, PlaySoundAReturnsFalseAndStopStillSucceeds) {
    EXPECT_EQ(PlaySoundA("/nonexistent/qv/click.wav", NULL, SND_FILENAME | SND_ASYNC), FALSE);
    EXPECT_EQ(PlaySoundA(NULL, NULL, 0), TRUE);
}

}  // namespace
