// play_rules_test.cpp -- the play scene's rules driven tick by tick: the clear window, the goal's reactions,
// the end sequences with their rates, Enter and Escape per state, and the drawn texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gameclass.h"
#include "keyboard.h"
#include "object.h"
#include "play.h"
#include "run_report.h"
#include "cp949.h"
#include "scene_fixture.h"
#include "test.h"
#include "memory_dc.h"

using qvtest::Cp949;

namespace {

// The scene table: the title first, then play.
const int kTitleScene = FIRST_PROC;
const int kPlayScene = 2;

// A flat floor along y 300 of a white 1280 x 720 stage; the goal stands on it at x 600.
const int kFloorY = 300;
const Coord2 kGoalAt = {600, kFloorY - 32};
const int kStandY = kFloorY - 32;

// Where the character touches the goal from: its box over the goal's, from the left or the right.
const int kLeftOfGoal = 590;
const int kRightOfGoal = 600;
const int kFarRightOfGoal = 610;

// The clock's ticks at which a touch clears: 00:10.000 to 00:10.983. Any other touch fails.
const int kClearFrom = 600;
const int kClearTo = 659;
const int kInsideClear = 620;  // a tick well inside that window
const int kBeforeClear = 300;  // and one well before it
// The end sequences' slow ticks: clearing runs nine, failing twelve.
const int kClearingTicks = 9;
const int kFailingTicks = 12;

struct FlatStage {
    std::unique_ptr<qvtest::BmpFile> picture;
    std::unique_ptr<qvtest::BmpFile> collision;

    FlatStage() {
        qvtest::PixelGrid white(1280, 720, 0xFFFFFF);
        qvtest::PixelGrid ground(1280, 720, 0xFFFFFF);
        ground.HLine(0, 1279, kFloorY);
        picture.reset(new qvtest::BmpFile(white));
        collision.reset(new qvtest::BmpFile(ground));
    }
};

class PlayRules : public ::testing::Test {
protected:
    void SetUp() override {
        scenetest::OpenGameWindow();
        InitInput();
        is_focused = TRUE;
        gdiBefore_ = qvtest::GdiObjects();
        stageSelect = 1;
        ProcChange(kPlayScene);
        ASSERT_EQ(procSelecter, kPlayScene);
        UseFlatStage();
    }

    void TearDown() override {
        ProcChange(QUIT_PROC);
        EXPECT_EQ(player, nullptr);
        EXPECT_EQ(map, nullptr);
        EXPECT_EQ(resultBG, nullptr);
        EXPECT_EQ(qvtest::GdiObjects(), gdiBefore_) << "the scenes left GDI objects behind";
    }

    // The scene's own stage is swapped for the flat one; the scene still owns and deletes it.
    void UseFlatStage() {
        static FlatStage files;
        delete map;
        delete BG;
        delete BGcol;
        BG = new Image(files.picture->path());
        BGcol = new Image(files.collision->path());
        map = new Map_Bit(BG, BGcol);
        goal->SetPosition(kGoalAt);
        player->spawn(Coord2{100, kStandY});
    }

    // One update tick with exactly these buttons held, sampled as the input module samples them.
    void Tick(std::initializer_list<ButtonName> held = {}) {
        for (int b = 0; b < BUTTON_MAX; ++b) {
            button[b].press_last = button[b].press;
            button[b].press = FALSE;
            for (ButtonName h : held)
                if (h == b) button[b].press = TRUE;
        }
        PlayMain();
    }

    // The character on the floor at x, its box over the goal's, and the clock one tick before `clock`: the
    // next tick sees the touch at `clock`.
    void TouchNextTickAt(int clock, int x) {
        gametime = clock - 1;
        gametick = clock - 1;
        player->spawn(Coord2{x, kStandY});
    }

