// game_run_test.cpp -- whole-program runs of the real game on the headless backend with the real stage: start
// from the title, clear stage 1 in the window, fail by touching the goal too early, leave with Escape, close the
// window during play; frames checked by pixels, the click sound by the recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameclass.h"
#include "headless_audio.h"
#include "object.h"
#include "play.h"
#include "resource.h"
#include "cp949.h"
#include "scene_fixture.h"
#include "stage1_route.h"
#include "test.h"
#include "title_objects.h"
#include "res/resources.h"
#include "winmm/wave.h"
#include "memory_dc.h"

using qvtest::Cp949;
using scenetest::FrameColour;

namespace {

using stage1::HoldKey;
using stage1::kClickAt;
using stage1::kRouteTicks;
using stage1::RunRoute;
using stage1::TickTime;

const COLORREF kRed = 0x0000FF;
const COLORREF kPanelGrey = RGB(195, 195, 195);
const COLORREF kPlayerRed = RGB(136, 0, 21);

// The frame shows the title: the start button's red outline.
bool ShowsTitle(const HeadlessFrame* f) {
    return f != nullptr && FrameColour(*f, 300, 300) == kRed && FrameColour(*f, 494, 393) == kRed;
}

// Columns of the frame in which the player's limb colour appears.
std::vector<int> PlayerColumns(const HeadlessFrame& f) {
    std::vector<int> cols;
    for (int x = 0; x < f.width; ++x) {
        for (int y = 0; y < f.height; ++y) {
            if (FrameColour(f, x, y) == kPlayerRed) {
                cols.push_back(x);
                break;
            }
        }
    }
    return cols;
}

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        stageSelect = 0;
        gdiBefore_ = qvtest::GdiObjects();
    }

    // What every run must leave: all objects of both scenes deleted once, and no GDI object behind.
    void ExpectAllFreed() {
        EXPECT_EQ(procSelecter, 0);
        EXPECT_EQ(titleBG, nullptr);
        EXPECT_EQ(titleFlame, nullptr);
        EXPECT_EQ(titleEffect, nullptr);
        EXPECT_EQ(test, nullptr);
        EXPECT_EQ(test2, nullptr);
        EXPECT_EQ(Character, nullptr);
        EXPECT_EQ(Cursor, nullptr);
        EXPECT_EQ(map, nullptr);
        EXPECT_EQ(player, nullptr);
        EXPECT_EQ(goal, nullptr);
        EXPECT_EQ(BG, nullptr);
        EXPECT_EQ(BGcol, nullptr);
        EXPECT_EQ(aniGoal, nullptr);
        EXPECT_EQ(aniPlayer, nullptr);
        EXPECT_EQ(aniResultBG, nullptr);
        EXPECT_EQ(resultBG, nullptr);
        EXPECT_EQ(qvtest::GdiObjects(), gdiBefore_) << "live GDI objects after the run";
    }

    DWORD gdiBefore_ = 0;
};

// The 640 x 480 view of the stage picture at `cam` with the clock text drawn on it, as the play scene draws it.
class StageView {
public:
    explicit StageView(Coord2 cam) : surface_(640, 480, 0xFFFFFF) {
        HBITMAP stage = LoadBitmapA(qvtest::TestInstance(), MAKEINTRESOURCEA(IDB_STAGE1));
        DrawBitmap(surface_.dc(), Coord2{0, 0}, Coord2{640, 480}, stage, cam, false, SRCCOPY);
        DeleteObject(stage);
    }
    void Text(const char* s) { GDIDrawText(surface_.dc(), Coord2{5, 5}, s, 0, 7); }
    // Pixels of the rectangle that differ between this view and the frame.
    int Differences(const HeadlessFrame& f, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (surface_.At(x, y) != FrameColour(f, x, y)) ++n;
        return n;
    }

private:
    qvtest::MemoryDC surface_;
};

