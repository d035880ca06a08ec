// stage1_route.h -- a scripted run that clears stage 1, for the headless backend: start from the title, wait,
// run the route, touch the goal inside the clear window. Found by running the real physics on the real stage.
#pragma once

#include <windows.h>

#include <cstdint>

#include "headless.h"

namespace stage1 {

// The title's first tick falls at 1 ms and then every 16 ms. A click at 296 ms is latched by the tick at 305,
// which starts the play scene; play tick n is then sampled at 305 + 16 n + 1.
constexpr uint32_t kClickAt = 296;
constexpr uint32_t kPlayStart = 305;
// The route reaches the goal this many ticks after it starts.
constexpr int kRouteTicks = 404;

inline uint32_t TickTime(int n) { return kPlayStart + 16u * static_cast<uint32_t>(n); }

// Holds `vk` from play tick `from` to tick `to`, both sampled: the edges fall between ticks.
inline void HoldKey(HeadlessScript& s, int from, int to, int vk) {
    s.KeyDown(TickTime(from) - 8, vk);
    s.KeyUp(TickTime(to) + 8, vk);
}

// Run right from the top floor, jump off its edge over the stairwell and the car, then over the two obstacle
// groups on the river path, and run on into the goal. Started at play tick `start`.
inline void RunRoute(HeadlessScript& s, int start) {
    HoldKey(s, start + 1, start + 420, VK_RIGHT);
    const int jumps[] = {38, 227, 286};
    for (int j : jumps) HoldKey(s, start + j, start + j + 2, VK_UP);
}

}  // namespace stage1
