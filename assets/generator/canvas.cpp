// canvas.cpp -- pixels, and a scanline rasteriser for non-zero filled contours with optional area antialiasing.
#include "canvas.h"

#include "pi.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace qvart {
namespace {

// Builds outlines as point lists, gathers them into Shapes and paints those onto a Canvas. The
// sign of the area computed here lets Shape::Add and AddHole give solids and holes opposite
// directions, which the winding count in Rasterise depends on. Rasterise turns a shape into rows
// of coverage, and the two fill functions turn each row into pixels through Set or Blend. Stroke
// goes through Brush, which assembles a line from discs and quads, while Wobble resamples a path
// before WobbleDense displaces it.
double SignedArea(const Path& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec& u = p[i];
        const Vec& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// A contour side stored top to bottom; dir keeps the way it originally ran, 1 for increasing y and
// -1 for decreasing.
struct Edge {
    double x0, y0, x1, y1;  // y0 < y1
    int dir;
};

// Calls emit(y, coverage row, x offset) for every row the shape touches, coverage 0..1.
template <typename Emit>
void Rasterise(const Shape& s, int width, int height, Fill mode, Emit emit) {
    std::vector<Edge> edges;
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const Path& p : s.Contours()) {
        for (size_t i = 0; i < p.size(); ++i) {
            Vec a = p[i];
            Vec b = p[(i + 1) % p.size()];
            minX = std::min(minX, a.x);
            maxX = std::max(maxX, a.x);
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, a.y);
            // A horizontal side has no single crossing with a sample line and would make the slope
            // division below divide by zero. It has already counted towards the bounds.
            if (a.y == b.y) continue;
            if (a.y < b.y) {
                edges.push_back({a.x, a.y, b.x, b.y, 1});
            } else {
                edges.push_back({b.x, b.y, a.x, a.y, -1});
            }
        }
    }
    // Must come before the bounds are converted: without points they still hold 1e30, which does
    // not fit an int.
    if (edges.empty()) return;
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(width - 1, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(height - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) return;
    // Sorted by top, edges can join the active list through one forward-moving index. Nothing may
    // change the vector after this, since active stores pointers into it.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    const int subs = mode == Fill::Smooth ? 5 : 1;
    std::vector<double> cov(static_cast<size_t>(x1 - x0 + 1));
    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> xs;
    size_t next = 0;
    for (int y = y0; y <= y1; ++y) {
        while (next < edges.size() && edges[next].y0 < y + 1) active.push_back(&edges[next++]);
        // Every sample line of this row lies below y, so an edge ending at or above y can't be
        // crossed again.
        active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return e->y1 <= y; }),
                     active.end());
        if (active.empty()) continue;
        std::fill(cov.begin(), cov.end(), 0.0);
        bool any = false;
        for (int k = 0; k < subs; ++k) {
            // Smooth samples at y + 0.1, 0.3, 0.5, 0.7 and 0.9; Exact looks only at the row of
            // pixel centres.
            double sy = mode == Fill::Smooth ? y + (k + 0.5) / subs : y + 0.5;
            xs.clear();
            for (const Edge* e : active) {
                // The top end is included and the bottom end is not, so a sample line through a
                // vertex where the outline continues downwards meets one edge, not two.
                if (sy < e->y0 || sy >= e->y1) continue;
                double x = e->x0 + (sy - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0);
                xs.push_back({x, e->dir});
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            int winding = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                winding += xs[i].second;
                // Zero means outside. Two overlapping solids running the same way count 1, 2, 1, 0
                // in magnitude, so the overlap stays filled, while a hole inside a single solid
                // brings the count back to 0.
                if (winding == 0) continue;
                double a = xs[i].first, b = xs[i + 1].first;
                if (mode == Fill::Exact) {
                    // Pixels whose centre lies in [a, b).
                    int pa = std::max(x0, static_cast<int>(std::ceil(a - 0.5)));
                    // For a = 2.5 and b = 5.5 this gives pixels 2 to 4. The centre at 5.5 is left
                    // to a span starting there, so abutting spans never claim the same pixel.
                    int pb = std::min(x1, static_cast<int>(std::ceil(b - 0.5)) - 1);
                    for (int px = pa; px <= pb; ++px) cov[px - x0] = 1.0;
                    any = any || pa <= pb;
                } else {
                    // Clipping to the columns held in cov keeps the indices below in range; x1 + 1
                    // is the right edge of the last column.
                    a = std::max(a, static_cast<double>(x0));
                    b = std::min(b, static_cast<double>(x1 + 1));
                    if (a >= b) continue;
                    int pa = static_cast<int>(std::floor(a));
                    int pb = static_cast<int>(std::floor(b));
                    for (int px = pa; px <= pb && px <= x1; ++px) {
                        double left = std::max(a, static_cast<double>(px));
                        double right = std::min(b, static_cast<double>(px + 1));
                        // Each sample line adds its share of the pixel's width. A span from 2.25
                        // to 4.5 adds 0.15 to pixel 2, 0.2 to pixel 3 and 0.1 to pixel 4.
                        if (right > left) cov[px - x0] += (right - left) / subs;
                    }
                    any = true;
                }
            }
        }
        if (any) emit(y, cov, x0);
    }
}

