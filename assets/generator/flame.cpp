// flame.cpp -- the title flame: four 110 x 150 frames of red dots round a yellow core; frame 2 is empty.
// The title draws it at (110, 320), so its base sits on the raised fist of the title picture (frame x 31-86).
#include "palette.h"
#include "pi.h"
#include "pictures.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace qvart {
namespace {

struct FlameShape {
    double baseX, baseY;  // centre of the base, in frame pixels
    double height;        // from base to tip
    double width;         // widest half-width
    double sway;          // sideways bend of the tip
    double phase;         // where the tongues ripple
};

// Half-width of the flame at height fraction v (0 base, 1 tip): round at the bottom, drawn out to a point.
double HalfWidth(const FlameShape& f, double v) {
    if (v < 0 || v > 1) return -1;
    double body = std::pow(1 - v, 0.85) * std::min(1.0, 0.45 + 2.6 * v);
    double tongues = 1 + 0.16 * std::sin(v * 15 + f.phase) * v;
    return f.width * body * tongues;
}

double CentreX(const FlameShape& f, double v) { return f.baseX + f.sway * v * v + 3 * std::sin(v * 6 + f.phase) * v; }

// Frame-local test: how deep inside the flame a point is (0 at the edge, 1 on the axis), negative outside.
double Inside(const FlameShape& f, double x, double y) {
    double v = (f.baseY - y) / f.height;
    double hw = HalfWidth(f, v);
    if (hw <= 0) return -1;
    return 1 - std::fabs(x - CentreX(f, v)) / hw;
}

void DrawFrame(Canvas& c, int top, const FlameShape& f, uint32_t seed) {
    Lcg rng(seed);
    Canvas frame(110, 150, kMagenta);
    // The yellow core: a smaller flame inside the big one.
    FlameShape core = f;
    core.height = f.height * 0.55;
    core.width = f.width * 0.5;
    core.sway = f.sway * 0.4;
    core.baseY = f.baseY - 4;
    Path outline;
    for (int i = 0; i <= 40; ++i) {
        double v = i / 40.0;
        outline.push_back({CentreX(core, v) + HalfWidth(core, v), core.baseY - v * core.height});
    }
    for (int i = 40; i >= 0; --i) {
        double v = i / 40.0;
        outline.push_back({CentreX(core, v) - HalfWidth(core, v), core.baseY - v * core.height});
    }
    FillShape(frame, Shape(outline), kFlameYellow, Fill::Exact);

    // Red dots: a dense skin at the rim thinning towards the core, smaller towards the tip; they overlap the
    // core's edge a little so the two read as one fire.
    for (int i = 0; i < 3200; ++i) {
        double x = rng.Range(0, 110), y = rng.Range(0, 150);
        double depth = Inside(f, x, y);
        if (depth < 0) continue;
        double v = (f.baseY - y) / f.height;
        if (Inside(core, x, y) > 0.12) continue;
        if (rng.Unit() > 0.2 + 0.8 * (1 - depth) * (1 - depth)) continue;
        double r = 1.3 + 2.6 * (1 - v) * rng.Range(0.45, 1.0);
        FillShape(frame, Shape(EllipsePath({x, y}, r, r, 0, 14)), kFlameRed, Fill::Exact);
    }
    // Yellow dots along the core's rim, so the core flickers instead of being a flat blob.
    for (int i = 0; i < 400; ++i) {
        double x = rng.Range(0, 110), y = rng.Range(0, 150);
        double d = Inside(core, x, y);
        if (d < -0.25 || d > 0.15) continue;
        double r = rng.Range(1.0, 2.3);
        FillShape(frame, Shape(EllipsePath({x, y}, r, r, 0, 10)), kFlameYellow, Fill::Exact);
    }
    // A few yellow sparks in the core's halo and red embers flying off the tip.
    for (int i = 0; i < 14; ++i) {
        double v = rng.Range(0.0, 0.5);
        double x = CentreX(core, v) + rng.Range(-1, 1) * HalfWidth(core, v) * 1.3;
        double y = core.baseY - v * core.height - rng.Range(0, 6);
        double r = rng.Range(1.2, 2.4);
        FillShape(frame, Shape(EllipsePath({x, y}, r, r, 0, 10)), kFlameYellow, Fill::Exact);
    }
    for (int i = 0; i < 7; ++i) {
        double v = rng.Range(0.85, 1.12);
        double x = CentreX(f, std::min(v, 1.0)) + rng.Range(-14, 14);
        double y = f.baseY - v * f.height - rng.Range(0, 8);
        double r = rng.Range(0.9, 1.8);
        if (y < 1) continue;
        FillShape(frame, Shape(EllipsePath({x, y}, r, r, 0, 10)), kFlameRed, Fill::Exact);
    }
    c.Blit(frame, 0, 0, 110, 150, 0, top);
}

}  // namespace

Canvas TitleFlame() {
    Canvas c(110, 600, kMagenta);
    // Three shapes of one flame flickering; the third frame of the loop stays empty.
    const FlameShape shapes[3] = {
        {58, 140, 126, 36, -6, 0.0},
        {59, 141, 134, 34, 7, 1.9},
        {57, 139, 118, 38, -2, 3.7},
    };
    DrawFrame(c, 0, shapes[0], 11);
    DrawFrame(c, 150, shapes[1], 23);
    DrawFrame(c, 450, shapes[2], 37);
    return c;
}

}  // namespace qvart
