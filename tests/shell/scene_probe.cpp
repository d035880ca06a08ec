// scene_probe.cpp -- the title and play callbacks for shell tests, recording what the game loop does.
#include "scene_probe.h"

#include <windows.h>

#include <algorithm>

#include "game.h"
#include "play.h"
#include "test.h"

// Lets the game loop run without the real scenes: every callback appends its name to a shared log,
// tick callbacks also count and then call a test's hook if one is set, and draw callbacks close a
// pass. All of that state sits in the one object behind Probe(), so counts and hooks last until
// ResetProbe() replaces it.
int stageSelect = 0;

SceneProbe& Probe() {
    static SceneProbe probe;
    return probe;
}

void ResetProbe() { Probe() = SceneProbe(); }

int SceneProbe::Count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

namespace {
void Record(const char* name) { Probe().calls.emplace_back(name); }
void RecordDraw(const char* name) {
    Record(name);
    // Ticks after the last draw are not in this list; a full total needs ticksSinceDraw added.
    Probe().ticksPerPass.push_back(Probe().ticksSinceDraw);
    Probe().ticksSinceDraw = 0;
}
}  // namespace

void TestInit() {
    Record("TestInit");
    InitGameSpeed(FRAMEPERSEC, FRAMESKIP);
}
void TestProc() {
    Record("TestProc");
    ++Probe().ticksSinceDraw;
    ++Probe().testTicks;
    if (Probe().onTestProc) Probe().onTestProc(Probe().testTicks);
}
void TestDraw() { RecordDraw("TestDraw"); }
void TestQuit() { Record("TestQuit"); }

void InitPlay() {
    Record("InitPlay");
    InitGameSpeed(FRAMEPERSEC, FRAMESKIP);
}
void PlayMain() {
    Record("PlayMain");
    ++Probe().ticksSinceDraw;
    ++Probe().playTicks;
    if (Probe().onPlayMain) Probe().onPlayMain(Probe().playTicks);
}
void PlayDraw() { RecordDraw("PlayDraw"); }
void QuitPlay() { Record("QuitPlay"); }