// Needs at least two points, because the last one takes its direction from the one before; Wobble
// ensures that.
Path WobbleDense(const Path& pts, double amplitude, uint32_t seed, double wavelength) {
    Lcg rng(seed);
    std::vector<double> knots;
    double total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    // noise reads the knot at or before the distance and the one after it. A length of 60 with
    // wavelength 24 makes 5 knots, and the far end reads knots 2 and 3, so rounding in d has room
    // to spare.
    int count = static_cast<int>(total / wavelength) + 3;
    for (int i = 0; i < count; ++i) knots.push_back(rng.Range(-1, 1));
    auto noise = [&](double d) {
        double f = d / wavelength;
        int i = static_cast<int>(f);
        double t = f - i;
        // Eases t so that the slope is zero at every knot and the offsets join without a kink.
        t = t * t * (3 - 2 * t);
        return knots[static_cast<size_t>(i)] * (1 - t) + knots[static_cast<size_t>(i) + 1] * t;
    };
    Path out;
    double d = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) d += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        Vec dir = i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        double len = std::hypot(dir.x, dir.y);
        // A repeated point has no direction, so it gets a zero normal and stays where it is.
        Vec n = len > 0 ? Vec{-dir.y / len, dir.x / len} : Vec{0, 0};
        out.push_back(pts[i] + n * (noise(d) * amplitude));
    }
    return out;
}

}  // namespace

Colour Mix(Colour a, Colour b, double t) {
    // Keeps each channel within 0 to 255; Rgb masks to eight bits, so an overshoot would wrap
    // round.
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [&](int ca, int cb) { return static_cast<int>(std::lround(ca + (cb - ca) * t)); };
    return Rgb(ch(RedOf(a), RedOf(b)), ch(GreenOf(a), GreenOf(b)), ch(BlueOf(a), BlueOf(b)));
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height, fill) {}

// Full coverage stores c unmixed, and positions off the canvas or coverage of zero or less change
// nothing.
void Canvas::Blend(int x, int y, Colour c, double a) {
    if (!Inside(x, y) || a <= 0) return;
    Colour& d = px_[static_cast<size_t>(y) * width_ + x];
    d = a >= 1 ? c : Mix(d, c, a);
}

// The bounds are clipped once up front, which is why the inner store needs no check; reversed
// corners draw nothing.
void Canvas::FillRect(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) px_[static_cast<size_t>(y) * width_ + x] = c;
}

