// canvas.h -- an RGB picture and the shape rasteriser the generator draws with (antialiased or exact-colour).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qvart {

// 0x00RRGGBB.
using Colour = uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
    return (static_cast<Colour>(r & 0xff) << 16) | (static_cast<Colour>(g & 0xff) << 8) | static_cast<Colour>(b & 0xff);
}
constexpr int RedOf(Colour c) { return static_cast<int>((c >> 16) & 0xff); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int BlueOf(Colour c) { return static_cast<int>(c & 0xff); }
// Linear mix: t = 0 gives a, 1 gives b.
Colour Mix(Colour a, Colour b, double t);

constexpr Colour kMagenta = Rgb(255, 0, 255);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

class Canvas {
public:
    Canvas(int width, int height, Colour fill);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Colour Get(int x, int y) const { return px_[static_cast<size_t>(y) * width_ + x]; }
    void Set(int x, int y, Colour c) {
        if (Inside(x, y)) px_[static_cast<size_t>(y) * width_ + x] = c;
    }
    // Covers the pixel with colour c at coverage a (0..1).
    void Blend(int x, int y, Colour c, double a);
    void FillRect(int x0, int y0, int x1, int y1, Colour c);  // x0..x1-1, y0..y1-1
    // Copies the w x h block at (sx, sy) of src to (dx, dy); mirror flips it left to right.
    void Blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool mirror = false);
    const std::vector<Colour>& Pixels() const { return px_; }

private:
    int width_;
    int height_;
    std::vector<Colour> px_;
};

struct Vec {
    double x;
    double y;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
Vec Lerp(Vec a, Vec b, double t);

using Path = std::vector<Vec>;

// A set of closed contours filled with the non-zero rule. Add() turns every contour the same way round, so
// overlapping pieces unite (a stroke is its segments and round joins); AddHole() turns it the other way.
class Shape {
public:
    Shape() = default;
    explicit Shape(const Path& contour) { Add(contour); }
    Shape& Add(const Path& contour);
    Shape& Add(const Shape& other);
    Shape& AddHole(const Path& contour);
    const std::vector<Path>& Contours() const { return contours_; }

private:
    std::vector<Path> contours_;
};

// Antialiased fills blend by area coverage; exact fills set whole pixels whose centre is inside, so a sprite
// keeps to its palette.
enum class Fill { Smooth, Exact };

void FillShape(Canvas& c, const Shape& s, Colour colour, Fill mode = Fill::Smooth, double opacity = 1.0);
// Fill with a colour chosen per pixel (gradients, textures).
void FillShapeWith(Canvas& c, const Shape& s, const std::function<Colour(int x, int y)>& colour,
                   Fill mode = Fill::Smooth);

Path RectPath(double x0, double y0, double x1, double y1);
Path EllipsePath(Vec centre, double rx, double ry, double rotation = 0, int segments = 0);
Path ArcPath(Vec centre, double rx, double ry, double a0, double a1, int segments = 0);  // radians, y down
Path BezierPath(Vec a, Vec b, Vec c, Vec d, int segments = 24);
// Catmull-Rom curve through the points.
Path SmoothPath(const Path& pts, int perSegment = 8, bool closed = false);
// A line of constant width with round ends and joins.
Shape Stroke(const Path& pts, double width, bool closed = false);
// A brush line whose width follows width(t), t from 0 at the start to 1 at the end.
Shape Brush(const Path& pts, const std::function<double(double)>& width);
// Shakes a path a little, as a hand would: smooth, deterministic noise along its length.
Path Wobble(const Path& pts, double amplitude, uint32_t seed, double wavelength = 24);

// Exact one-pixel-wide lines and single pixels for sprites.
void PixelLine(Canvas& c, int x0, int y0, int x1, int y1, Colour colour);

}  // namespace qvart
