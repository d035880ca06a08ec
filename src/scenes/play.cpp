// play.cpp -- the play scene: stage loading, the per-tick rules, the two end sequences and the drawing.
#include "play.h"

#include <cstdio>
#include <cstdlib>

#include "game.h"
#include "gameclass.h"
#include "graphic.h"
#include "graphicGDI.h"
#include "object.h"
#include "resource.h"
#include "run_report.h"
#include "stagecontent.h"
#include "test.h"

Map_Bit* map = nullptr;
Character* player = nullptr;
Goal* goal = nullptr;
Image* BG = nullptr;
Image* BGcol = nullptr;
Animation* aniGoal = nullptr;
Animation* aniPlayer = nullptr;
Animation* aniResultBG = nullptr;
Object* resultBG = nullptr;

Coord2 camera = {0, 0};
bool fPlaying = true;
bool fResult = false;
bool fFail = false;
int gametick = 0;
int gametime = 0;
int endproctime = 0;
Result result = {0, 0};
char strtemp[256];

namespace {

// The goal clears the stage only while the clock reads 00:10.000 to 00:10.983.
const int kClearFrom = 600;
const int kClearTo = 659;

// Where the character stands in the view while the camera follows it.
const Coord2 kFollowOffset = {16, 240};

// The slow-motion camera runs: the character drifts 8 pixels right per tick, starting 24 from the left edge.
const int kFailRunTicks = 12;
const int kClearRunTicks = 9;

// Goal motions (see the goal's table in stagecontent.h).
const int kGoalHitLeft = 1;
const int kGoalHitRight = 2;
const int kGoalClearLeft = 3;
const int kGoalClearRight = 4;

// The fields of the clock for a tick count: 60 ticks to the second, whatever the update rate.
struct ClockFields {
    int minutes;
    int seconds;
    int thousandths;
};

ClockFields ClockOf(int t) { return ClockFields{t / 3600, (t / 60) % 60, ((t % 60) * 100) / 6}; }

void BuildStage1() {
    aniGoal = CreateGoalAnimation();
    goal = new Goal(aniGoal, goalPosition, goalSize);
    goal->image->Set_Motion(0, true);

    aniPlayer = CreatePlayerAnimation();
    player = new Character(aniPlayer, playerPosition, playerSize);
    player->spawn(playerPosition);

    BG = new Image(IDB_STAGE1);
    BGcol = new Image(IDB_STAGE1C);
    map = new Map_Bit(BG, BGcol);
}

// One tick of a slow-motion camera run; true once the run has ended in this tick.
bool EndRunStep(int runTicks) {
    ++endproctime;
    player->center_camera(&camera, Coord2{(endproctime + 2) * 8, 240});
    map->camera_max(&camera);
    return endproctime >= runTicks;
}

// Both ends of a run: slow motion, and the outcome as it stands at this tick.
void EndRun() {
    InitGameSpeed(5, FRAMESKIP);
    result.time = gametick;
    result.speed = player->show_speed();
    endproctime = 0;
}

}  // namespace

void LoadStage(int stage) {
    // Stage 1 is the only stage; any other number gets it too, so the scene always has its map, player
    // and goal to run with.
    switch (stage) {
        case 1:
        default: BuildStage1(); break;
    }
}

void InitPlay() {
    LoadStage(stageSelect);
    camera = Coord2{0, 0};
    fPlaying = true;
    fResult = false;
    fFail = false;
    gametick = 0;
    gametime = 0;
    result = Result{0, 0};
    InitGameSpeed(FRAMEPERSEC, FRAMESKIP);
    aniResultBG = new Animation(IDB_RESULTBG);
    resultBG = new Object(aniResultBG, Coord2{640, 0}, Coord2{640, 480});
    RunReportStart();
}

