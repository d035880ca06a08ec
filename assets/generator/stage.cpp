// stage.cpp -- stage 1: the picture (building, street, embankment, river path, tunnel) and its collision picture.
// Both follow ground.cpp: the collision picture is its lines, and the picture strokes the same lines as the
// edges of every floor, stair, slope, wall and obstacle, last, so nothing covers them.
#include "ground.h"
#include "palette.h"
#include "pi.h"
#include "pictures.h"
#include "rng.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace qvart {

namespace {

constexpr Colour kInk = kStageEdgeInk;
constexpr Colour kSoftInk = Rgb(84, 76, 84);

Vec Centre(GPoint p) { return {p.x + 0.5, p.y + 0.5}; }

Path LinePath(const GroundLine& l) {
    Path p;
    for (GPoint g : l.points) p.push_back(Centre(g));
    return p;
}

void Fill(Canvas& c, const Path& p, Colour col, double opacity = 1) {
    FillShape(c, Shape(p), col, Fill::Smooth, opacity);
}
void Line(Canvas& c, const Path& p, double w, Colour col) { FillShape(c, Stroke(p, w), col); }
void HandLine(Canvas& c, const Path& p, double w, Colour col, uint32_t seed, double wobble = 0.7) {
    FillShape(c, Stroke(Wobble(p, wobble, seed, 26), w), col);
}

// The track's surface from the embankment's foot to the shutter: its three pieces of line in order, bridged
// where they leave a gap of a few columns; of two points in one column the later, upper one stands.
const std::vector<GPoint>& TrackTop() {
    static const std::vector<GPoint> top = [] {
        std::vector<GPoint> pts;
        for (const char* name : {"river_path", "river_path_middle", "river_path_end"})
            for (GPoint g : GroundByName(name).points)
                if (!pts.empty() && g.x == pts.back().x)
                    pts.back() = g;
                else
                    pts.push_back(g);
        return pts;
    }();
    return top;
}

// The surface of the river path at column x (the top of its line).
double PathY(double x) {
    const std::vector<GPoint>& g = TrackTop();
    for (size_t i = 0; i + 1 < g.size(); ++i) {
        GPoint a = g[i], b = g[i + 1];
        if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / std::max(1, b.x - a.x);
    }
    return g.back().y;
}

// The river bank behind the path: the path's level, but straight over the hollow where the goal stands.
double BankY(double x) {
    const StageLayout& L = Layout();
    if (x <= L.hollowFrom || x >= L.hollowTo) return PathY(x);
    const double a = PathY(L.hollowFrom), b = PathY(L.hollowTo);
    return a + (b - a) * (x - L.hollowFrom) / (L.hollowTo - L.hollowFrom);
}

// ---- sky and far background ----

void Sky(Canvas& c) {
    for (int y = 0; y < c.Height(); ++y) {
        Colour col = Mix(Rgb(136, 198, 238), Rgb(222, 240, 250), std::min(1.0, y / 560.0));
        c.FillRect(0, y, c.Width(), y + 1, col);
    }
}

void Cloud(Canvas& c, double x, double y, double s, uint32_t seed) {
    Lcg rng(seed);
    Shape body;
    Shape shade;
    int puffs = 5 + static_cast<int>(rng.Unit() * 3);
    for (int i = 0; i < puffs; ++i) {
        double px = x + (i - puffs / 2.0) * 18 * s + rng.Range(-5, 5) * s;
        double py = y - std::sin(kPi * (i + 0.5) / puffs) * 14 * s + rng.Range(-3, 3) * s;
        double r = rng.Range(14, 22) * s;
        body.Add(EllipsePath({px, py}, r, r * 0.85));
        shade.Add(EllipsePath({px + 2 * s, py + 4 * s}, r, r * 0.85));
    }
    body.Add(EllipsePath({x, y + 6 * s}, puffs * 10 * s, 10 * s));
    shade.Add(EllipsePath({x + 2 * s, y + 10 * s}, puffs * 10 * s, 10 * s));
    FillShape(c, shade, Rgb(196, 222, 240));
    FillShape(c, body, kWhite);
}

void Clouds(Canvas& c) {
    const double spots[][3] = {{150, 40, 0.8},   {520, 60, 1.0},   {900, 120, 1.1},  {1300, 300, 1.2},
                               {1700, 280, 0.9}, {2050, 320, 1.3}, {2450, 290, 1.0}, {2800, 330, 1.2},
                               {3100, 300, 0.8}, {760, 30, 0.7},   {1500, 360, 0.7}, {2300, 380, 0.6}};
    uint32_t seed = 100;
    for (const auto& s : spots) Cloud(c, s[0], s[1], s[2], seed++);
}

// Grey city blocks across the river, and a hill with a tower.
void Skyline(Canvas& c) {
    const int base = 552;
    Lcg rng(7);
    // The hill first, behind the blocks.
    Path hill{{1560, base}, {1640, 470}, {1720, 440}, {1800, 450}, {1880, 500}, {1960, base}};
    Fill(c, SmoothPath(hill, 10), Rgb(150, 178, 170));
    Line(c, {{1720, 442}, {1720, 368}}, 5, Rgb(150, 150, 158));
    Fill(c, EllipsePath({1720, 372}, 9, 5), Rgb(150, 150, 158));
    Line(c, {{1720, 367}, {1720, 340}}, 2, Rgb(150, 150, 158));
    for (int layer = 0; layer < 2; ++layer) {
        Colour body = layer == 0 ? Rgb(176, 184, 196) : Rgb(150, 158, 172);
        Colour window = layer == 0 ? Rgb(196, 204, 214) : Rgb(172, 180, 192);
        double x = 860 + layer * 23;
        while (x < 3200) {
            double w = rng.Range(26, 64);
            double h = layer == 0 ? rng.Range(40, 120) : rng.Range(20, 80);
            if (x > 1580 && x < 1930 && layer == 1) h *= 0.5;
            double top = base - h;
            Fill(c, RectPath(x, top, x + w, base), body);
            if (rng.Unit() < 0.3) Fill(c, RectPath(x + w * 0.4, top - 10, x + w * 0.46, top), body);  // an aerial
            for (double wy = top + 6; wy < base - 6; wy += 9)
                for (double wx = x + 5; wx < x + w - 6; wx += 9) Fill(c, RectPath(wx, wy, wx + 4, wy + 4), window);
            x += w + rng.Range(-8, 10);
        }
    }
    // The far bank.
    Fill(c, RectPath(840, base, 3200, base + 8), Rgb(128, 170, 118));
}

// A long bridge in the distance.
void Bridge(Canvas& c) {
    const Colour col = Rgb(160, 166, 180);
    Fill(c, RectPath(2300, 522, 3200, 530), col);
    for (double x = 2330; x < 3200; x += 110) {
        Fill(c, RectPath(x, 530, x + 8, 566), col);
        Line(c, ArcPath({x + 59, 592}, 55, 62, kPi * 1.08, kPi * 1.92, 24), 3, col);
    }
}

void River(Canvas& c) {
    const int top = 560;
    for (int y = top; y < 680; ++y) {
        Colour col = Mix(Rgb(96, 150, 206), Rgb(62, 112, 176), (y - top) / 100.0);
        c.FillRect(880, y, 3200, y + 1, col);
    }
    Lcg rng(21);
    for (int i = 0; i < 160; ++i) {
        double x = rng.Range(900, 3190), y = rng.Range(top + 6, 660), w = rng.Range(10, 36);
        Line(c, {{x, y}, {x + w, y}}, 1.6, Rgb(150, 194, 232));
    }
}

// Life on and over the river: a ferry, ducks, reeds along the near bank, birds, lamp posts along the path.
void RiverLife(Canvas& c) {
    // The ferry, far out.
    Fill(c, {{1980, 598}, {2070, 598}, {2060, 610}, {1992, 610}}, kWhite);
    Fill(c, RectPath(2000, 586, 2046, 598), Rgb(236, 240, 246));
    Fill(c, RectPath(2014, 578, 2032, 586), Rgb(210, 60, 60));
    for (double x = 2004; x < 2044; x += 8) Fill(c, RectPath(x, 589, x + 5, 594), Rgb(120, 170, 210));
    Line(c, {{1980, 598}, {2070, 598}, {2060, 610}, {1992, 610}, {1980, 598}}, 1.4, kSoftInk);
    Line(c, {{1960, 612}, {1990, 612}}, 1.4, Rgb(190, 220, 244));
    Line(c, {{2072, 612}, {2100, 612}}, 1.4, Rgb(190, 220, 244));
    // Ducks in a row.
    for (int i = 0; i < 4; ++i) {
        double x = 1560 + i * 16.0 - (i == 0 ? 0 : 4), y = 640 - (i == 0 ? 1 : 0);
        double s = i == 0 ? 1.25 : 0.8;
        Fill(c, EllipsePath({x, y}, 6 * s, 3.2 * s), i == 0 ? Rgb(250, 250, 240) : Rgb(250, 224, 90));
        Fill(c, EllipsePath({x - 4.5 * s, y - 3.5 * s}, 2.6 * s, 2.4 * s),
             i == 0 ? Rgb(60, 130, 80) : Rgb(250, 224, 90));
        Fill(c, {{x - 7 * s, y - 3.8 * s}, {x - 10 * s, y - 3 * s}, {x - 7 * s, y - 2.6 * s}}, Rgb(240, 150, 40));
        Line(c, {{x - 8 * s, y + 3.5 * s}, {x + 8 * s, y + 3.5 * s}}, 1.2, Rgb(170, 206, 238));
    }
    // Reeds along the near bank.
    Lcg rng(61);
    for (double x = 1205; x < 3060; x += rng.Range(3, 9)) {
        if (rng.Unit() < 0.55) continue;
        double y = BankY(x) - 1;
        double h = rng.Range(8, 18);
        double lean = rng.Range(-3, 3);
        Line(c, {{x, y}, {x + lean, y - h}}, 1.3, Rgb(120, 150, 80));
        if (rng.Unit() < 0.3) Fill(c, EllipsePath({x + lean, y - h - 2}, 1.3, 3), Rgb(140, 100, 60));
    }
    // Birds.
    const double birds[][2] = {{1300, 300}, {1324, 290}, {1345, 306}, {2240, 280},
                               {2262, 292}, {2700, 320}, {1850, 330}};
    for (const auto& b : birds)
        Line(c, {{b[0] - 6, b[1] - 3}, {b[0] - 2, b[1]}, {b[0], b[1] - 1}, {b[0] + 2, b[1]}, {b[0] + 6, b[1] - 3}}, 1.6,
             Rgb(70, 80, 96));
}

// Lamp posts along the river side of the path, behind the fence.
void Lamps(Canvas& c) {
    for (double x = 1330; x < 3040; x += 320) {
        double y = BankY(x) - 1;
        Line(c, {{x, y}, {x, y - 96}}, 3, Rgb(80, 86, 100));
        Line(c, {{x, y - 96}, {x - 2, y - 104}, {x - 12, y - 106}}, 2.4, Rgb(80, 86, 100));
        Fill(c, EllipsePath({x - 14, y - 103}, 6, 3.2), Rgb(80, 86, 100));
        Fill(c, EllipsePath({x - 14, y - 101}, 4, 2), Rgb(255, 240, 170));
    }
}

// Low shops and flats behind the street.
void StreetBackdrop(Canvas& c) {
    Lcg rng(3);
    double x = 410;
    const Colour walls[] = {Rgb(232, 214, 190), Rgb(206, 220, 214), Rgb(226, 204, 204), Rgb(214, 210, 228)};
    int k = 0;
    while (x < 860) {
        double w = rng.Range(70, 110), h = rng.Range(120, 210);
        double top = 478 - h;
        Colour wall = walls[k++ % 4];
        Fill(c, RectPath(x, top, x + w, 478), wall);
        HandLine(c, {{x, 478}, {x, top}, {x + w, top}, {x + w, 478}}, 2.0, kSoftInk, 200 + static_cast<uint32_t>(k));
        for (double wy = top + 14; wy < 440; wy += 30)
            for (double wx = x + 10; wx < x + w - 20; wx += 26) {
                Fill(c, RectPath(wx, wy, wx + 14, wy + 16), Rgb(170, 204, 226));
                HandLine(c, {{wx, wy}, {wx + 14, wy}, {wx + 14, wy + 16}, {wx, wy + 16}, {wx, wy}}, 1.4, kSoftInk,
                         static_cast<uint32_t>(wx * 7 + wy));
            }
        x += w + rng.Range(4, 16);
    }
    // A street lamp and a tree, both clearly behind the pavement.
    Line(c, {{700, 478}, {700, 382}, {716, 376}}, 3.5, Rgb(90, 96, 110));
    Fill(c, EllipsePath({720, 378}, 7, 4), Rgb(250, 236, 170));
    Line(c, {{455, 478}, {455, 430}}, 6, Rgb(130, 96, 70));
    Shape crown;
    crown.Add(EllipsePath({455, 418}, 24, 20))
        .Add(EllipsePath({440, 428}, 16, 13))
        .Add(EllipsePath({470, 427}, 16, 13));
    FillShape(c, crown, Rgb(118, 176, 96));
}

// ---- the building ----

void Building(Canvas& c) {
    const int floorY = Layout().topFloorY;
    // The ground floor's front, below the top floor.
    Fill(c, RectPath(0, floorY, 260, 478), Rgb(236, 222, 196));
    for (int i = 0; i < 3; ++i) {
        double x = 22 + i * 78;
        Fill(c, RectPath(x, 270, x + 50, 330), Rgb(158, 200, 226));
        Line(c, {{x + 25, 270}, {x + 25, 330}}, 2, kSoftInk);
        Line(c, {{x, 300}, {x + 50, 300}}, 2, kSoftInk);
        HandLine(c, {{x, 270}, {x + 50, 270}, {x + 50, 330}, {x, 330}, {x, 270}}, 2.4, kInk,
                 300 + static_cast<uint32_t>(i));
        Fill(c, RectPath(x - 4, 330, x + 54, 336), Rgb(200, 180, 150));
    }
    // A shop door with a small awning sign.
    Fill(c, RectPath(96, 380, 150, 478), Rgb(140, 96, 70));
    Fill(c, RectPath(104, 392, 142, 440), Rgb(170, 210, 230));
    HandLine(c, {{96, 478}, {96, 380}, {150, 380}, {150, 478}}, 2.4, kInk, 310);
    Fill(c, RectPath(70, 356, 176, 374), Rgb(60, 120, 180));
    HandLine(c, {{70, 356}, {176, 356}, {176, 374}, {70, 374}, {70, 356}}, 2.0, kInk, 311);
    TextStyle ts;
    ts.family = "NanumGothic";
    ts.style = "Bold";
    ts.pixelSize = 13;
    TextMask shop = RenderText("분식 · 김밥", ts);
    DrawText(c, shop, 123 - (shop.inkRight - shop.inkLeft) / 2, 359, kWhite);
    HandLine(c, {{0, floorY + 16.0}, {0, 478}}, 2.4, kInk, 312);

    // The top-floor room, seen cut open: wallpaper, a window, and a wall clock.
    Fill(c, RectPath(15, 84, 260, floorY), Rgb(246, 232, 200));
    for (double x = 24; x < 256; x += 16) Line(c, {{x, 88}, {x, floorY - 6.0}}, 1.2, Rgb(236, 218, 184));
    Fill(c, RectPath(15, 198, 260, floorY), Rgb(214, 190, 150));  // skirting
    Fill(c, RectPath(60, 112, 130, 168), Rgb(170, 214, 240));
    Fill(c, EllipsePath({78, 134}, 14, 8), kWhite, 0.8);
    HandLine(c, {{60, 112}, {130, 112}, {130, 168}, {60, 168}, {60, 112}}, 3, kInk, 320);
    Line(c, {{95, 112}, {95, 168}}, 2.2, kInk);
    Fill(c, RectPath(54, 168, 136, 174), Rgb(200, 176, 140));
    // The clock reads ten seconds to the hour, a hint of what the goal asks for.
    Vec clock{188, 134};
    Fill(c, EllipsePath(clock, 19, 19), kWhite);
    HandLine(c, EllipsePath(clock, 19, 19, 0, 48), 3, kInk, 321);
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        Line(c, {clock + Vec{std::cos(a) * 14, std::sin(a) * 14}, clock + Vec{std::cos(a) * 16.5, std::sin(a) * 16.5}},
             1.6, kInk);
    }
    Line(c, {clock, clock + Vec{0, -12}}, 2.4, kInk);
    Line(c, {clock, clock + Vec{-6, -8}}, 3, kInk);
    Line(c, {clock, clock + Vec{std::sin(kPi / 3) * 14, -std::cos(kPi / 3) * 14}}, 1.4, Rgb(210, 40, 40));
    // The floor slab.
    Fill(c, RectPath(0, floorY, 268, floorY + 16.0), Rgb(168, 160, 152));
    // The left wall's outside face.
    Fill(c, RectPath(0, 84, 15, floorY), Rgb(222, 206, 178));

