// title_test.cpp -- the title scene driven tick by tick: the start button's box, the flame's loop, the mouse
// picture, the drawn frame, the click sound and the objects freed on every exit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "headless_audio.h"
#include "mouse.h"
#include "object.h"
#include "play.h"
#include "scene_fixture.h"
#include "test.h"
#include "title_objects.h"
#include "memory_dc.h"

namespace {

const COLORREF kRed = 0x0000FF;
const COLORREF kCursorGreen = RGB(0, 200, 0);

// A working directory of its own holding the mouse picture "test.bmp": 16 x 16 green with a key-colour corner.
class TitleScene : public ::testing::Test {
protected:
    void SetUp() override {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof(here)), nullptr);
        home_ = here;
        dir_ = ::testing::TempDir() + "qv_title_" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0700);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        qvtest::PixelGrid cursor(16, 16, kCursorGreen);
        cursor.Set(0, 0, 0xFF00FF);
        cursorFile_.reset(new qvtest::BmpFile(cursor));
        ASSERT_EQ(std::rename(cursorFile_->path(), "test.bmp"), 0);

        scenetest::OpenGameWindow();
        InitInput();
        gdiBefore_ = qvtest::GdiObjects();
        stageSelect = 0;
        mouseLBclick = FALSE;
        mouseLBpress = FALSE;
        ProcChange(FIRST_PROC);
        headless::audio::Clear();
    }

    void TearDown() override {
        ProcChange(QUIT_PROC);
        EXPECT_EQ(titleBG, nullptr);
        EXPECT_EQ(Character, nullptr);
        EXPECT_EQ(player, nullptr);
        EXPECT_EQ(qvtest::GdiObjects(), gdiBefore_) << "the scenes left GDI objects behind";
        std::remove("test.bmp");
        EXPECT_EQ(chdir(home_.c_str()), 0);
        rmdir(dir_.c_str());
    }

    // One tick with the mouse at `at` and, if `click`, the latched click of that tick.
    void Tick(Coord2 at, bool click = false) {
        mouse = at;
        mouseLBclick = click ? TRUE : FALSE;
        TestProc();
    }

    std::string home_;
    std::string dir_;
    std::unique_ptr<qvtest::BmpFile> cursorFile_;
    DWORD gdiBefore_ = 0;
};