TEST_F(GameRun, ClearStageOneShowTheResultsAndReturnToTheTitle) {
    // Stand still on the top floor, then run the route: the goal is touched at tick 630, the clock reading
    // 00:10.500.
    const int wait = stage1::kClearWait;
    const int touch = wait + kRouteTicks;
    HeadlessScript s;
    s.Click(kClickAt, 300, 350);  // on the button's left edge
    RunRoute(s, wait);
    s.Capture(TickTime(100) + 8, "standing-100");
    s.Capture(TickTime(160) + 8, "standing-160");
    s.Capture(TickTime(wait + 20) + 8, "top-floor");
    s.Capture(TickTime(wait + 200) + 8, "river-path");
    // Slow motion from the touch: nine ticks of 200 ms, then the panel halves its x every 100 ms.
    const uint32_t touchAt = TickTime(touch);
    const uint32_t slideStart = touchAt + 8 * 200;
    s.Capture(touchAt + 4 * 200 + 100, "clearing");
    s.Capture(slideStart + 3 * 100 + 50, "panel-at-40");
    s.Capture(slideStart + 12 * 100 + 50, "panel-arrived");
    s.Key(slideStart + 1500, VK_RETURN, 150);
    s.Capture(slideStart + 2000, "title-again");
    s.Close(slideStart + 2500);

    EXPECT_EQ(qvtest::RunGame(s), 0);

    EXPECT_EQ(stageSelect, 1);
    EXPECT_TRUE(fResult);
    EXPECT_FALSE(fFail);
    EXPECT_EQ(result.time, touch);
    EXPECT_GE(result.time, 600);
    EXPECT_LE(result.time, 659);
    EXPECT_EQ(result.speed, 140);
    EXPECT_EQ(gametime, touch) << "the clock stopped at the touch";
    EXPECT_EQ(headless::audio::Played().size(), 1u) << "the click sound, once";
    EXPECT_GE(headless::FramesPresented(), 10000u) << "enough frames that a per-frame leak would show";
    ExpectAllFreed();

    // Standing at the start: the view rests at (4, 0) and only the clock changes, to the tick's exact text.
    const HeadlessFrame* a = headless::Captured("standing-100");
    const HeadlessFrame* b = headless::Captured("standing-160");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    StageView at100(Coord2{4, 0});
    at100.Text("00:01.666");
    EXPECT_EQ(at100.Differences(*a, 0, 0, 200, 40), 0);
    StageView at160(Coord2{4, 0});
    at160.Text("00:02.666");
    EXPECT_EQ(at160.Differences(*b, 0, 0, 200, 40), 0);
    EXPECT_GT(StageView(Coord2{4, 0}).Differences(*b, 0, 0, 200, 40), 0) << "the clock is drawn over the stage";
    // Elsewhere the frame is that view of the stage, but for the character, standing at (20, 183) on the top
    // floor: on screen at (16, 183).
    const int outside = at160.Differences(*b, 0, 40, 640, 480) - at160.Differences(*b, 16, 183, 48, 215);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(at160.Differences(*b, 16, 183, 48, 215), 0) << "the character is drawn";

    // Running, the camera keeps the character 16 pixels from the left edge.
    for (const char* name : {"top-floor", "river-path"}) {
        const HeadlessFrame* f = headless::Captured(name);
        ASSERT_NE(f, nullptr) << name;
        const std::vector<int> cols = PlayerColumns(*f);
        ASSERT_FALSE(cols.empty()) << name;
        EXPECT_GE(cols.front(), 16) << name;
        EXPECT_LT(cols.back(), 16 + 32) << name;
    }

    // While clearing the panel is still off screen.
    const HeadlessFrame* clearing = headless::Captured("clearing");
    ASSERT_NE(clearing, nullptr);
    EXPECT_EQ(scenetest::CountOther(*clearing, 300, 195, 640, 260, kPanelGrey), (640 - 300) * (260 - 195))
        << "no panel yet";

    // Sliding in over the stage's end (the view clamped at (2560, 240)): at x 40 the panel's grey starts at
    // column 264, its texts 40 pixels right of their place.
    const StageView end(Coord2{2560, 240});
    const HeadlessFrame* mid = headless::Captured("panel-at-40");
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(end.Differences(*mid, 0, 50, 264, 150), 0) << "left of the panel: the stage";
    EXPECT_EQ(scenetest::CountOther(*mid, 264, 50, 640, 150, kPanelGrey), 0) << "from column 264: the panel";
    EXPECT_TRUE(
        scenetest::ShowsText(*mid, Cp949("펀치파워   140"), Coord2{440, 230}, 7, kPanelGrey, 430, 225, 640, 260));

    const HeadlessFrame* arrived = headless::Captured("panel-arrived");
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(end.Differences(*arrived, 0, 50, 224, 150), 0) << "the panel's key-colour part shows the stage";
    EXPECT_EQ(scenetest::CountOther(*arrived, 224, 50, 640, 150, kPanelGrey), 0);
    EXPECT_TRUE(scenetest::ShowsText(*arrived, Cp949("클리어타임 00:10.500"), Coord2{400, 200}, 7, kPanelGrey, 390, 195,
                                     640, 225));
    EXPECT_TRUE(
        scenetest::ShowsText(*arrived, Cp949("펀치파워   140"), Coord2{400, 230}, 7, kPanelGrey, 390, 225, 640, 260));

    EXPECT_TRUE(ShowsTitle(headless::Captured("title-again")));
}