    bool OnTitle() const { return procSelecter == kTitleScene; }
    int GoalMotion() const { return goal->image->motion_num; }

private:
    DWORD gdiBefore_ = 0;
};

TEST_F(PlayRules, TheGoalClearsOnlyInsideTheWindowAndReactsBySide) {
    struct Case {
        int clock;
        int x;
        bool clears;
        int goalMotion;
    } cases[] = {
        {kClearFrom - 1, kLeftOfGoal, false, 1},   {kClearFrom - 1, kRightOfGoal, false, 2},
        {kClearFrom, kLeftOfGoal, true, 3},        {kClearFrom, kRightOfGoal, true, 4},
        {kClearTo, kFarRightOfGoal, true, 4},      {kClearTo + 1, kLeftOfGoal, false, 1},
        {kClearTo + 1, kFarRightOfGoal, false, 2}, {1, kRightOfGoal, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("clock " + std::to_string(c.clock) + ", x " + std::to_string(c.x));
        ProcChange(kPlayScene);  // a fresh scene each time
        UseFlatStage();
        TouchNextTickAt(c.clock, c.x);
        Tick();
        EXPECT_EQ(fResult, c.clears);
        EXPECT_EQ(fFail, !c.clears);
        EXPECT_EQ(GoalMotion(), c.goalMotion);
        EXPECT_EQ(goal->alive, !c.clears);
        EXPECT_EQ(player->is_dead, c.clears ? FALSE : TRUE);
        EXPECT_EQ(player->image->motion_num, c.clears ? 0 : 4);
        EXPECT_EQ(maxFPS, 5);
        EXPECT_EQ(result.time, c.clock);
        EXPECT_EQ(gametime, c.clock);
        EXPECT_TRUE(fPlaying);
    }
}

TEST_F(PlayRules, NoTouchNoEnd) {
    for (int i = 0; i < 700; ++i) {
        Tick();
        // The standing goal: frames 0 and 1, five ticks each.
        ASSERT_EQ(goal->image->Sprite(), (i + 1) % 10 < 5 ? 0 : 1) << "tick " << i + 1;
    }
    EXPECT_FALSE(fFail);
    EXPECT_FALSE(fResult);
    EXPECT_EQ(gametime, 700);
    EXPECT_EQ(GoalMotion(), 0);
    EXPECT_EQ(maxFPS, 60);
}

TEST_F(PlayRules, DeathAndTouchInOneTickDeathWins) {
    TouchNextTickAt(kClearFrom, kRightOfGoal);
    player->hp = 0;
    Tick();
    EXPECT_TRUE(fFail);
    EXPECT_FALSE(fResult);
    EXPECT_EQ(GoalMotion(), 0) << "the goal test did not run";
    EXPECT_TRUE(goal->alive);
    EXPECT_EQ(player->image->motion_num, 4);
}

TEST_F(PlayRules, FallingOffTheStageFails) {
    player->spawn(Coord2{100, 700});  // below the floor, nothing under it
    int ticks = 0;
    while (!fFail && ticks < 100) {
        Tick();
        ++ticks;
    }
    EXPECT_TRUE(fFail);
    EXPECT_EQ(player->pos.y, 720);
    EXPECT_EQ(result.time, ticks);
}

TEST_F(PlayRules, FailingRunsTwelveSlowTicksThenWaitsForEnter) {
    TouchNextTickAt(kBeforeClear, kLeftOfGoal);
    const int endTick = kBeforeClear;
    // The tick of the touch is the sequence's first: the camera drifts, the character 24 pixels from the left
    // edge and 8 further right on each tick, in slow motion.
    for (int e = 1; e <= kFailingTicks; ++e) {
        SCOPED_TRACE("sequence tick " + std::to_string(e));
        Tick();
        ASSERT_FALSE(OnTitle()) << "the scene and its character are gone";
        ASSERT_TRUE(fFail);
        EXPECT_EQ(camera.x, player->pos.x - (e + 2) * 8);
        EXPECT_EQ(camera.y, player->pos.y - 240);
        EXPECT_EQ(fPlaying, e < kFailingTicks);
        EXPECT_EQ(maxFPS, e < kFailingTicks ? 5 : 60);
    }
    EXPECT_EQ(endproctime, 0);
    EXPECT_EQ(gametime, 300) << "the clock stopped at the end";
    EXPECT_EQ(gametick, endTick + 11);
    EXPECT_EQ(result.time, endTick);

    // Failed: frozen, Escape does nothing, Enter (even without focus) returns.
    const Coord2 frozenCamera = camera;
    const Coord2 frozenPlayer = player->pos;
    Tick({BT_ESC});
    Tick();
    ASSERT_FALSE(OnTitle()) << "the scene and its character are gone";
    EXPECT_EQ(camera.x, frozenCamera.x);
    EXPECT_EQ(player->pos.x, frozenPlayer.x);
    EXPECT_EQ(player->pos.y, frozenPlayer.y);
    EXPECT_EQ(gametick, endTick + 13);
    EXPECT_EQ(gametime, 300);
    is_focused = FALSE;
    Tick({BT_ENTER});
    EXPECT_TRUE(OnTitle());
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(maxFPS, 60);
}

TEST_F(PlayRules, EnterHeldThroughTheFailureReturnsOnTheTwelfthTick) {
    TouchNextTickAt(kBeforeClear, kLeftOfGoal);
    for (int e = 1; e < kFailingTicks; ++e) {
        Tick({BT_ENTER});
        ASSERT_TRUE(fFail);
        ASSERT_FALSE(OnTitle()) << "returned on sequence tick " << e;
    }
    Tick({BT_ENTER});
    EXPECT_TRUE(OnTitle());
}

TEST_F(PlayRules, EscapeHeldSinceBeforeTheSceneDoesNotLeaveUntilPressedAgain) {
    button[BT_ESC].press = TRUE;  // held when the scene started
    for (int t = 0; t < 5; ++t) Tick({BT_ESC});
    ASSERT_FALSE(OnTitle()) << "only a new press leaves";
    Tick();
    Tick({BT_ESC});
    EXPECT_TRUE(OnTitle());
}

// Escape leaves a run that is still going, also while it ends, but not once it is cleared: held down from the
// sequence on, a press in the Cleared state does nothing either.
TEST_F(PlayRules, EscapeLeavesWhileLiveOrEndingButNotOnceCleared) {
    const int kNoTouch = -1;
    const struct {
        const char* state;
        int touchClock;
        int touchX;
        int ticksBefore;  // from the touch on
        bool playing, failed, cleared;
        bool leaves;
    } cases[] = {
        {"running", kNoTouch, 0, 0, true, false, false, true},
        {"failing", 10, kLeftOfGoal, 2, true, true, false, true},
        {"clearing", kInsideClear, kRightOfGoal, 1, true, false, true, true},
        {"cleared", kInsideClear, kRightOfGoal, 1 + kClearingTicks, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        ProcChange(kPlayScene);
        UseFlatStage();
        if (c.touchClock != kNoTouch) TouchNextTickAt(c.touchClock, c.touchX);
        for (int t = 0; t < c.ticksBefore; ++t) Tick();
        ASSERT_EQ(fPlaying, c.playing);
        ASSERT_EQ(fFail, c.failed);
        ASSERT_EQ(fResult, c.cleared);
        Tick({BT_ESC});
        if (!OnTitle()) Tick();
        EXPECT_EQ(OnTitle(), c.leaves);
    }
}

TEST_F(PlayRules, ClearingRunsNineSlowTicksThenThePanelSlidesInAtTen) {
    const int clearedAt = kClearFrom + 40;
    TouchNextTickAt(clearedAt, kRightOfGoal);
    for (int e = 1; e <= kClearingTicks; ++e) {
        SCOPED_TRACE("sequence tick " + std::to_string(e));
        Tick();
        ASSERT_TRUE(fResult);
        EXPECT_EQ(camera.x, player->pos.x - (e + 2) * 8);
        EXPECT_EQ(fPlaying, e < kClearingTicks);
        EXPECT_EQ(maxFPS, e < kClearingTicks ? 5 : 10);
        EXPECT_EQ(resultBG->pos.x, e < kClearingTicks ? 640 : 320)
            << "the first halving comes in the tick that ends the run";
    }
    const int slide[] = {160, 80, 40, 20, 10, 5, 2, 1, 0, 0};
    for (int x : slide) {
        Tick();
        EXPECT_EQ(resultBG->pos.x, x);
        EXPECT_EQ(resultBG->box.left, x);
    }
    EXPECT_EQ(gametime, clearedAt);
    EXPECT_EQ(result.time, clearedAt);
    EXPECT_FALSE(OnTitle());
    Tick({BT_ENTER});
    EXPECT_TRUE(OnTitle());
}

TEST_F(PlayRules, EnterHeldThroughTheResultReturnsWhenThePanelArrives) {
    TouchNextTickAt(kClearFrom, kRightOfGoal);
    int ticks = 0;
    int panelBefore = 640;
    while (!OnTitle() && ticks < 100) {
        panelBefore = resultBG->pos.x;
        Tick({BT_ENTER});
        ++ticks;
    }
    EXPECT_EQ(panelBefore, 1) << "returned in the tick that brought the panel to 0";
    EXPECT_EQ(ticks, kClearingTicks + 9)
        << "nine slow ticks, the last one halving to 320, then nine more halvings to 0";
}

TEST_F(PlayRules, DeathDuringClearingRestartsTheRunWithTheValuesOfTheDeath) {
    TouchNextTickAt(kClearFrom + 10, kRightOfGoal);
    Tick();
    ASSERT_TRUE(fResult);
    const int clearTime = result.time;
    Tick({BT_RIGHT});
    Tick({BT_RIGHT});
    Tick({BT_RIGHT});
    ASSERT_EQ(endproctime, 4);
    player->hp = 0;
    Tick({BT_RIGHT});
    EXPECT_TRUE(fFail);
    EXPECT_TRUE(fResult);
    EXPECT_EQ(result.time, clearTime + 4);
    EXPECT_EQ(result.speed, player->speed_h);
    EXPECT_NE(result.speed, 0);
    EXPECT_EQ(maxFPS, 5);
    EXPECT_EQ(endproctime, 1) << "restarted, then the result sequence's step of the same tick";
    EXPECT_EQ(gametime, kClearFrom + 10) << "the clock stays at the clear time";
    for (int e = 2; e < kClearingTicks; ++e) Tick();
    EXPECT_TRUE(fPlaying);
    Tick();
    EXPECT_FALSE(fPlaying);
    EXPECT_EQ(maxFPS, 10) << "the result sequence goes on to its panel";
    EXPECT_EQ(resultBG->pos.x, 320);
}

std::vector<std::string> g_lines;
void KeepLine(const std::string& line) { g_lines.push_back(line); }

// The line each way of ending a run gets, and when: a fail's at once, a clear's once its slow motion is over.
TEST_F(PlayRules, EachRunEndsInTheLineOfItsEnd) {
    struct Case {
        const char* name;
        int clock;               // the touch's clock, or 0 for none
        int fallAfter;           // the character's hp is taken this many ticks after the touch (0: never)
        bool escapeAt2;          // Escape in the second tick after the touch (or after the start)
        int ticks;               // ticks run after the touch or the start
        const char* line;        // the line by then ("" for none yet)
        const char* lineOnQuit;  // and once the scene ends
    } cases[] = {
        {"too early", kClearFrom - 1, 0, false, 1, "too early 00:09.983", ""},
        {"too late", kClearTo + 1, 0, false, 1, "too late 00:11.000", ""},
        {"a clear, not yet final", kClearFrom, 0, false, kClearingTicks - 1, "", "cleared 00:10.000"},
        {"a clear, final", kClearTo, 0, false, kClearingTicks, "cleared 00:10.983", ""},
        {"a fall during the clear", kInsideClear, 3, false, kClearingTicks, "fell 00:10.333", ""},
        {"Escape during the clear", kInsideClear, 0, true, 2, "cleared 00:10.333", ""},
        {"Escape while running", 0, 0, true, 2, "left 00:05.033", ""},
        {"the scene ends during the run", 0, 0, false, 5, "", "left 00:05.083"},
    };
    core::ReportRuns(KeepLine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProcChange(kPlayScene);
        UseFlatStage();
        g_lines.clear();
        if (c.clock != 0) {
            TouchNextTickAt(c.clock, kRightOfGoal);
        } else {
            gametime = gametick = 300;
        }
        for (int t = 1; t <= c.ticks && procSelecter == kPlayScene; ++t) {
            if (c.fallAfter != 0 && t == c.fallAfter + 1) player->hp = 0;
            Tick(c.escapeAt2 && t == 2 ? std::initializer_list<ButtonName>{BT_ESC}
                                       : std::initializer_list<ButtonName>{});
        }
        EXPECT_EQ(g_lines, std::vector<std::string>(*c.line ? 1 : 0, c.line));
        g_lines.clear();
        ProcChange(kPlayScene);  // the scene ends (and starts again, for the next case)
        EXPECT_EQ(g_lines, std::vector<std::string>(*c.lineOnQuit ? 1 : 0, c.lineOnQuit));
    }
    core::ReportRuns(nullptr);
}

TEST_F(PlayRules, LeftWinsOverRightAndSkipsBraking) {
    Tick({BT_LEFT, BT_RIGHT});
    EXPECT_EQ(player->speed_h, -30);
    EXPECT_TRUE(inputLR);
    Tick({BT_LEFT, BT_RIGHT});
    EXPECT_EQ(player->speed_h, -60);
}

TEST_F(PlayRules, UpHeldJumpsAgainOnEveryLanding) {
    // Each jump takes off at 95 pixels a tick, rises 91 pixels and lands in its 40th tick; Up still held takes
    // off again in the next.
    std::vector<int> takeOffs;
    std::vector<int> peaks;
    bool wasAir = false;
    for (int t = 1; t <= 120; ++t) {
        Tick({BT_UP});
        if (player->air && !wasAir) {
            takeOffs.push_back(t);
            peaks.push_back(player->pos.y);
            EXPECT_EQ(player->speed_v, -95) << "take-off in tick " << t;
        }
        if (player->air) peaks.back() = std::min(peaks.back(), player->pos.y);
        wasAir = player->air != FALSE;
    }
    EXPECT_EQ(takeOffs, (std::vector<int>{1, 41, 81}));
    EXPECT_EQ(peaks, std::vector<int>(3, kStandY - 91));
    EXPECT_EQ(player->pos.y, kStandY);
}

TEST_F(PlayRules, WithoutFocusTheLiveStepsReadNoButtons) {
    Tick({BT_RIGHT});
    Tick({BT_RIGHT});
    ASSERT_EQ(player->speed_h, 60);
    is_focused = FALSE;
    Tick({BT_RIGHT, BT_UP});
    EXPECT_EQ(player->speed_h, 40) << "braked naturally";
    EXPECT_FALSE(inputLR);
    EXPECT_FALSE(player->air);
    Tick({BT_ESC});
    EXPECT_FALSE(OnTitle());
}

TEST_F(PlayRules, TheCameraFollowsTheCharacterSixteenPixelsFromTheLeft) {
    player->spawn(Coord2{300, kStandY});
    Tick();
    EXPECT_EQ(camera.x, 300 - 16);
    EXPECT_EQ(camera.y, kStandY - 240);
    player->spawn(Coord2{5, kStandY});
    Tick();
    EXPECT_EQ(camera.x, 0) << "clamped at the left end";
    player->spawn(Coord2{1240, kStandY});
    Tick();
    EXPECT_EQ(camera.x, 1280 - 640) << "clamped at the right end";
    player->spawn(Coord2{300, 100});
    Tick();
    EXPECT_EQ(camera.y, 0) << "clamped at the top";
}

TEST_F(PlayRules, ReenteringStartsAfreshWithANewStage) {
    TouchNextTickAt(kInsideClear, kRightOfGoal);
    for (int i = 0; i < 20; ++i) Tick();
    ASSERT_FALSE(fPlaying);
    ProcChange(kTitleScene);
    ProcChange(kPlayScene);
    EXPECT_TRUE(fPlaying);
    EXPECT_FALSE(fResult);
    EXPECT_FALSE(fFail);
    EXPECT_EQ(gametick, 0);
    EXPECT_EQ(gametime, 0);
    EXPECT_EQ(result.time, 0);
    EXPECT_EQ(result.speed, 0);
    EXPECT_EQ(resultBG->pos.x, 640);
    EXPECT_EQ(camera.x, 0);
    EXPECT_EQ(maxFPS, 60);
    EXPECT_TRUE(goal->alive);
    EXPECT_EQ(GoalMotion(), 0);
    EXPECT_EQ(player->pos.x, 20) << "the stage's own start";
    EXPECT_EQ(player->pos.y, 180);
}

TEST_F(PlayRules, AnyStageNumberGetsStageOne) {
    for (int stage : {0, 2, -1}) {
        stageSelect = stage;
        ProcChange(kPlayScene);
        ASSERT_NE(map, nullptr) << "stage " << stage;
        ASSERT_NE(player, nullptr);
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(map->x(), BG->Size().x);
        EXPECT_EQ(goal->pos.x, 2933);
        Tick();
        PlayDraw();
        EXPECT_EQ(gametick, 1);
    }
}

// --- drawing ---

class PlayDrawing : public PlayRules {};

TEST_F(PlayDrawing, ClockTextForTickCounts) {
    struct Case {
        int t;
        const char* text;
    } cases[] = {
        {0, "00:00.000"},    {59, "00:00.983"},         {60, "00:01.000"},
        {600, "00:10.000"},  {659, "00:10.983"},        {3600, "01:00.000"},
        {6000, "01:40.000"}, {6000 * 60, "100:00.000"}, {6000 * 60 + 3599, "100:59.983"},
    };
    for (const Case& c : cases) {
        gametime = c.t;
        PlayDraw();
        EXPECT_STREQ(strtemp, c.text) << "t = " << c.t;
    }
    gametime = 659;
    PlayDraw();
    EXPECT_TRUE(scenetest::ShowsText(headless::LastFrame(), "00:10.983", Coord2{5, 5}, 7, 0xFFFFFF, 0, 0, 200, 40));
}

TEST_F(PlayDrawing, TheClockShowsZeroBeforeTheFirstTick) {
    PlayDraw();
    EXPECT_STREQ(strtemp, "00:00.000");
}

TEST_F(PlayDrawing, PunchPowerIsShownWithoutSign) {
    fResult = true;
    const int speeds[] = {-37, 37, 0, -200};
    for (int s : speeds) {
        result.speed = s;
        PlayDraw();
        EXPECT_EQ(std::string(strtemp), Cp949("펀치파워   ") + std::to_string(s < 0 ? -s : s));
    }
}

TEST_F(PlayDrawing, ThePanelTextsFollowThePanelAndThePromptBlinks) {
    fResult = true;
    result.time = 6000 * 60 + 61;  // 100 minutes: the minutes field grows to three digits
    result.speed = -149;
    resultBG->SetPosition(Coord2{0, 0});
    gametick = 24;  // 24 mod 10 = 4: the prompt shows
    PlayDraw();
    HeadlessFrame shown = headless::LastFrame();
    // The panel's grey, taken from a blank spot of it.
    const COLORREF panel = scenetest::FrameColour(shown, 630, 470);
    EXPECT_TRUE(
        scenetest::ShowsText(shown, Cp949("클리어타임 100:01.016"), Coord2{400, 200}, 7, panel, 300, 195, 640, 228));
    EXPECT_TRUE(scenetest::ShowsText(shown, Cp949("펀치파워   149"), Coord2{400, 230}, 7, panel, 300, 228, 640, 260));
    EXPECT_TRUE(
        scenetest::ShowsText(shown, Cp949("엔터키를 눌러서 계속"), Coord2{400, 400}, 7, panel, 300, 395, 640, 430));

    gametick = 25;  // hidden while gametick mod 10 is 5 to 9
    PlayDraw();
    EXPECT_EQ(scenetest::CountOther(headless::LastFrame(), 300, 395, 640, 430, panel), 0);
    for (int t = 30; t < 40; ++t) {
        gametick = t;
        PlayDraw();
        const bool shows = scenetest::CountOther(headless::LastFrame(), 300, 395, 640, 430, panel) > 0;
        EXPECT_EQ(shows, t % 10 <= 4) << "gametick " << t;
    }

    // Mid-slide the texts move with the panel.
    resultBG->SetPosition(Coord2{40, 0});
    gametick = 20;
    PlayDraw();
    EXPECT_TRUE(scenetest::ShowsText(headless::LastFrame(), Cp949("펀치파워   149"), Coord2{440, 230}, 7, panel, 300,
                                     228, 640, 260));
}

TEST_F(PlayDrawing, NoPanelBeforeAClear) {
    resultBG->SetPosition(Coord2{0, 0});
    gametick = 0;
    PlayDraw();
    // Where the texts would stand (the goal stands between them, at y 268 to 299).
    EXPECT_EQ(scenetest::CountOther(headless::LastFrame(), 300, 195, 640, 260, 0xFFFFFF), 0);
    EXPECT_EQ(scenetest::CountOther(headless::LastFrame(), 300, 395, 640, 430, 0xFFFFFF), 0);
}

}  // namespace