    // The room's right wall above its door (its face to the room on the ground line), with the door frame.
    Fill(c, RectPath(260, 84, 267, 171), Rgb(222, 206, 178));
    Fill(c, RectPath(260, 171, 267, floorY), Rgb(196, 150, 104));

    // The red roof: a wide tiled slope from the eaves to the ridge.
    Path roof{{-12, 86}, {282, 86}, {232, 18}, {36, 18}};
    Fill(c, roof, Rgb(206, 52, 44));
    for (double y = 30; y < 86; y += 11) {
        double t = (y - 18) / 68;
        double x0 = 36 - 48 * t, x1 = 232 + 50 * t;
        HandLine(c, {{x0, y}, {x1, y}}, 2, Rgb(160, 34, 32), static_cast<uint32_t>(y) + 330, 0.5);
        for (double x = x0 + 10; x < x1 - 4; x += 20) Line(c, {{x, y}, {x + 4, y + 7}}, 1.6, Rgb(170, 38, 34));
    }
    Fill(c, RectPath(-12, 80, 282, 88), Rgb(160, 34, 32));
    HandLine(c, roof, 3, kInk, 340);
    HandLine(c, {{282, 86}, {-12, 86}}, 3, kInk, 341);
    // A chimney.
    Fill(c, RectPath(190, 2, 212, 30), Rgb(176, 110, 90));
    HandLine(c, {{190, 30}, {190, 2}, {212, 2}, {212, 30}}, 2.6, kInk, 342);
}

