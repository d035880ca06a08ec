// runner_sim.cpp -- the runner's movement rules, step for step, with the game's integer and rounding rules.
#include "runner_sim.h"

#include <cstdlib>

namespace runsim {
namespace {

constexpr int kWallH = 4;
constexpr int kFallH = 2;
constexpr uint32_t kFree = 0xFFFFFFu;

// Outside the mask both tests fail, so "not free" is wider than "solid": the map's sides block the
// runner but cannot carry it.
bool IsFree(const Mask& m, int x, int y) { return m.Pixel(x, y) == kFree; }
bool IsSolid(const Mask& m, int x, int y) { return m.Pixel(x, y) == 0u; }

}  // namespace

void Runner::Spawn(int px, int py) {
    statSpeed = statJump = 100;
    dead = false;
    x = px;
    y = py;
    speedH = speedV = 0;
    air = false;
}

void Runner::Acc(bool toLeft) {
    if (dead) return;
    // The limit is tested before adding, so speed can overshoot: at statSpeed 100 it goes from 120
    // to 150, past 140, and Move eases it back.
    int maxSpeed = static_cast<int>(statSpeed * 1.4);
    if (toLeft) {
        if (speedH > -maxSpeed * 0.7) speedH = static_cast<int>(speedH - statSpeed * 0.3);
    } else {
        if (speedH < maxSpeed) speedH = static_cast<int>(speedH + statSpeed * 0.3);
    }
}

void Runner::BreakNatural() {
    int power = static_cast<int>(statSpeed * 0.2);
    if (speedH == 0) return;
    // A remainder below one braking step drops to zero, so braking cannot reverse the runner: 30,
    // 10, 0.
    if (-power < speedH && speedH < power) {
        speedH = 0;
    } else {
        speedH += speedH > 0 ? -power : power;
    }
}

void Runner::Fall() {
    if (!air) {
        speedV = 0;
    } else {
        speedV += 5;
    }
}

void Runner::Jump() {
    if (dead || air) return;
    // At statJump 100, Fall makes this -95 before the first Move; unobstructed, the truncated
    // steps 9, 9, 8, 8 down to 1, 1 add up to 90, and the pixel below makes 91.
    speedV = -statJump;
    y -= 1;
}

void Runner::CheckAir(const Mask& m) {
    air = true;
    // No landing counts while rising faster than 3 pixels a tick; otherwise Fall could zero a
    // fresh jump.
    if (speedV < -30) return;
    int bottom = y + h - 1;
    // Feet sunk into solid count as air; standing needs this row clear of solid and a solid pixel
    // just below.
    for (int c = x; c < x + w; ++c)
        if (IsSolid(m, c, bottom)) return;
    for (int c = x; c < x + w; ++c) {
        if (IsSolid(m, c, bottom + 1)) {
            air = false;
            return;
        }
    }
}

void Runner::Move(const Mask& m) {
    int maxSpeed = static_cast<int>(statSpeed * 1.4);
    int limitSpeed = static_cast<int>(statSpeed * 2);
    if (speedH < -maxSpeed * 0.7) speedH = static_cast<int>(-maxSpeed * 0.7 + (speedH + maxSpeed * 0.7) * 0.95);
    if (speedH < -limitSpeed * 0.7) speedH = static_cast<int>(-limitSpeed * 0.7);
    if (speedH > maxSpeed) speedH = static_cast<int>(maxSpeed + (speedH - maxSpeed) * 0.95);
    if (speedH > limitSpeed) speedH = limitSpeed;

    int targetY = y + speedV / 10;
    if (speedV < 0) {
        y = targetY;
    } else {
        // Testing before every pixel keeps a fast fall from skipping a one-pixel line; the rise
        // above tests nothing, so lines are passed from below.
        while (y < targetY) {
            CheckAir(m);
            if (air) {
                ++y;
            } else {
                targetY = y;
            }
        }
        CheckAir(m);
    }

    if (std::abs(speedH) / 20 == 0) return;
    int d = speedH > 0 ? 1 : -1;
    // The bound is reread each step, so slopes change the distance: climbing from 140 costs 10 a
    // step and gives five steps, not seven.
    for (int i = 0; i < std::abs(speedH) / 20; ++i) {
        int ahead = d > 0 ? x + w : x - 1;
        int bottom = y + h - 1;
        if (air) {
            // Landing in mid-loop hands the remaining steps to the ground rules below.
            if (IsFree(m, ahead, bottom) || IsFree(m, ahead, bottom + 1)) {
                x += d;
                CheckAir(m);
                continue;
            }
            speedH = 0;
            break;
        }
        bool isWall = true;
        for (int r = y + h - kWallH; r <= y + h - 1; ++r) {
            if (IsFree(m, ahead, r)) {
                isWall = false;
                break;
            }
        }
        if (isWall) {
            speedH = 0;
            break;
        }
        if (IsFree(m, ahead, bottom)) {
            x += d;
            CheckAir(m);
            if (air) {
                bool found = false;
                // Follows a descent of up to two pixels; a deeper drop restores y and leaves the
                // runner airborne.
                for (int k = 0; k < kFallH; ++k) {
                    ++y;
                    CheckAir(m);
                    if (!air) {
                        found = true;
                        break;
                    }
                }
                if (found) {
                    speedH = static_cast<int>(speedH + d * statSpeed * 0.01);
                } else {
                    y -= kFallH;
                }
            }
        } else {
            x += d;
            bool found = false;
            // Lifts the feet out of the slope until they stand; if four pixels are not enough, the
            // step is undone.
            for (int k = 0; k < kWallH; ++k) {
                --y;
                CheckAir(m);
                if (!air) {
                    found = true;
                    break;
                }
            }
            if (found) {
                speedH = static_cast<int>(speedH - d * statSpeed * 0.1);
            } else {
                y += kWallH;
                x -= d;
                speedH = 0;
                break;
            }
        }
    }
}

void Runner::PosMax(int mapW, int mapH) {
    if (x < 0) {
        x = 0;
    } else if (x > mapW - w) {
        x = mapW - w;
    }
    // The lower bound is mapH, not mapH - h, because Tick's death test needs y to reach the map's
    // height.
    if (y < 0) {
        y = 0;
    } else if (y > mapH) {
        y = mapH;
    }
}

void Tick(Runner& r, const Mask& m, const Input& in) {
    bool inputLR = false;
    if (in.left) {
        r.Acc(true);
        inputLR = true;
    } else if (in.right) {
        r.Acc(false);
        inputLR = true;
    }
    if (in.up) r.Jump();
    // Must follow Jump and precede Fall, which would otherwise read the old grounded flag and
    // cancel the jump.
    r.CheckAir(m);
    r.Fall();
    if (!inputLR) r.BreakNatural();
    r.Move(m);
    r.PosMax(m.width, m.height);
    if (r.y >= m.height) r.dead = true;
}

bool TouchesBox(const Runner& r, int left, int top, int right, int bottom) {
    return r.x < right && left < r.x + r.w && r.y < bottom && top < r.y + r.h;
}

}  // namespace runsim