TEST_F(TitleScene, AClickOnTheButtonsEdgesStartsStageOneOnePixelOutsideDoesNot) {
    struct Case {
        Coord2 at;
        bool starts;
    } cases[] = {
        {{300, 300}, true},  {{495, 394}, true},  {{495, 300}, true},  {{300, 394}, true},  {{400, 350}, true},
        {{299, 350}, false}, {{496, 350}, false}, {{400, 299}, false}, {{400, 395}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("click at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        ProcChange(FIRST_PROC);
        stageSelect = 0;
        headless::audio::Clear();
        Tick(c.at, true);
        EXPECT_EQ(procSelecter, c.starts ? 2 : 1);
        EXPECT_EQ(stageSelect, c.starts ? 1 : 0);
        EXPECT_EQ(headless::audio::Played().size(), c.starts ? 1u : 0u) << "the click sound";
        if (c.starts) {
            EXPECT_EQ(titleBG, nullptr) << "the title was left";
            EXPECT_NE(player, nullptr) << "the play scene was built";
        }
    }
}

TEST_F(TitleScene, HoldingTheButtonDownStartsNothing) {
    mouseLBpress = TRUE;
    for (int i = 0; i < 10; ++i) Tick(Coord2{400, 350});
    EXPECT_EQ(procSelecter, 1);
    EXPECT_TRUE(headless::audio::Played().empty());
}

TEST_F(TitleScene, TheFlameShowsEachFrameForThreeTicksFromFrameZeroOnEveryEntry) {
    for (int entry = 0; entry < 2; ++entry) {
        ProcChange(FIRST_PROC);
        EXPECT_EQ(titleEffect->image->Sprite(), 0);
        for (int tick = 1; tick <= 30; ++tick) {
            Tick(Coord2{0, 0});
            EXPECT_EQ(titleEffect->image->Sprite(), (tick / 3) % 4) << "tick " << tick;
        }
    }
}

TEST_F(TitleScene, TheMousePictureFollowsTheMouse) {
    Tick(Coord2{50, 60});
    EXPECT_EQ(Cursor->pos.x, 50);
    EXPECT_EQ(Cursor->pos.y, 60);
    Tick(Coord2{-5, 700});  // nothing clamps the mouse
    EXPECT_EQ(Cursor->pos.x, -5);
    EXPECT_EQ(Cursor->pos.y, 700);
    EXPECT_EQ(Cursor->box.left, -5);
    EXPECT_EQ(Cursor->box.bottom, 716);
}

TEST_F(TitleScene, TheFrameShowsButtonBoxMousePictureAndTexts) {
    Tick(Coord2{40, 30});
    TestDraw();
    const HeadlessFrame& f = headless::LastFrame();
    ASSERT_EQ(f.width, 640);
    ASSERT_EQ(f.height, 480);
    // The red outline in the rectangle convention: x 300 to 494, y 300 to 393.
    const Coord2 outline[] = {{300, 300}, {494, 300}, {300, 393}, {494, 393},
                              {300, 350}, {494, 350}, {400, 300}, {400, 393}};
    for (Coord2 p : outline) EXPECT_EQ(scenetest::FrameColour(f, p.x, p.y), kRed) << p.x << ", " << p.y;
    EXPECT_NE(scenetest::FrameColour(f, 301, 350), kRed);
    EXPECT_NE(scenetest::FrameColour(f, 495, 350), kRed);
    // The mouse picture at the mouse, its key-colour corner left out.
    EXPECT_EQ(scenetest::FrameColour(f, 41, 31), kCursorGreen);
    EXPECT_EQ(scenetest::FrameColour(f, 55, 45), kCursorGreen);
    EXPECT_NE(scenetest::FrameColour(f, 40, 30), 0xFF00FFu);
    EXPECT_NE(scenetest::FrameColour(f, 56, 46), kCursorGreen);
    // The two texts right-aligned in the bottom-right corner, the credit line above the version.
    const COLORREF background = scenetest::FrameColour(f, 520, 300);
    EXPECT_TRUE(scenetest::ShowsText(f, "ver 0.5", Coord2{640, 480}, 3, background, 500, 462, 640, 480));
    EXPECT_TRUE(scenetest::ShowsText(f, "Quorvane team 2026", Coord2{640, 460}, 3, background, 440, 430, 640, 461));
}

TEST_F(TitleScene, WithoutTheMousePictureTheTitleStillWorks) {
    ProcChange(QUIT_PROC);
    std::remove("test.bmp");
    ProcChange(FIRST_PROC);
    EXPECT_FALSE(test->is_bitmap_load);
    Tick(Coord2{40, 30});
    TestDraw();
    EXPECT_NE(scenetest::FrameColour(headless::LastFrame(), 45, 35), kCursorGreen);
    Tick(Coord2{400, 350}, true);
    EXPECT_EQ(procSelecter, 2);
}

TEST_F(TitleScene, EntryRunsAtSixtyWhateverRateTheSceneBeforeLeft) {
    InitGameSpeed(10, FRAMESKIP);  // as the result sequence leaves it
    ProcChange(FIRST_PROC);
    EXPECT_EQ(maxFPS, 60);
    EXPECT_EQ(skipTicks, 16);
}

TEST_F(TitleScene, ComingBackAndStartingAgainLeavesNothingBehind) {
    const DWORD atTitle = qvtest::GdiObjects();
    for (int round = 0; round < 3; ++round) {
        Tick(Coord2{400, 350}, true);
        ASSERT_EQ(procSelecter, 2);
        PlayDraw();  // the play scene's Draw may run before its first tick
        ProcChange(FIRST_PROC);
        EXPECT_EQ(player, nullptr);
        EXPECT_EQ(resultBG, nullptr);
        EXPECT_EQ(qvtest::GdiObjects(), atTitle) << "round " << round;
    }
}

}  // namespace