void Stairwell(Canvas& c) {
    const StageLayout& L = Layout();
    // The back wall of the open stairwell, and the shade under the stairs.
    Fill(c, RectPath(260, 126, 403, 478), Rgb(214, 220, 226));
    for (double y = 140; y < 470; y += 22) Line(c, {{262, y}, {401, y}}, 1.2, Rgb(200, 206, 214));
    for (double y = 151; y < 470; y += 44)
        for (double x = 270; x < 400; x += 36) Line(c, {{x, y - 11}, {x, y + 11}}, 1.2, Rgb(200, 206, 214));
    // The stairs: each flight a slab under its steps.
    const GroundLine& b = GroundByName("building");
    Path stairTop;
    for (GPoint g : b.points)
        if (g.x >= 260 && g.x <= 403 && g.y <= 477) stairTop.push_back(Centre(g));
    // Each flight's underside runs parallel to its nosings, a slab's thickness lower.
    Path slab = stairTop;
    slab.push_back({403.5, 478});
    slab.push_back({366, 478});
    slab.push_back({331, 365});
    slab.push_back({310, 365});
    slab.push_back({260.5, 240});
    Fill(c, slab, Rgb(150, 140, 130));
    // Lighter treads, darker risers, like poured concrete steps.
    for (size_t i = 0; i + 1 < stairTop.size(); ++i) {
        Vec a = stairTop[i], d = stairTop[i + 1];
        if (std::fabs(a.y - d.y) < 0.1 && d.x - a.x < 12) Fill(c, RectPath(a.x, a.y, d.x, a.y + 4), Rgb(196, 186, 172));
        if (std::fabs(a.x - d.x) < 0.1) Fill(c, RectPath(a.x, a.y + 4, a.x + 2.5, d.y), Rgb(124, 116, 108));
    }
    HandLine(c, {{366, 478}, {331, 365}, {310, 365}, {260.5, 240}}, 2, kSoftInk, 350, 0.3);
    // The outer wall, open at the bottom for the street door; its face to the stairs on the ground line.
    Fill(c, RectPath(403, 120, 412, L.outerWallEnd + 1.0), Rgb(222, 206, 178));
    Fill(c, RectPath(398, L.outerWallEnd - 6.0, 416, L.outerWallEnd + 1.0), Rgb(196, 150, 104));  // the door's lintel
    Fill(c, RectPath(256, 120, 412, 127), Rgb(168, 160, 152));                                    // parapet
    // The lower wall of the building beside the stairs.
    Fill(c, RectPath(253, L.topFloorY + 16.0, 260.5, 478), Rgb(222, 206, 178));
    // A little window with a plant on the stairwell wall.
    Fill(c, RectPath(322, 200, 356, 236), Rgb(170, 214, 240));
    HandLine(c, {{322, 200}, {356, 200}, {356, 236}, {322, 236}, {322, 200}}, 2.4, kInk, 352);
}