void Canvas::Blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool mirror) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With sx = 10 and w = 4, mirroring reads columns 13, 12, 11, 10.
            int fx = mirror ? sx + w - 1 - x : sx + x;
            // Get does no bounds check, so the source is tested here, while Set drops targets off
            // the canvas. Every colour is copied, with none treated as transparent.
            if (src.Inside(fx, sy + y)) Set(dx + x, dy + y, src.Get(fx, sy + y));
        }
}

Vec Lerp(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Contours of fewer than three points enclose nothing and are dropped. The rest end up with a
// non-negative area, whichever way the caller listed them.
Shape& Shape::Add(const Path& contour) {
    if (contour.size() < 3) return *this;
    contours_.push_back(contour);
    if (SignedArea(contour) < 0) std::reverse(contours_.back().begin(), contours_.back().end());
    return *this;
}

// Contours are taken over as they run, so holes in the other shape remain holes.
Shape& Shape::Add(const Shape& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Shape& Shape::AddHole(const Path& contour) {
    if (contour.size() < 3) return *this;
    contours_.push_back(contour);
    if (SignedArea(contour) > 0) std::reverse(contours_.back().begin(), contours_.back().end());
    return *this;
}

// Opacity acts only in Smooth mode. Coverage is capped at 1 first, as summed fractions can round
// slightly above it.
void FillShape(Canvas& c, const Shape& s, Colour colour, Fill mode, double opacity) {
    Rasterise(s, c.Width(), c.Height(), mode, [&](int y, const std::vector<double>& cov, int x0) {
        for (size_t i = 0; i < cov.size(); ++i) {
            if (cov[i] <= 0) continue;
            if (mode == Fill::Exact) {
                c.Set(x0 + static_cast<int>(i), y, colour);
            } else {
                c.Blend(x0 + static_cast<int>(i), y, colour, std::min(1.0, cov[i]) * opacity);
            }
        }
    });
}

// The callback runs only for covered pixels and receives canvas coordinates, not positions
// relative to the shape.
void FillShapeWith(Canvas& c, const Shape& s, const std::function<Colour(int, int)>& colour, Fill mode) {
    Rasterise(s, c.Width(), c.Height(), mode, [&](int y, const std::vector<double>& cov, int x0) {
        for (size_t i = 0; i < cov.size(); ++i) {
            if (cov[i] <= 0) continue;
            int x = x0 + static_cast<int>(i);
            if (mode == Fill::Exact) {
                c.Set(x, y, colour(x, y));
            } else {
                c.Blend(x, y, colour(x, y), std::min(1.0, cov[i]));
            }
        }
    });
}

Path RectPath(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Path EllipsePath(Vec centre, double rx, double ry, double rotation, int segments) {
    // Picks 2.5 sides per pixel of the larger radius, at least 12: radius 10 gives 25.
    if (segments <= 0) segments = std::max(12, static_cast<int>(std::max(rx, ry) * 2.5));
    Path p;
    double cr = std::cos(rotation), sr = std::sin(rotation);
    for (int i = 0; i < segments; ++i) {
        double a = 2 * kPi * i / segments;
        double x = rx * std::cos(a), y = ry * std::sin(a);
        p.push_back({centre.x + x * cr - y * sr, centre.y + x * sr + y * cr});
    }
    return p;
}

Path ArcPath(Vec centre, double rx, double ry, double a0, double a1, int segments) {
    // Aims at about one segment per pixel of arc: half a turn at radius 10 gives 31. The loop
    // includes both ends, so there is one point more than segments.
    if (segments <= 0) segments = std::max(6, static_cast<int>(std::fabs(a1 - a0) * std::max(rx, ry)));
    Path p;
    for (int i = 0; i <= segments; ++i) {
        double a = a0 + (a1 - a0) * i / segments;
        p.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return p;
}

// Starts exactly at a and ends at d, with b and c pulling the curve. segments must be positive,
// since t divides by it.
Path BezierPath(Vec a, Vec b, Vec c, Vec d, int segments) {
    Path p;
    for (int i = 0; i <= segments; ++i) {
        double t = static_cast<double>(i) / segments, u = 1 - t;
        p.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
    }
    return p;
}

Path SmoothPath(const Path& pts, int perSegment, bool closed) {
    if (pts.size() < 3) return pts;
    Path out;
    size_t n = pts.size();
    size_t segs = closed ? n : n - 1;
    // Supplies neighbours beyond the ends: a closed path wraps, so -1 of 5 points becomes 4, and
    // an open one repeats its end point.
    auto at = [&](long i) {
        if (closed)
            return pts[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        return pts[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    for (size_t s = 0; s < segs; ++s) {
        Vec p0 = at(static_cast<long>(s) - 1), p1 = at(static_cast<long>(s)), p2 = at(static_cast<long>(s) + 1),
            p3 = at(static_cast<long>(s) + 2);
        // Stops short of t = 1 because the next segment begins with that point. Five open points
        // at 8 per segment give 4 * 8 + 1 = 33, the last one added after the loop.
        for (int k = 0; k < perSegment; ++k) {
            double t = static_cast<double>(k) / perSegment, t2 = t * t, t3 = t2 * t;
            Vec v = (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                    0.5;
            out.push_back(v);
        }
    }
    if (!closed) out.push_back(pts.back());
    return out;
}

Shape Stroke(const Path& pts, double width, bool closed) {
    Path p = pts;
    // Repeating the first point makes Brush draw the closing segment as well.
    if (closed && !pts.empty()) p.push_back(pts.front());
    return Brush(p, [width](double) { return width; });
}

Shape Brush(const Path& pts, const std::function<double(double)>& width) {
    Shape s;
    if (pts.empty()) return s;
    std::vector<double> along(pts.size(), 0.0);
    for (size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    // A single point, or points all in one place, has no length; dividing by 1 then asks for the
    // width at 0.
    double total = along.back() > 0 ? along.back() : 1;
    // The floor of 0.05 keeps discs and quads from collapsing or turning inside out when width
    // returns zero or less.
    auto radius = [&](size_t i) { return std::max(0.05, width(along[i] / total) / 2); };
    for (size_t i = 0; i < pts.size(); ++i) {
        double r = radius(i);
        s.Add(EllipsePath(pts[i], r, r, 0, std::max(8, static_cast<int>(r * 6))));
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec a = pts[i], b = pts[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Coinciding points have no normal, and their discs already cover the spot.
        if (len < 1e-9) continue;
        Vec n{-dy / len, dx / len};
        double ra = radius(i), rb = radius(i + 1);
        // A quad tapering from one radius to the next; Add evens out its direction, so it unites
        // with the discs.
        s.Add(Path{a + n * ra, b + n * rb, b - n * rb, a - n * ra});
    }
    return s;
}

Path Wobble(const Path& pts, double amplitude, uint32_t seed, double wavelength) {
    if (pts.size() < 2 || amplitude <= 0) return pts;
    // Resample so that short paths bend too, then shift each point along the normal by value noise:
    // random offsets every `wavelength` pixels, eased in between.
    Path dense;
    // Keeps samples roughly 1 to 3 pixels apart: wavelength 24 gives 3, wavelength 8 gives 2.
    double step = std::max(1.0, std::min(3.0, wavelength / 4));
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        double len = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
        int n = std::max(1, static_cast<int>(len / step));
        for (int k = 0; k < n; ++k) dense.push_back(Lerp(pts[i], pts[i + 1], static_cast<double>(k) / n));
    }
    dense.push_back(pts.back());
    return WobbleDense(dense, amplitude, seed, wavelength);
}

// Integer line stepping that draws both end points, or one pixel if they coincide. From (0,0) to
// (3,1) it sets (0,0), (1,0), (2,1), (3,1).
void PixelLine(Canvas& c, int x0, int y0, int x1, int y1, Colour colour) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        c.Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        // Taken once so that both tests judge the same error; when both pass, the step is
        // diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace qvart
