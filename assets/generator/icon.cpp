// icon.cpp -- the desktop icon: the title fighter's head, cut from the title's own drawing with its true
// transparency, scaled to each size the icon theme asks for.
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace qvart {

namespace {

// The square of the title around the fighter's head and headband.
constexpr int kCropX = 0;
constexpr int kCropY = 274;
constexpr int kCropSide = 168;

struct Premultiplied {
    double r = 0, g = 0, b = 0, a = 0;
};

// Drawn once over white and once over black, every pixel tells its own opacity: the difference between the
// two grounds is what shows through. Colours stay premultiplied by it, so scaling mixes them rightly.
std::vector<Premultiplied> CutOut() {
    Canvas white(640, 480, kWhite);
    Canvas black(640, 480, kBlack);
    DrawFighter(white);
    DrawFighter(black);
    std::vector<Premultiplied> px(static_cast<size_t>(kCropSide) * kCropSide);
    for (int y = 0; y < kCropSide; ++y) {
        for (int x = 0; x < kCropSide; ++x) {
            const Colour w = white.Get(kCropX + x, kCropY + y);
            const Colour k = black.Get(kCropX + x, kCropY + y);
            const double through =
                (RedOf(w) - RedOf(k) + GreenOf(w) - GreenOf(k) + BlueOf(w) - BlueOf(k)) / (3 * 255.0);
            Premultiplied& p = px[static_cast<size_t>(y) * kCropSide + x];
            p.a = std::clamp(1.0 - through, 0.0, 1.0);
            p.r = RedOf(k) / 255.0;
            p.g = GreenOf(k) / 255.0;
            p.b = BlueOf(k) / 255.0;
        }
    }
    return px;
}

// The source's value at a fractional position, bilinear, for sizes above the cut-out's.
Premultiplied Sample(const std::vector<Premultiplied>& src, double fx, double fy) {
    const double cx = std::clamp(fx, 0.0, kCropSide - 1.0), cy = std::clamp(fy, 0.0, kCropSide - 1.0);
    const int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy);
    const int x1 = std::min(x0 + 1, kCropSide - 1), y1 = std::min(y0 + 1, kCropSide - 1);
    const double tx = cx - x0, ty = cy - y0;
    auto at = [&](int x, int y) { return src[static_cast<size_t>(y) * kCropSide + x]; };
    Premultiplied out;
    const Premultiplied c[4] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
    const double w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    for (int i = 0; i < 4; ++i) {
        out.r += c[i].r * w[i];
        out.g += c[i].g * w[i];
        out.b += c[i].b * w[i];
        out.a += c[i].a * w[i];
    }
    return out;
}

uint32_t Pack(const Premultiplied& p) {
    if (p.a <= 0.0) return 0;
    auto channel = [&](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v / p.a, 0.0, 1.0) * 255)); };
    const uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(p.a, 0.0, 1.0) * 255));
    return (a << 24) | (channel(p.r) << 16) | (channel(p.g) << 8) | channel(p.b);
}

}  // namespace

std::vector<uint32_t> AppIcon(int size) {
    static const std::vector<Premultiplied> src = CutOut();
    std::vector<uint32_t> out(static_cast<size_t>(size) * size);
    const double scale = static_cast<double>(kCropSide) / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Premultiplied sum;
            if (scale <= 1.0) {
                sum = Sample(src, (x + 0.5) * scale - 0.5, (y + 0.5) * scale - 0.5);
            } else {
                // Smaller than the cut-out: the mean of the source pixels the target pixel covers.
                const int sx0 = static_cast<int>(x * scale), sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) * scale));
                const int sy0 = static_cast<int>(y * scale), sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) * scale));
                int n = 0;
                for (int sy = sy0; sy < sy1 && sy < kCropSide; ++sy) {
                    for (int sx = sx0; sx < sx1 && sx < kCropSide; ++sx) {
                        const Premultiplied& p = src[static_cast<size_t>(sy) * kCropSide + sx];
                        sum.r += p.r;
                        sum.g += p.g;
                        sum.b += p.b;
                        sum.a += p.a;
                        ++n;
                    }
                }
                sum.r /= n;
                sum.g /= n;
                sum.b /= n;
                sum.a /= n;
            }
            out[static_cast<size_t>(y) * size + x] = Pack(sum);
        }
    }
    return out;
}

}  // namespace qvart