TEST_F(GameRun, TouchingTheGoalTooEarlyFailsAndEnterReturnsToTheTitle) {
    HeadlessScript s;
    s.Click(kClickAt, 495, 394);  // the button's bottom-right corner
    RunRoute(s, 0);
    // Twelve slow ticks of 200 ms, then the frozen scene waits for Enter.
    const uint32_t touchAt = TickTime(kRouteTicks);
    s.Capture(touchAt + 11 * 200 + 300, "failed");
    s.Capture(touchAt + 11 * 200 + 600, "still-failed");
    s.Key(touchAt + 11 * 200 + 800, VK_RETURN, 50);
    s.Capture(touchAt + 11 * 200 + 1200, "title-again");
    s.Close(touchAt + 11 * 200 + 1500);

    EXPECT_EQ(qvtest::RunGame(s), 0);

    EXPECT_TRUE(fFail);
    EXPECT_FALSE(fResult);
    EXPECT_EQ(result.time, kRouteTicks);
    EXPECT_EQ(gametime, kRouteTicks);
    ExpectAllFreed();

    // Failed: the picture stands still, with no panel.
    const HeadlessFrame* failed = headless::Captured("failed");
    const HeadlessFrame* still = headless::Captured("still-failed");
    ASSERT_NE(failed, nullptr);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(failed->pixels, still->pixels);
    EXPECT_FALSE(ShowsTitle(still));
    EXPECT_TRUE(ShowsTitle(headless::Captured("title-again")));
}

TEST_F(GameRun, EscapeDuringPlayReturnsToTheTitle) {
    HeadlessScript s;
    s.Click(kClickAt, 495, 300);
    HoldKey(s, 1, 60, VK_RIGHT);
    s.Capture(TickTime(50), "playing");
    s.Key(TickTime(80) - 8, VK_ESCAPE, 16);
    s.Capture(TickTime(100), "title-again");
    s.Close(TickTime(120));

    EXPECT_EQ(qvtest::RunGame(s), 0);

    EXPECT_FALSE(ShowsTitle(headless::Captured("playing")));
    EXPECT_TRUE(ShowsTitle(headless::Captured("title-again")));
    EXPECT_EQ(gametick, 80) << "the tick that saw Escape was the last";
    EXPECT_FALSE(fFail);
    EXPECT_FALSE(fResult);
    EXPECT_EQ(headless::audio::Played().size(), 1u);
    ExpectAllFreed();
}

TEST_F(GameRun, TheStartButtonPlaysTheClickWhichPlaysOnIntoTheStage) {
    const unsigned char* data = nullptr;
    size_t size = 0;
    ASSERT_TRUE(res::Find("WAVE", MAKEINTRESOURCEA(IDB_WAVE1), &data, &size));
    PcmSound click;
    ASSERT_EQ(wave::Read(data, size, &click), WaveStatus::Ok);

    HeadlessScript s;
    s.Click(kClickAt, 400, 350);
    s.Close(TickTime(120));
    EXPECT_EQ(qvtest::RunGame(s), 0);

    ASSERT_EQ(headless::audio::Played().size(), 1u);
    const HeadlessSound& played = headless::audio::Played()[0];
    EXPECT_EQ(played.start, stage1::kPlayStart) << "in the tick that saw the click";
    EXPECT_EQ(played.rate, click.rate);
    EXPECT_EQ(played.channels, click.channels);
    EXPECT_TRUE(played.samples == click.samples) << "the click resource, not another sound";
    ASSERT_LT(played.start + played.durationMs, TickTime(120)) << "the run outlasts the click";
    EXPECT_FALSE(played.cut) << "the switch to the play scene let it play to its end";
    EXPECT_EQ(procSelecter, 0);
    EXPECT_EQ(gametick, 119) << "the play scene ran";
}

TEST_F(GameRun, AClickBesideTheButtonStartsNothing) {
    HeadlessScript s;
    s.Click(kClickAt, 299, 350);
    s.Click(kClickAt + 100, 400, 395);
    s.Capture(1000, "title");
    s.Close(1200);

    EXPECT_EQ(qvtest::RunGame(s), 0);

    EXPECT_EQ(stageSelect, 0);
    EXPECT_TRUE(headless::audio::Played().empty());
    EXPECT_TRUE(ShowsTitle(headless::Captured("title")));
    ExpectAllFreed();
}

TEST_F(GameRun, ClosingTheWindowDuringPlayFreesEverythingOnce) {
    HeadlessScript s;
    s.Click(kClickAt, 400, 350);
    HoldKey(s, 1, 200, VK_RIGHT);
    s.Close(TickTime(150));

    EXPECT_EQ(qvtest::RunGame(s), 0);

    EXPECT_GE(gametick, 149);
    EXPECT_LE(gametick, 151);
    ExpectAllFreed();
}

}  // namespace
