// ground.cpp -- stage 1's ground as line figures: building, stairwell, street, embankment, river path, obstacles,
// tunnel.
//
// The runner (32 x 32) tests only the pixels under its feet and the four rows above them, so the design rules are:
// walls it must pass through have an opening over those rows; tops it may land on are flat or rise at most
// 3 pixels per column; obstacles stand at most ~56 pixels above the path (a jump rises 91); nothing hangs low
// enough over a floor to catch a jump. docs/assets.md explains the layout.
#include "ground.h"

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
    g.push_back({"stairwell_inner_wall", EdgeKind::Wall, {{260, L.topFloorY}, {260, 477}}});
    // The stairwell's outer wall, open below for the street door.
    g.push_back({"stairwell_wall", EdgeKind::Wall, {{403, 126}, {403, L.doorTop}}});

    // The street, then the embankment down to the river path.
    g.push_back({"street", EdgeKind::Floor, {{404, L.streetY}, {800, L.streetY}}});
    g.push_back({"embankment", EdgeKind::Slope, {{800, L.streetY}, {1200, 671}}});
    // The river path: level, a small rise, level past the obstacles, then a gentle rise to the goal and the tunnel.
    g.push_back(
        {"river_path",
         EdgeKind::Track,
         {{1200, 671}, {1420, 671}, {1520, 669}, {2440, 669}, {2800, L.goalPathY}, {L.tunnelEndX, L.goalPathY}}});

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
    // The little dog, facing the runner: head, back, tail.
    g.push_back({"dog",
                 EdgeKind::Obstacle,
                 {{1738, 668},
                  {1738, 652},
                  {1739, 649},
                  {1741, 647},
                  {1744, 646},
                  {1749, 646},
                  {1752, 648},
                  {1754, 651},
                  {1758, 652},
                  {1777, 652},
                  {1779, 650},
                  {1781, 649},
                  {1783, 651},
                  {1783, 668}}});
    // A walker in a long coat: coat edges, shoulders, head.
    g.push_back({"person",
                 EdgeKind::Obstacle,
                 {{2133, 668},
                  {2133, 631},
                  {2135, 628},
                  {2139, 627},
                  {2140, 620},
                  {2142, 617},
                  {2145, 615},
                  {2148, 615},
                  {2151, 617},
                  {2153, 620},
                  {2154, 627},
                  {2158, 628},
                  {2160, 631},
                  {2160, 668}}});
    // Three cyclists riding close together: first rear wheel, the riders' backs and helmets, last front wheel.
    {
        std::vector<GPoint> p{{2320, 668}, {2320, 656}, {2321, 648}};
        for (int i = 0; i < 3; ++i) {
            int x = 2320 + 34 * i;
            std::vector<GPoint> rider{{x + 2, 641},  {x + 4, 634},  {x + 9, 630},  {x + 20, 627}, {x + 23, 622},
                                      {x + 26, 620}, {x + 30, 621}, {x + 32, 624}, {x + 33, 628}};
            p.insert(p.end(), rider.begin(), rider.end());
        }
        // The last rider's arms down to the bars, then the front wheel.
        std::vector<GPoint> front{{2421, 638}, {2423, 648}, {2424, 655}, {2424, 668}};
        p.insert(p.end(), front.begin(), front.end());
        g.push_back({"cyclists", EdgeKind::Obstacle, p});
    }

    // The tunnel: the portal's face above the opening, the opening's ceiling, and the shutter that closes it.
    g.push_back({"tunnel",
                 EdgeKind::Portal,
                 {{3063, 455}, {3063, L.tunnelLintelY}, {L.tunnelEndX, L.tunnelLintelY}, {L.tunnelEndX, L.goalPathY}}});
    return g;
}

}  // namespace

const StageLayout& Layout() {
    static const StageLayout layout;
    return layout;
}

const std::vector<GroundLine>& StageGround() {
    static const std::vector<GroundLine> ground = Build();
    return ground;
}

const GroundLine& GroundByName(const std::string& name) {
    for (const GroundLine& l : StageGround())
        if (l.name == name) return l;
    std::fprintf(stderr, "no ground line named %s\n", name.c_str());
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