void PlayMain() {
    ++gametick;

    if (fPlaying) {
        if (!fFail && !fResult) ++gametime;

        player->image->Next(1);
        goal->image->Next(1);

        inputLR = FALSE;
        if (is_focused) {
            if (BT_PRESS(LEFT)) {
                player->acc(LEFT);
                inputLR = TRUE;
            } else if (BT_PRESS(RIGHT)) {
                player->acc(RIGHT);
                inputLR = TRUE;
            }
            if (BT_PRESS(UP)) player->jump();
            if (BT_CLICK(ESC)) {
                ProcChange(FIRST_PROC);
                return;  // the scene's objects are gone
            }
        }

        HDC mask = map->colmap();
        player->check_air(mask);
        player->fall();
        if (!inputLR) player->break_natural();
        player->move(mask);
        player->pos_max(map->x(), map->y());

        player->check_dead_hp();
        player->check_dead_map(map->y());
        if (!fFail && player->check_dead()) {
            player->dead();
            RunReportEnd(core::RunEnd::Fell, gametime);
            Fail();
        }

        if (player->CheckCollision(goal) && !fFail && !fResult) {
            const bool fromRight = player->pos.x >= goal->pos.x;
            if (gametime >= kClearFrom && gametime <= kClearTo) {
                goal->image->Set_Motion(fromRight ? kGoalClearRight : kGoalClearLeft, false);
                goal->Die();
                RunReportEnd(core::RunEnd::Cleared, gametime);
                Clear();
            } else {
                goal->image->Set_Motion(fromRight ? kGoalHitRight : kGoalHitLeft, false);
                player->dead();
                RunReportEnd(gametime < kClearFrom ? core::RunEnd::TooEarly : core::RunEnd::TooLate, gametime);
                Fail();
            }
        }

        if (!fResult && !fFail) player->center_camera(&camera, kFollowOffset);
        map->camera_max(&camera);
    }

    if (fResult) {
        ResultProc();
    } else if (fFail) {
        FailProc();
    }
}

void Fail() {
    EndRun();
    fFail = true;
}

void Clear() {
    EndRun();
    fResult = true;
}

void FailProc() {
    if (fPlaying && EndRunStep(kFailRunTicks)) {
        fPlaying = false;
        InitGameSpeed(FRAMEPERSEC, FRAMESKIP);
        endproctime = 0;
    }
    if (!fPlaying && BT_PRESS(ENTER)) ProcChange(FIRST_PROC);
}

void ResultProc() {
    if (fPlaying && EndRunStep(kClearRunTicks)) {
        fPlaying = false;
        RunReportOver(gametime);  // no fall can undo the clear from here on
        InitGameSpeed(10, FRAMESKIP);
        endproctime = 0;
    }
    if (!fPlaying) {
        if (resultBG->pos.x > 0) resultBG->SetPosition(Coord2{resultBG->pos.x / 2, 0});
        if (resultBG->pos.x == 0 && BT_PRESS(ENTER)) ProcChange(FIRST_PROC);
    }
}

void QuitPlay() {
    RunReportOver(gametime);
    DeleteAndClear(aniGoal);
    DeleteAndClear(aniPlayer);
    DeleteAndClear(BG);
    DeleteAndClear(BGcol);
    DeleteAndClear(goal);
    DeleteAndClear(player);
    DeleteAndClear(map);
    DeleteAndClear(aniResultBG);
    DeleteAndClear(resultBG);
}

void PlayDraw() {
    BeginFrame(false);

    map->draw(memDC, camera);
    goal->Draw_Relative(memDC, camera);
    player->Draw_Relative(memDC, camera);

    ClockFields clock = ClockOf(gametime);
    snprintf(strtemp, sizeof(strtemp), "%02d:%02d.%03d", clock.minutes, clock.seconds, clock.thousandths);
    GDIDrawText(memDC, Coord2{5, 5}, strtemp, 0, 7);

    if (fResult) {
        resultBG->Draw(memDC);
        const Coord2 panel = resultBG->pos;

        clock = ClockOf(result.time);
        snprintf(strtemp, sizeof(strtemp), "클리어타임 %02d:%02d.%03d", clock.minutes, clock.seconds,
                 clock.thousandths);
        GDIDrawText(memDC, panel + Coord2{400, 200}, strtemp, 0, 7);

        snprintf(strtemp, sizeof(strtemp), "펀치파워   %d", std::abs(result.speed));
        GDIDrawText(memDC, panel + Coord2{400, 230}, strtemp, 0, 7);

        if (gametick % 10 <= 4) GDIDrawText(memDC, panel + Coord2{400, 400}, "엔터키를 눌러서 계속", 0, 7);
    }

    EndFrame();
}