// ---- the street ----

void Sign(Canvas& c) {
    // A small blue sandwich board: legs apart, board on top.
    Line(c, {{476, 478}, {483, 450}, {491, 478}}, 2.2, Rgb(90, 90, 100));
    Fill(c, {{478, 449.5}, {489, 449.5}, {490, 466}, {477, 466}}, Rgb(40, 110, 200));
    Line(c, {{480, 455}, {487, 455}}, 1.2, kWhite);
    Line(c, {{480, 459}, {486, 459}}, 1.2, kWhite);
    Line(c, {{480, 463}, {487, 463}}, 1.2, kWhite);
}

void Car(Canvas& c) {
    const GroundLine& g = GroundByName("car");
    Path body = LinePath(g);
    body.push_back({600.5, 478});
    body.push_back({513.5, 478});
    Fill(c, body, Rgb(214, 44, 44));
    // Lower body shade, windows, door line, lights.
    Fill(c, RectPath(514, 462, 600, 474), Rgb(176, 30, 34));
    Fill(c, {{524, 440}, {566, 440}, {566, 455}, {524, 455}}, Rgb(170, 214, 236));
    Fill(c, {{571, 440}, {580, 440}, {590, 452}, {590, 455}, {571, 455}}, Rgb(170, 214, 236));
    Line(c, {{568.5, 438}, {568.5, 470}}, 1.6, Rgb(140, 24, 28));
    Line(c, {{545, 440}, {545, 470}}, 1.6, Rgb(140, 24, 28));
    Fill(c, RectPath(593, 456, 599, 462), Rgb(255, 230, 120));
    Fill(c, RectPath(514, 452, 518, 462), Rgb(255, 120, 90));
    Line(c, {{530, 459}, {536, 459}}, 2, Rgb(140, 24, 28));
    for (double wx : {533.0, 584.0}) {
        Fill(c, EllipsePath({wx, 470}, 9, 9), Rgb(40, 40, 44));
        Fill(c, EllipsePath({wx, 470}, 4, 4), Rgb(170, 170, 176));
    }
}

