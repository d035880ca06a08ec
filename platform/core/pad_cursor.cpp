// pad_cursor.cpp -- the pad's pointer, moved by the program's clock so scripted runs stay the same every time.
#include "pad_cursor.h"

#include <algorithm>
#include <cmath>

namespace pad {

namespace {

Push OneStick(int ax, int ay) {
    const double x = ax / 32767.0, y = ay / 32767.0;
    const double m = std::sqrt(x * x + y * y);
    if (m <= kPointerDeadzone) return {};
    const double s = std::min(1.0, (m - kPointerDeadzone) / (1.0 - kPointerDeadzone));
    return {x / m * s * s, y / m * s * s};
}

}  // namespace

Push StickPush(const State& pad) {
    Push p = OneStick(pad.axis[kPadLeftX], pad.axis[kPadLeftY]);
    AddPush(&p, OneStick(pad.axis[kPadRightX], pad.axis[kPadRightY]));
    return p;
}

void AddPush(Push* total, const Push& more) {
    total->x += more.x;
    total->y += more.y;
}

bool Resting(Pointer* p, bool anyPad) {
    if (anyPad || p->driving) return false;
    p->seen = false;
    return true;
}

void Step(Pointer* p, const Area& area, int realX, int realY, uint32_t now, Push push) {
    // A pointer that moves while the window stays put is the player's hand on the mouse.
    if (p->seen && area == p->area && (realX != p->realX || realY != p->realY)) p->driving = false;
    const uint32_t dt = p->seen ? now - p->ticks : 0;
    p->seen = true;
    p->ticks = now;
    p->realX = realX;
    p->realY = realY;
    p->area = area;
    if (area.width <= 0 || area.height <= 0) return;
    push.x = std::clamp(push.x, -1.0, 1.0);
    push.y = std::clamp(push.y, -1.0, 1.0);
    if (push.x == 0 && push.y == 0) return;
    if (!p->driving) {
        // From where the player last saw the pointer, when it is over the window.
        const int cx = realX - area.originX, cy = realY - area.originY;
        const bool inside = cx >= 0 && cy >= 0 && cx < area.width && cy < area.height;
        p->fx = inside ? (cx + 0.5) / area.width : 0.5;
        p->fy = inside ? (cy + 0.5) / area.height : 0.5;
        p->driving = true;
    }
    const double seconds = dt / 1000.0;
    p->fx = std::clamp(p->fx + push.x * seconds, 0.0, 1.0);
    p->fy = std::clamp(p->fy + push.y * seconds * area.width / area.height, 0.0, 1.0);
}

bool Where(const Pointer& p, const Area& area, int* x, int* y) {
    if (!p.driving || area.width <= 0 || area.height <= 0) return false;
    *x = area.originX + std::min(area.width - 1, static_cast<int>(p.fx * area.width));
    *y = area.originY + std::min(area.height - 1, static_cast<int>(p.fy * area.height));
    return true;
}

}  // namespace pad
