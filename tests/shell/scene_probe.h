// scene_probe.h -- scene callbacks that record what the game loop does with them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game_run.h"

struct SceneProbe {
    std::vector<std::string> calls;  // "TestInit", "TestProc", "PlayDraw", ...
    std::vector<int> ticksPerPass;   // Main calls between two Draw calls
    int ticksSinceDraw = 0;
    std::function<void(int tick)> onTestProc;  // tick counts the title's Main calls from 1
    std::function<void(int tick)> onPlayMain;
    int testTicks = 0;
    int playTicks = 0;

    int Count(const std::string& name) const;
};

SceneProbe& Probe();
void ResetProbe();

// The shell tests run the real WinMain over these callbacks.
using qvtest::RunGame;
