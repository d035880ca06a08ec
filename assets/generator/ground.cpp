// ground.cpp -- stage 1's ground as line figures: building, stairwell, street, embankment, river path, obstacles,
// tunnel.
//
// The runner (32 x 32) tests only the pixels under its feet and the four rows above them, so the design rules are:
// walls it must pass through have an opening over those rows; tops it may land on are flat or rise at most
// 3 pixels per column; obstacles stand at most 76 pixels above the path (a jump rises 91); nothing hangs low
// enough over a floor to catch a jump. docs/assets.md explains the layout.
#include "ground.h"
#include "pi.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qvart {
namespace {

// Stairs going down to the right: from `start`, each riser drops drops[i] and each tread runs `tread` columns.
void AddStairsDown(std::vector<GPoint>& pts, int tread, const std::vector<int>& drops) {
    for (int d : drops) {
        GPoint p = pts.back();
        pts.push_back({p.x, p.y + d});
        pts.push_back({p.x + tread, p.y + d});
    }
}

// The ramp under the cyclists: the first segment of the path's last piece.
constexpr GPoint kRampFoot{2317, 669};
constexpr GPoint kRampTop{2421, 649};
double RampY(double x) {
    return kRampFoot.y - (kRampFoot.y - kRampTop.y) * (x - kRampFoot.x) / (kRampTop.x - kRampFoot.x);
}

// A closed ring of `n` points round (cx, cy): a wheel.
std::vector<GPoint> Ring(double cx, double cy, double r, int n = 16) {
    std::vector<GPoint> pts;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * kPi * (i % n) / n;
        pts.push_back(
            {static_cast<int>(std::lround(cx + r * std::cos(a))), static_cast<int>(std::lround(cy + r * std::sin(a)))});
    }
    return pts;
}

