// runner_sim.h -- the runner's movement rules restated over a plain mask, to prove the stage playable.
// Only what decides where the runner can go: speeds, jump, landing test, pixel steps, walls and slopes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace runsim {

// Solid (black) or free (white) pixels; outside the mask is neither, as GetPixel's CLR_INVALID.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> solid;  // width * height, 1 = solid

    // 0 solid, 0xFFFFFF free, 0xFFFFFFFF outside.
    uint32_t Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFFu;
        return solid[static_cast<size_t>(y) * width + x] ? 0u : 0xFFFFFFu;
    }
};

struct Input {
    bool left = false;
    bool right = false;
    bool up = false;
};

struct Runner {
    int x = 0, y = 0;
    int w = 32, h = 32;
    int speedH = 0;  // twentieths of a pixel per tick
    int speedV = 0;  // tenths of a pixel per tick
    bool air = false;
    bool dead = false;
    int statSpeed = 100;
    int statJump = 100;

    void Spawn(int px, int py);
    void Acc(bool toLeft);
    void BreakNatural();
    void Fall();
    void Jump();
    void CheckAir(const Mask& m);
    void Move(const Mask& m);
    void PosMax(int mapW, int mapH);
};

// One play tick in the scene's order (input, jump, landing test, gravity, braking, movement, clamping, death).
void Tick(Runner& r, const Mask& m, const Input& in);

// The goal's box touches the runner's box (edges exclusive).
bool TouchesBox(const Runner& r, int left, int top, int right, int bottom);

}  // namespace runsim