// Under the street: paving, then earth with stones and a drain pipe.
void StreetGround(Canvas& c) {
    const int y0 = Layout().streetY;
    Fill(c, RectPath(404, y0, 801, y0 + 12.0), Rgb(196, 178, 160));
    for (double x = 410; x < 800; x += 24) Line(c, {{x, y0 + 1.0}, {x, y0 + 11.0}}, 1.2, Rgb(170, 152, 136));
    Fill(c, RectPath(404, y0 + 12.0, 801, 720), Rgb(150, 112, 82));
    // The building's foundation.
    Fill(c, RectPath(0, 478, 403.5, 720), Rgb(140, 136, 132));
    for (double y = 500; y < 720; y += 26)
        for (double x = (static_cast<int>(y) / 26 % 2) * 20; x < 403; x += 40)
            HandLine(c, {{x, y}, {x + 36, y}, {x + 36, y + 22}}, 1.2, Rgb(124, 120, 116), static_cast<uint32_t>(x + y));
    Lcg rng(9);
    for (int i = 0; i < 60; ++i) {
        double x = rng.Range(410, 1000), y = rng.Range(y0 + 20, 715);
        if (y < 478 + (x - 800) * 0.48 + 20 && x > 800) continue;
        Fill(c, EllipsePath({x, y}, rng.Range(3, 8), rng.Range(2, 5)), Rgb(126, 94, 70));
    }
    Fill(c, RectPath(404, 600, 801, 628), Rgb(150, 150, 156));
    Line(c, {{404, 600}, {801, 600}}, 2, kSoftInk);
    Line(c, {{404, 628}, {801, 628}}, 2, kSoftInk);
    for (double x = 440; x < 800; x += 90) Fill(c, RectPath(x, 597, x + 8, 631), Rgb(130, 130, 136));
}

// ---- the embankment and the river path ----

void Embankment(Canvas& c) {
    const GroundLine& g = GroundByName("embankment");
    Vec a = Centre(g.points.front()), b = Centre(g.points.back());
    Fill(c, {a, b, {b.x, 720}, {a.x, 720}}, Rgb(168, 170, 176));
    // Concrete blocks laid along the slope.
    double dy = (b.y - a.y) / (b.x - a.x);
    for (double x = a.x + 30; x < b.x; x += 34) {
        double y = a.y + (x - a.x) * dy;
        Line(c, {{x, y + 3}, {x - 18, 720}}, 1.6, Rgb(148, 150, 156));
    }
    for (double off = 22; off < 260; off += 22) {
        Line(c, {{a.x, a.y + off}, {b.x, b.y + off}}, 1.4, Rgb(148, 150, 156));
    }
    // Grass along the top of the slope.
    Lcg rng(5);
    for (double x = a.x + 4; x < b.x - 8; x += 7) {
        double y = a.y + (x - a.x) * dy + 2;
        double h = rng.Range(3, 7);
        Line(c, {{x, y}, {x + 1.5, y + h}}, 1.4, Rgb(110, 160, 90));
    }
}

