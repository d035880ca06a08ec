// pad_pointer.cpp -- the pad's pointer, moved by the backend's clock so scripted runs stay the same every time.
#include "pad_pointer.h"

#include "user32_state.h"

#include <algorithm>
#include <cmath>

namespace user32 {

namespace {

struct Vec {
    double x = 0;
    double y = 0;
};

// A stick's push on the pointer: nothing inside the deadzone, then the square of the tilt beyond it, so that
// small moves stay fine near the centre.
Vec StickPush(int ax, int ay) {
    const double x = ax / 32767.0, y = ay / 32767.0;
    const double m = std::sqrt(x * x + y * y);
    if (m <= kPointerDeadzone) return {};
    const double s = std::min(1.0, (m - kPointerDeadzone) / (1.0 - kPointerDeadzone));
    return {x / m * s * s, y / m * s * s};
}

}  // namespace

void StepPadPointer(PadPointer* p, const std::map<int, PadState>& pads) {
    // Without a pad there is nothing to move: the loop's passes pay nothing for it.
    if (pads.empty() && !p->driving) {
        p->seen = false;
        return;
    }
    int rx = 0, ry = 0;
    backend::GetCursorScreen(&rx, &ry);
    const ClientArea c = CurrentClientArea();
    const uint32_t now = backend::Ticks();
    const bool areaSame = c.originX == p->areaX && c.originY == p->areaY && c.width == p->areaW && c.height == p->areaH;
    // A pointer that moves while the window stays put is the player's hand on the mouse.
    if (p->seen && areaSame && (rx != p->realX || ry != p->realY)) p->driving = false;
    const uint32_t dt = p->seen ? now - p->ticks : 0;
    p->seen = true;
    p->ticks = now;
    p->realX = rx;
    p->realY = ry;
    p->areaX = c.originX;
    p->areaY = c.originY;
    p->areaW = c.width;
    p->areaH = c.height;
    if (c.width <= 0 || c.height <= 0) return;

    Vec push;
    for (const auto& kv : pads) {
        const Vec l = StickPush(kv.second.axis[kPadLeftX], kv.second.axis[kPadLeftY]);
        const Vec r = StickPush(kv.second.axis[kPadRightX], kv.second.axis[kPadRightY]);
        push.x += l.x + r.x;
        push.y += l.y + r.y;
    }
    push.x = std::clamp(push.x, -1.0, 1.0);
    push.y = std::clamp(push.y, -1.0, 1.0);
    if (push.x == 0 && push.y == 0) return;
    if (!p->driving) {
        // From where the player last saw the pointer, when it is over the window.
        const int cx = rx - c.originX, cy = ry - c.originY;
        const bool inside = cx >= 0 && cy >= 0 && cx < c.width && cy < c.height;
        p->fx = inside ? (cx + 0.5) / c.width : 0.5;
        p->fy = inside ? (cy + 0.5) / c.height : 0.5;
        p->driving = true;
    }
    const double seconds = dt / 1000.0;
    p->fx = std::clamp(p->fx + push.x * seconds, 0.0, 1.0);
    p->fy = std::clamp(p->fy + push.y * seconds * c.width / c.height, 0.0, 1.0);
}

void CursorScreen(int* x, int* y) {
    const PadPointer& p = St().pointer;
    const ClientArea c = CurrentClientArea();
    if (!p.driving || c.width <= 0 || c.height <= 0) {  // minimised, the pad's pointer has nowhere to be
        backend::GetCursorScreen(x, y);
        return;
    }
    *x = c.originX + std::min(c.width - 1, static_cast<int>(p.fx * c.width));
    *y = c.originY + std::min(c.height - 1, static_cast<int>(p.fy * c.height));
}

}  // namespace user32