std::vector<GroundLine> Build() {
    const StageLayout& L = Layout();
    std::vector<GroundLine> g;

    // The building: left wall of the top-floor room, its floor, then the open stairwell down to the street door.
    {
        std::vector<GPoint> p{{15, 84}, {15, L.topFloorY}, {268, L.topFloorY}};
        AddStairsDown(p, 7, {18, 18, 18, 18, 18, 18, 18});  // first flight, ends at the landing (x 317, y 341)
        p.back().x = 331;                                   // the landing
        AddStairsDown(p, 7, {19, 20, 19, 20, 19, 20, 19});  // second flight, down to y 477
        p.back().x = 403;                                   // the foot of the stairs runs to the door
        p.push_back({403, 718});                            // the building's base below the street
        g.push_back({"building", EdgeKind::Stair, p});
    }
    // The room's right wall above its door (the door leaves rows 171..214 open), and the wall below the floor.
    g.push_back({"room_wall", EdgeKind::Wall, {{260, 84}, {260, 170}}});
    // The underside of the top floor's slab, over the ground floor that no runner reaches.
    g.push_back({"floor_slab", EdgeKind::Floor, {{16, L.topFloorY + 16}, {259, L.topFloorY + 16}}});
    g.push_back({"stairwell_inner_wall", EdgeKind::Wall, {{260, L.topFloorY}, {260, 477}}});
    // The underside of the two flights, a slab's thickness under the nosings: below every tread, out of reach.
    g.push_back({"stair_underside", EdgeKind::Stair, {{372, 477}, {331, 365}, {310, 365}, {261, 240}}});
    // The stairwell's outer wall, open below for the street door.
    g.push_back({"stairwell_wall", EdgeKind::Wall, {{403, 126}, {403, L.outerWallEnd}}});

    // The street, then the embankment down to the river path.
    g.push_back({"street", EdgeKind::Floor, {{404, L.streetY}, {800, L.streetY}}});
    g.push_back({"embankment", EdgeKind::Slope, {{800, L.streetY}, {1200, 674}}});
    // The river path: three pieces of track. The first starts three rows above the embankment's foot and runs
    // under the dog and the walker; the second lies between the walker and the cyclists; the third ramps up
    // under the cyclists and runs on, gently up, to the tunnel, with a hollow where the goal stands.
    g.push_back({"river_path", EdgeKind::Track, {{1201, 674}, {1201, 671}, {1420, 671}, {1520, 669}, {2173, 669}}});
    g.push_back({"river_path_middle", EdgeKind::Track, {{2177, 669}, {2315, 669}}});
    g.push_back({"river_path_end",
                 EdgeKind::Track,
                 {kRampFoot,
                  kRampTop,
                  {2635, 648},
                  {2849, 647},
                  {L.hollowFrom, 647},
                  {L.hollowFrom + 8, L.goalPathY},
                  {L.hollowTo - 9, L.goalPathY},
                  {L.hollowTo, L.tunnelPathY},
                  {L.tunnelEndX - 1, L.tunnelPathY}}});

    // The sandwich board on the street: only its top is solid, the runner passes between its legs.
    g.push_back({"sign", EdgeKind::Obstacle, {{478, 449}, {488, 449}}});
    // The parked van: square back, flat roof, windscreen and bonnet sloping down to the front.
    g.push_back({"car",
                 EdgeKind::Obstacle,
                 {{513, 477},
                  {513, 440},
                  {515, 437},
                  {518, 435},
                  {521, 434},
                  {568, 434},
                  {572, 436},
                  {585, 449},
                  {595, 450},
                  {598, 452},
                  {600, 455},
                  {600, 477}}});
    // Its wheels and door lines, inside the body.
    for (int x : {533, 584}) g.push_back({"car_wheel", EdgeKind::Obstacle, Ring(x, 469, 9)});
    g.push_back({"car_doors", EdgeKind::Obstacle, {{545, 435}, {545, 477}}});
    g.push_back({"car_doors", EdgeKind::Obstacle, {{568, 435}, {568, 477}}});
    g.push_back({"car_windows", EdgeKind::Obstacle, {{524, 441}, {565, 441}, {565, 454}, {524, 454}, {524, 441}}});
    g.push_back({"car_windows", EdgeKind::Obstacle, {{571, 443}, {577, 443}, {585, 452}, {571, 452}, {571, 443}}});
    // A dachshund facing the runner: chest and snout, head and ears, the long back, the tail, the hind legs.
    g.push_back({"dog",
                 EdgeKind::Obstacle,
                 {{1726, 668},
                  {1726, 657},
                  {1728, 653},
                  {1731, 650},
                  {1734, 647},
                  {1739, 647},
                  {1742, 650},
                  {1746, 653},
                  {1750, 655},
                  {1784, 655},
                  {1788, 653},
                  {1792, 650},
                  {1795, 648},
                  {1797, 650},
                  {1799, 653},
                  {1799, 668}}});
    // The inner edges of its front and hind legs, under the belly.
    for (int x : {1736, 1790}) g.push_back({"dog_leg", EdgeKind::Obstacle, {{x, 661}, {x, 668}}});
    // A walker pushing a pram, facing the runner: the pram's front, its hood, the handle up to the walker's
    // hands, arm and shoulder, the head, the back of the coat.
    g.push_back({"person",
                 EdgeKind::Obstacle,
                 {{2128, 668}, {2128, 645}, {2130, 642}, {2138, 642}, {2140, 636}, {2143, 631}, {2147, 628},
                  {2151, 628}, {2153, 632}, {2155, 624}, {2157, 619}, {2158, 613}, {2160, 610}, {2163, 608},
                  {2166, 608}, {2169, 610}, {2170, 614}, {2170, 620}, {2172, 624}, {2173, 630}, {2173, 668}}});
    // Three cyclists riding away up the ramp behind them: the first rear wheel, each rider's back, helmet and
    // arms, the last front wheel down to the track beyond.
    {
        std::vector<GPoint> p{{2317, 668}, {2317, 652}};
        for (const Cyclist& c : Cyclists()) {
            const int x = c.x, top = c.helmetTop;
            // Hip, back, shoulders, the helmet, the face, the arm reaching down to the handlebar.
            std::vector<GPoint> rider{{x + 3, top + 36}, {x + 5, top + 26},  {x + 8, top + 16},  {x + 11, top + 10},
                                      {x + 12, top + 5}, {x + 14, top + 1},  {x + 17, top},      {x + 20, top + 2},
                                      {x + 21, top + 6}, {x + 21, top + 10}, {x + 24, top + 14}, {x + 28, top + 21},
                                      {x + 31, top + 26}};
            p.insert(p.end(), rider.begin(), rider.end());
        }
        // The last rider's front wheel, then down to the track beyond.
        std::vector<GPoint> front{{2421, 628}, {2421, 649}};
        p.insert(p.end(), front.begin(), front.end());
        g.push_back({"cyclists", EdgeKind::Obstacle, p});
        // The bicycles: wheels standing on the ramp, frames, and the riders' legs down to the pedals.
        for (const Cyclist& c : Cyclists()) {
            const int x = c.x;
            g.push_back({"bicycle_wheel", EdgeKind::Obstacle, Ring(x + 8, c.rearHubY, 8)});
            g.push_back({"bicycle_wheel", EdgeKind::Obstacle, Ring(x + 26, c.frontHubY, 8)});
            const int hubR = static_cast<int>(std::lround(c.rearHubY));
            const int hubF = static_cast<int>(std::lround(c.frontHubY));
            g.push_back({"bicycle_frame",
                         EdgeKind::Obstacle,
                         {{x + 8, hubR}, {x + 14, hubR - 11}, {x + 25, hubF - 12}, {x + 26, hubF}}});
            g.push_back({"bicycle_frame", EdgeKind::Obstacle, {{x + 8, hubR}, {x + 17, hubR}, {x + 14, hubR - 11}}});
            g.push_back({"rider_leg", EdgeKind::Obstacle, {{x + 12, hubR - 14}, {x + 19, hubR - 8}, {x + 17, hubR}}});
        }
    }

    // The tunnel: the portal's face, two pixels thick, above the opening, the opening's ceiling, and the shutter
    // that closes it, down to the path.
    g.push_back({"tunnel",
                 EdgeKind::Portal,
                 {{3064, 455},
                  {3064, L.tunnelLintelY},
                  {L.tunnelEndX - 1, L.tunnelLintelY},
                  {L.tunnelEndX, L.tunnelLintelY - 1},
                  {L.tunnelEndX, L.tunnelPathY + 1}}});
    g.push_back({"portal_face", EdgeKind::Portal, {{3063, 455}, {3063, L.tunnelLintelY}}});
    return g;
}

}  // namespace

const StageLayout& Layout() {
    static const StageLayout layout;
    return layout;
}

const std::vector<Cyclist>& Cyclists() {
    static const std::vector<Cyclist> cyclists = [] {
        std::vector<Cyclist> v;
        const int helmetTops[] = {610, 601, 593};
        for (int i = 0; i < 3; ++i) {
            const int x = kRampFoot.x + 35 * i;
            v.push_back({x, helmetTops[i], RampY(x + 8) - 8.5, RampY(x + 26) - 8.5});
        }
        return v;
    }();
    return cyclists;
}

const std::vector<GroundLine>& StageGround() {
    static const std::vector<GroundLine> ground = Build();
    return ground;
}

const GroundLine& GroundByName(std::string_view name) {
    for (const GroundLine& l : StageGround())
        if (l.name == name) return l;
    std::fprintf(stderr, "no ground line named %.*s\n", int(name.size()), name.data());
    std::abort();
}

std::vector<GPoint> SegmentPixels(GPoint a, GPoint b) {
    std::vector<GPoint> out;
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    for (;;) {
        out.push_back({x, y});
        if (x == b.x && y == b.y) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return out;
}

}  // namespace qvart