void RiverPath(Canvas& c) {
    // The dark red track, then a grass verge below it.
    Path top;
    for (GPoint g : TrackTop()) top.push_back(Centre(g));
    top.push_back({3200, top.back().y});  // on into the tunnel's mouth
    Path track = top;
    track.push_back({top.back().x, 720});
    track.push_back({top.front().x, 720});
    Fill(c, track, Rgb(122, 176, 92));
    Path red = top;
    for (auto it = top.rbegin(); it != top.rend(); ++it) red.push_back({it->x, it->y + 18});
    Fill(c, red, Rgb(150, 46, 46));
    Path edge;
    for (auto it = top.rbegin(); it != top.rend(); ++it) edge.push_back({it->x, it->y + 18});
    Line(c, edge, 2, Rgb(96, 30, 34));
    // Lane markings.
    for (double x = 1230; x < 3110; x += 46) {
        double y = PathY(x) + 9.5;
        Line(c, {{x, y}, {x + 20, y + (PathY(x + 20) - PathY(x))}}, 1.8, Rgb(230, 214, 190));
    }
    // Flowers in the verge.
    Lcg rng(17);
    const Colour petals[] = {Rgb(250, 240, 110), kWhite, Rgb(246, 160, 190)};
    for (int i = 0; i < 110; ++i) {
        double x = rng.Range(1210, 3190);
        double y = PathY(std::min(x, 3124.0)) + rng.Range(26, 48);
        Fill(c, EllipsePath({x, y}, 2.2, 2.2), petals[i % 3]);
    }
}

// A wooden fence along the river side of the path, behind everything on the path.
void Fence(Canvas& c) {
    const Colour wood = Rgb(176, 128, 84);
    const Colour dark = Rgb(120, 82, 52);
    for (double x = 1240; x < 3050; x += 44) {
        double y = BankY(x) - 1;
        Fill(c, RectPath(x, y - 30, x + 5, y), wood);
        HandLine(c, {{x, y}, {x, y - 30}, {x + 5, y - 30}, {x + 5, y}}, 1.4, dark, static_cast<uint32_t>(x));
    }
    for (double dy : {24.0, 12.0}) {
        Path rail;
        for (double x = 1236; x < 3054; x += 8) rail.push_back({x, BankY(x) - 1 - dy});
        Line(c, rail, 4, wood);
        Path railEdge;
        for (const Vec& v : rail) railEdge.push_back({v.x, v.y + 2});
        Line(c, railEdge, 1.2, dark);
    }
}

// ---- the obstacles ----

Path Outline(const char* name) {
    Path p = LinePath(GroundByName(name));
    return p;
}

// The polygon that an outline closes with the track under it: what the figure covers in the picture.
Path Silhouette(const char* name) {
    Path p = Outline(name);
    p.push_back({p.back().x, PathY(p.back().x) + 0.5});
    p.push_back({p.front().x, PathY(p.front().x) + 0.5});
    return p;
}

void Dog(Canvas& c) {
    // A dachshund standing across the path, facing the runner: its outer edge is the ground line, from the
    // chest and the snout over the head, the long back and the raised tail down to the hind leg.
    const Colour coat = Rgb(156, 92, 48), dark = Rgb(112, 62, 32), tan = Rgb(206, 150, 96);
    Fill(c, Silhouette("dog"), coat);
    // Under the belly, between the front and the hind legs, the path shows.
    Fill(c, {{1737, 661.5}, {1789.5, 661.5}, {1789.5, 669}, {1737, 669}}, Rgb(150, 46, 46));
    Line(c, {{1737, 661.5}, {1789.5, 661.5}}, 1.6, dark);
    Line(c, {{1731.5, 662}, {1731.5, 668.5}}, 1.0, dark);
    Line(c, {{1794.5, 662}, {1794.5, 668.5}}, 1.0, dark);
    Fill(c, EllipsePath({1762, 660}, 24, 2.2), tan);                      // the lighter belly
    Fill(c, {{1736, 650}, {1741, 650}, {1744, 658}, {1739, 660}}, dark);  // the long ear
    Fill(c, EllipsePath({1731.5, 652}, 1.2, 1.3), kInk);                  // eye
    Fill(c, EllipsePath({1727.2, 656.5}, 1.4, 1.2), kInk);                // nose
    Line(c, {{1727.5, 659.5}, {1731, 660}}, 1.0, kSoftInk);               // mouth
    Line(c, {{1742, 653}, {1745, 660}}, 2.0, Rgb(40, 140, 210));          // collar
    // The leash trails on the path: its owner has wandered off.
    Line(c, SmoothPath({{1744, 659}, {1752, 666}, {1764, 668}, {1805, 668}, {1818, 665}}), 1.2, Rgb(40, 140, 210));
}

