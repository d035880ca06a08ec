// sdl2_audio_nodevice_test.cpp -- with no audio output the game runs on silently: nothing blocks or crashes.
#include <windows.h>

#include "backend_audio.h"
#include "sdl2_audio_common.h"

#include <gtest/gtest.h>

using namespace sdl2test;

namespace {

class Sdl2AudioNoDevice : public ::testing::Test {
protected:
    void SetUp() override { UseDriver("qv-no-such-driver"); }
};

TEST_F(Sdl2AudioNoDevice, PlayReportsThatNothingPlays) {
    const std::vector<int16_t> tone = Tone(8000, 1, 100);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(BackendAudio_Play(tone.data(), tone.size(), 1, 8000));
        EXPECT_FALSE(BackendAudio_IsPlaying());
        BackendAudio_Stop();
    }
}

TEST_F(Sdl2AudioNoDevice, PlaySoundAReturnsFalseAndStopStillSucceeds) {
    EXPECT_EQ(PlaySoundA("/nonexistent/qv/click.wav", NULL, SND_FILENAME | SND_ASYNC), FALSE);
    EXPECT_EQ(PlaySoundA(NULL, NULL, 0), TRUE);
}

}  // namespace
