// title.cpp -- the title picture: brush lettering across the top, a bald fighter with a raised fist bottom left.
// The title scene puts the flame over the fist (flame frame at (110, 320)) and the start button at (300, 300).
#include "pictures.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace qvart {
namespace {

constexpr Colour kInk = Rgb(20, 18, 20);
constexpr Colour kSkin = Rgb(255, 236, 160);  // the pale yellow face
constexpr Colour kSkinShade = Rgb(240, 208, 120);
constexpr Colour kShine = Rgb(255, 252, 232);
constexpr Colour kBand = Rgb(214, 36, 36);
constexpr Colour kShirt = Rgb(44, 72, 140);
constexpr Colour kShirtShade = Rgb(32, 52, 108);
constexpr Colour kSweat = Rgb(120, 196, 240);
constexpr Colour kBlush = Rgb(250, 160, 130);

// A pen line: wobbly, thicker in the middle than at the ends. The profile's 3.14159 is its own, not kPi: the title
// pictures were drawn with it, and the full value moves some of their edge pixels.
void Ink(Canvas& c, const Path& p, double width, uint32_t seed, double wobble = 0.9) {
    Path w = Wobble(p, wobble, seed, 30);
    FillShape(c, Brush(w, [width](double t) { return width * (0.55 + 0.45 * std::sin(3.14159 * t)); }), kInk);
}

void InkClosed(Canvas& c, const Path& p, double width, uint32_t seed) {
    Path closed = p;
    closed.push_back(p.front());
    FillShape(c, Stroke(Wobble(closed, 0.8, seed, 30), width), kInk);
}

void Fill(Canvas& c, const Path& p, Colour col) { FillShape(c, Shape(p), col); }

void DrawTitleText(Canvas& c) {
    // Two lines, as if brushed by hand: each glyph turned and lifted a little.
    struct Line {
        const char* text;
        int size;
        int y;
        uint32_t seed;
    };
    const Line lines[2] = {{"딱 10초에", 140, 20, 5}, {"한 방 날려라!", 132, 124, 9}};
    for (const Line& l : lines) {
        TextStyle style;
        style.family = "Nanum Brush Script";
        style.pixelSize = l.size;
        style.tracking = 9;
        style.embolden = 2.2;
        style.jitterDegrees = 5;
        style.bounce = 5;
        style.seed = l.seed;
        TextMask m = RenderText(l.text, style);
        int w = m.inkRight - m.inkLeft;
        int h = m.inkBottom - m.inkTop;
        // Shrink to the lettering band if a font renders wider than expected.
        if (w > 565 || h > 108) {
            double f = std::min(565.0 / w, 108.0 / h);
            style.pixelSize = static_cast<int>(l.size * f);
            m = RenderText(l.text, style);
            w = m.inkRight - m.inkLeft;
        }
        DrawText(c, m, (640 - w) / 2, l.y, kInk);
    }
}

void Fighter(Canvas& c) {
    // Shoulders and chest, cut off by the picture's edges.
    Path shirt{{-4, 446}, {30, 432}, {80, 434}, {122, 446}, {150, 470}, {156, 484}, {-4, 484}};
    Fill(c, shirt, kShirt);
    Fill(c, {{10, 470}, {60, 452}, {100, 460}, {96, 484}, {4, 484}}, kShirtShade);
    Ink(c, {{-2, 447}, {30, 433}, {80, 435}, {122, 447}, {150, 471}, {158, 484}}, 4.2, 31);
    // Neck.
    Fill(c, {{46, 418}, {98, 418}, {96, 444}, {50, 446}}, kSkinShade);
    Ink(c, {{50, 430}, {48, 445}}, 3, 32);
    Ink(c, {{96, 428}, {95, 442}}, 3, 33);
    // The collar.
    Ink(c, SmoothPath({{34, 440}, {56, 452}, {80, 452}, {104, 442}}), 3.5, 34);

    // The bald head, a little turned to the right.
    Path head = EllipsePath({70, 364}, 61, 71, -0.08, 80);
    Fill(c, head, kSkin);
    // Shade on the jaw and the back of the skull.
    Shape jaw(EllipsePath({70, 364}, 61, 71, -0.08, 80));
    jaw.AddHole(EllipsePath({78, 354}, 60, 70, -0.08, 80));
    FillShape(c, jaw, kSkinShade);
    // Shine on the dome.
    Fill(c, EllipsePath({48, 318}, 15, 8, -0.5, 24), kShine);
    Fill(c, EllipsePath({70, 306}, 5, 3, -0.3, 12), kShine);
    // The ear on the right.
    Path ear = EllipsePath({131, 376}, 10, 15, 0.15, 24);
    Fill(c, ear, kSkin);
    InkClosed(c, ear, 3.2, 41);
    Ink(c, SmoothPath({{131, 368}, {136, 376}, {131, 384}}), 2.2, 42);
    InkClosed(c, head, 4.0, 40);

    // A red headband round the dome, its knot and loose ends flying out at the back.
    Path bandTop = SmoothPath({{11, 331}, {40, 322}, {75, 320}, {108, 325}, {128, 334}});
    Path bandBottom = SmoothPath({{134, 352}, {110, 341}, {75, 336}, {40, 338}, {10, 349}});
    Path band = bandTop;
    band.insert(band.end(), bandBottom.begin(), bandBottom.end());
    Fill(c, band, kBand);
    Ink(c, bandTop, 3.2, 43);
    Ink(c, bandBottom, 3.2, 44);
    Path tail1{{12, 336}, {-2, 322}, {-6, 334}, {8, 346}};
    Path tail2{{12, 342}, {0, 356}, {2, 366}, {14, 350}};
    Fill(c, tail1, kBand);
    Fill(c, tail2, kBand);
    InkClosed(c, tail1, 2.6, 45);
    InkClosed(c, tail2, 2.6, 46);

    // Angry brows, fierce eyes looking right, gritted teeth.
    Ink(c, {{34, 352}, {52, 356}, {70, 366}}, 7.5, 50, 0.6);
    Ink(c, {{86, 366}, {104, 354}, {122, 349}}, 7.5, 51, 0.6);
    Path eyeL = EllipsePath({56, 380}, 11, 8, -0.2, 24);
    Path eyeR = EllipsePath({103, 380}, 11, 8, 0.2, 24);
    Fill(c, eyeL, kWhite);
    Fill(c, eyeR, kWhite);
    Fill(c, EllipsePath({61, 381}, 4.5, 5.5, 0, 16), kInk);
    Fill(c, EllipsePath({108, 381}, 4.5, 5.5, 0, 16), kInk);
    InkClosed(c, eyeL, 2.6, 52);
    InkClosed(c, eyeR, 2.6, 53);
    Ink(c, SmoothPath({{84, 384}, {90, 398}, {82, 403}}), 3.0, 54);
    Fill(c, EllipsePath({36, 402}, 9, 5, 0, 16), kBlush);
    Fill(c, EllipsePath({118, 402}, 7, 4.5, 0, 16), kBlush);
    Path mouth{{58, 410}, {116, 406}, {113, 426}, {62, 428}};
    Fill(c, mouth, kWhite);
    Ink(c, {{60, 418}, {86, 416}, {114, 415}}, 2.2, 55, 0.4);
    for (int i = 0; i < 5; ++i) {
        double x = 68 + 10 * i;
        Ink(c, {{x, 409}, {x + 0.5, 427}}, 2.0, 56 + static_cast<uint32_t>(i), 0.3);
    }
    InkClosed(c, mouth, 3.2, 61);
    // A drop of effort at the temple.
    Path drop{{24, 366}, {30, 380}, {27, 388}, {20, 388}, {18, 380}};
    Fill(c, SmoothPath(drop, 6, true), kSweat);
    InkClosed(c, SmoothPath(drop, 6, true), 2.0, 62);

    // The raised fist: forearm up from the bottom edge, knuckles to the viewer, thumb across.
    Path forearm{{150, 484}, {154, 462}, {186, 462}, {190, 484}};
    Fill(c, forearm, kSkinShade);
    Ink(c, {{152, 484}, {155, 462}}, 3.6, 70);
    Ink(c, {{189, 484}, {186, 462}}, 3.6, 71);
    Path fist = SmoothPath(
        {{146, 432}, {150, 421}, {168, 418}, {188, 421}, {195, 432}, {195, 455}, {186, 468}, {156, 468}, {145, 456}}, 6,
        true);
    Fill(c, fist, kSkin);
    InkClosed(c, fist, 3.8, 72);
    for (int i = 0; i < 3; ++i) {
        double x = 159 + 12 * i;
        Ink(c, {{x, 421}, {x + 1, 440}}, 2.6, 73 + static_cast<uint32_t>(i), 0.4);
    }
    Path thumb = SmoothPath({{147, 441}, {170, 438}, {184, 444}, {180, 452}, {160, 452}, {148, 450}}, 6, true);
    Fill(c, thumb, kSkinShade);
    InkClosed(c, thumb, 3.0, 77);
}

}  // namespace

Canvas TitleBackground() {
    Canvas c(640, 480, kWhite);
    DrawTitleText(c);
    Fighter(c);
    return c;
}

void DrawFighter(Canvas& c) { Fighter(c); }

}  // namespace qvart