void Walker(Canvas& c) {
    // A walker in a long beige coat pushing a pram, both facing the runner: the pram's front and hood, the
    // handle, the walker's arm, head and back are the ground line.
    const Colour coat = Rgb(214, 180, 128), coatShade = Rgb(190, 154, 104), skin = Rgb(250, 206, 166);
    // The walker: coat from the shoulders to the hem, legs, shoes.
    Fill(c, {{2154, 627}, {2157, 619}, {2170.5, 620}, {2172.5, 624}, {2173.5, 630}, {2173.5, 652}, {2155, 652}}, coat);
    Fill(c, RectPath(2166, 626, 2173.5, 652), coatShade);
    Fill(c, RectPath(2155, 638, 2173.5, 641), Rgb(170, 136, 90));  // belt
    Fill(c, {{2160.5, 652}, {2165.5, 652}, {2161.5, 668.5}, {2156.5, 668.5}}, Rgb(60, 60, 70));
    Fill(c, {{2164, 652}, {2169, 652}, {2169.5, 668.5}, {2165.5, 668.5}}, Rgb(60, 60, 70));
    Fill(c, RectPath(2154, 665, 2161.5, 669), Rgb(60, 36, 30));
    Fill(c, RectPath(2165.5, 665, 2172, 669), Rgb(60, 36, 30));
    // The head, turned to the runner, with a knitted hat.
    Fill(c, EllipsePath({2164.5, 614.5}, 5.8, 6.2), skin);
    Fill(c,
         {{2158.5, 612}, {2160.5, 609}, {2163.5, 608.3}, {2166.5, 608.3}, {2169.5, 610}, {2170.5, 614}, {2158.5, 613}},
         Rgb(60, 110, 170));
    Fill(c, EllipsePath({2161, 615}, 0.9, 1.1), kInk);
    Fill(c, EllipsePath({2162, 617.8}, 1.3, 0.8), Rgb(240, 150, 140));
    Fill(c, {{2158, 620.5}, {2171, 620.5}, {2170, 624}, {2159, 624}}, Rgb(200, 60, 70));  // scarf
    // The arm reaching forward to the pram's handle.
    Line(c, {{2160, 624}, {2156, 630}, {2153.5, 632.5}}, 2.6, coatShade);
    Fill(c, EllipsePath({2153.5, 632.5}, 1.6, 1.6), skin);
    // The pram: body, hood, wheels, handle.
    const Colour pram = Rgb(70, 130, 150), hood = Rgb(50, 100, 120);
    Fill(c, {{2128.5, 645}, {2130.5, 642.5}, {2151.5, 642.5}, {2150.5, 656.5}, {2128.5, 656.5}}, pram);
    Fill(c, {{2138, 642.5}, {2140, 636}, {2143, 631}, {2147, 628.5}, {2151, 628.5}, {2153, 632}, {2151.5, 642.5}},
         hood);
    for (double y : {633.0, 637.5}) Line(c, {{2141, y + 2}, {2152, y}}, 1.0, Rgb(90, 150, 170));
    Line(c, {{2131, 648}, {2148, 648}}, 1.2, Rgb(230, 236, 240));
    Line(c, {{2131, 656.5}, {2134, 664}, {2146, 664}, {2149, 656.5}}, 1.4, Rgb(60, 60, 66));
    for (double wx : {2134.0, 2146.0}) {
        Fill(c, EllipsePath({wx, 664}, 4.5, 4.5), Rgb(40, 40, 44));
        Fill(c, EllipsePath({wx, 664}, 2.2, 2.2), Rgb(200, 200, 206));
    }
}

void Cyclists(Canvas& c) {
    // Three riders sitting up, riding away from the runner up the ramp; their backs, helmets and arms are the
    // ground line, their bicycles stand on the ramp.
    const Colour jerseys[] = {Rgb(240, 200, 40), Rgb(60, 160, 220), Rgb(230, 90, 60)};
    const Colour skin = Rgb(250, 206, 166);
    for (int i = 0; i < 3; ++i) {
        const Cyclist& cyclist = qvart::Cyclists()[i];
        const double x = cyclist.x, top = cyclist.helmetTop;
        const double hubR = std::lround(cyclist.rearHubY), hubF = std::lround(cyclist.frontHubY);
        // Wheels, on the ground lines of their rims.
        for (auto w : {std::pair<double, double>{x + 8, hubR}, {x + 26, hubF}}) {
            Fill(c, EllipsePath({w.first + 0.5, w.second + 0.5}, 8.5, 8.5), Rgb(40, 40, 44));
            Fill(c, EllipsePath({w.first + 0.5, w.second + 0.5}, 6.2, 6.2), Rgb(220, 224, 228));
            Line(c, {{w.first - 5, w.second + 0.5}, {w.first + 6, w.second + 0.5}}, 0.8, Rgb(150, 150, 156));
            Line(c, {{w.first + 0.5, w.second - 5}, {w.first + 0.5, w.second + 6}}, 0.8, Rgb(150, 150, 156));
        }
        // The rider: legs to the pedals, the jersey, the arm, the head under the helmet.
        Line(c, {{x + 6, top + 34}, {x + 12.5, hubR - 13.5}, {x + 19.5, hubR - 7.5}, {x + 17.5, hubR + 0.5}}, 3,
             Rgb(40, 40, 50));
        Fill(c,
             {{x + 3.5, top + 36.5},
              {x + 5.5, top + 26},
              {x + 8.5, top + 16},
              {x + 11.5, top + 10.5},
              {x + 21.5, top + 10.5},
              {x + 24.5, top + 14.5},
              {x + 20, top + 20},
              {x + 17, top + 36.5}},
             jerseys[i]);
        Line(c, {{x + 21.5, top + 11}, {x + 24.5, top + 14.5}, {x + 28.5, top + 21.5}, {x + 31, top + 26.5}}, 2.6,
             skin);
        Fill(c, EllipsePath({x + 16.5, top + 6.5}, 4.8, 5.2), skin);
        Fill(c,
             {{x + 12, top + 5.5},
              {x + 14, top + 1.5},
              {x + 17, top + 0.5},
              {x + 20.5, top + 2.5},
              {x + 21.5, top + 5},
              {x + 12, top + 6.5}},
             jerseys[(i + 1) % 3]);
        Fill(c, EllipsePath({x + 19.5, top + 7}, 0.8, 1), kInk);
    }
}

// ---- the tunnel ----

