// stage1_route.h -- a scripted run that clears stage 1: stand on the top floor, then hold Right and jump four
// times, off the top floor over the stairwell and the van, over the dog, the walker and the cyclists. Found by
// running the game's own physics on the real stage; tests/assets/playability_test.cpp plays it tick by tick and
// checks that every jump may land a few ticks early or late. The headless helpers play it through the whole
// program.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "headless.h"

namespace stage1 {

// The route in its own ticks, 1 being its first: Right held from tick 1 to kRightUntil, Up held for kJumpHold
// ticks (160 ms, a player's short press) from each jump on.
constexpr int kJumps[] = {35, 208, 266, 301};
constexpr int kJumpHold = 16;
// The route reaches the goal this many ticks after it starts...
constexpr int kRouteTicks = 399;
constexpr int kRightUntil = kRouteTicks + 20;
// ...so a run that first stands this many ticks touches it at tick 630 (00:10.500), mid-way through the clear
// window of ticks 600 to 659.
constexpr int kClearWait = 231;

// Moves each jump by some ticks: entry i moves jump i (later when positive).
using JumpShifts = int[std::size(kJumps)];
constexpr JumpShifts kAsFound = {};

inline bool HoldsRight(int t) { return t >= 1 && t <= kRightUntil; }
inline bool HoldsUp(int t, const JumpShifts& shift = kAsFound) {
    for (size_t i = 0; i < std::size(kJumps); ++i) {
        const int j = kJumps[i] + shift[i];
        if (t >= j && t < j + kJumpHold) return true;
    }
    return false;
}

// The title's first tick falls at 1 ms and then every 16 ms. A click at 296 ms is latched by the tick at 305,
// which starts the play scene; play tick n is then sampled at 305 + 16 n + 1.
constexpr uint32_t kClickAt = 296;
constexpr uint32_t kPlayStart = 305;

inline uint32_t TickTime(int n) { return kPlayStart + 16u * static_cast<uint32_t>(n); }

// Holds `vk` from play tick `from` to tick `to`, both sampled: the edges fall between ticks.
inline void HoldKey(HeadlessScript& s, int from, int to, int vk) {
    s.KeyDown(TickTime(from) - 8, vk);
    s.KeyUp(TickTime(to) + 8, vk);
}

// Plays the route from play tick `start` on: its tick t is play tick start + t.
inline void RunRoute(HeadlessScript& s, int start) {
    HoldKey(s, start + 1, start + kRightUntil, VK_RIGHT);
    for (int j : kJumps) HoldKey(s, start + j, start + j + kJumpHold - 1, VK_UP);
}

}  // namespace stage1