void Tunnel(Canvas& c) {
    const StageLayout& L = Layout();
    // The grassy bank that the road runs over, the road's railing, the white portal, the dark mouth, and
    // the shutter that closes it.
    Path bank{{2990, 458}, {3020, 430}, {3063, 410}, {3200, 404}, {3200, 460}};
    Fill(c, SmoothPath(bank, 8), Rgb(118, 172, 92));
    Lcg rng(41);
    for (int i = 0; i < 40; ++i) {
        double x = rng.Range(3000, 3200), y = rng.Range(416, 452);
        if (y < 404 + (3200 - x) * 0.05 + 8 || (x < 3060 && y < 470 - (x - 2990) * 0.75)) continue;
        Line(c, {{x, y}, {x + 1.5, y - 4}}, 1.2, Rgb(96, 150, 76));
    }
    Fill(c, RectPath(3056, 396, 3200, 406), Rgb(140, 140, 148));
    for (double x = 3060; x < 3200; x += 14) Line(c, {{x, 396}, {x, 384}}, 2, Rgb(170, 172, 180));
    Line(c, {{3056, 385}, {3200, 385}}, 2.6, Rgb(206, 208, 214));
    // The portal: white concrete with a cap and a name plate.
    Fill(c, RectPath(3063.5, 448, 3200, L.tunnelLintelY + 0.5), Rgb(248, 248, 244));
    Fill(c, RectPath(3058, 446, 3200, 455.5), Rgb(232, 232, 228));
    HandLine(c, {{3058, 455.5}, {3058, 446}, {3200, 446}}, 2.2, kSoftInk, 500, 0.3);
    for (double x = 3080; x < 3200; x += 30) Line(c, {{x, 458}, {x, L.tunnelLintelY - 2.0}}, 1.2, Rgb(226, 226, 222));
    Fill(c, RectPath(3126, 464, 3196, 494), Rgb(36, 104, 76));
    Line(c, {{3128, 466}, {3194, 466}, {3194, 492}, {3128, 492}, {3128, 466}}, 1.2, kWhite);
    TextStyle ts;
    ts.family = "NanumGothic";
    ts.style = "Bold";
    ts.pixelSize = 12;
    TextMask name = RenderText("강변 지하도", ts);
    DrawText(c, name, 3161 - (name.inkRight - name.inkLeft) / 2, 473, kWhite);
    // Inside the mouth.
    for (int y = L.tunnelLintelY + 1; y <= L.tunnelPathY; ++y)
        c.FillRect(3064, y, L.tunnelEndX + 1, y + 1,
                   Mix(Rgb(34, 32, 40), Rgb(70, 68, 78), (y - L.tunnelLintelY) / 150.0));
    for (double x = 3076; x < L.tunnelEndX; x += 22) Fill(c, RectPath(x, 512, x + 10, 515), Rgb(250, 226, 140));
    // The shutter, ribbed, with a striped barrier and a notice in front.
    Fill(c, RectPath(L.tunnelEndX + 0.5, L.tunnelLintelY + 0.5, 3200, L.tunnelPathY + 1.5), Rgb(156, 160, 168));
    for (double y = L.tunnelLintelY + 8.0; y < L.tunnelPathY; y += 7)
        Line(c, {{L.tunnelEndX + 1.0, y}, {3200, y}}, 1.4, Rgb(128, 132, 140));
    for (int i = 0; i < 7; ++i) {
        double x = L.tunnelEndX + 4 + i * 11.0;
        Fill(c, {{x, 620}, {x + 6, 620}, {x + 12, 634}, {x + 6, 634}}, i % 2 ? Rgb(250, 210, 40) : Rgb(40, 38, 40));
    }
    Line(c, {{L.tunnelEndX + 10.0, 634}, {L.tunnelEndX + 10.0, 655}}, 2.4, Rgb(60, 60, 66));
    Line(c, {{3190, 634}, {3190, 655}}, 2.4, Rgb(60, 60, 66));
    Fill(c, RectPath(L.tunnelEndX + 10.0, 580, L.tunnelEndX + 60.0, 606), Rgb(250, 250, 250));
    Line(c,
         {{L.tunnelEndX + 10.0, 580},
          {L.tunnelEndX + 60.0, 580},
          {L.tunnelEndX + 60.0, 606},
          {L.tunnelEndX + 10.0, 606},
          {L.tunnelEndX + 10.0, 580}},
         1.4, Rgb(200, 40, 40));
    TextStyle ws;
    ws.family = "NanumGothic";
    ws.style = "Bold";
    ws.pixelSize = 12;
    TextMask shut = RenderText("공사중", ws);
    DrawText(c, shut, L.tunnelEndX + 35 - (shut.inkRight - shut.inkLeft) / 2, 587, Rgb(200, 40, 40));
}

// Every ground line, stroked in ink on its own pixels.
void Edges(Canvas& c) {
    for (const GroundLine& l : StageGround()) FillShape(c, Stroke(LinePath(l), 3.0), kInk);
}

}  // namespace

Canvas StagePicture() {
    Canvas c(kStageWidth, kStageHeight, kWhite);
    Sky(c);
    Clouds(c);
    Skyline(c);
    River(c);
    Bridge(c);
    RiverLife(c);
    StreetBackdrop(c);
    Lamps(c);
    Fence(c);
    StreetGround(c);
    Embankment(c);
    RiverPath(c);
    Building(c);
    Stairwell(c);
    Sign(c);
    Car(c);
    Dog(c);
    Walker(c);
    Cyclists(c);
    Tunnel(c);
    Edges(c);
    return c;
}

Canvas StageCollision() {
    Canvas c(kStageWidth, kStageHeight, kWhite);
    for (const GroundLine& l : StageGround())
        for (size_t i = 0; i + 1 < l.points.size(); ++i)
            for (GPoint p : SegmentPixels(l.points[i], l.points[i + 1])) c.Set(p.x, p.y, kBlack);
    return c;
}

}  // namespace qvart
