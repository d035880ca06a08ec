// ground.h -- the one description of stage 1's ground: the stage picture and its collision picture both follow it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvart {

constexpr int kStageWidth = 3200;
constexpr int kStageHeight = 720;

struct GPoint {
    int x;
    int y;
};

// What a line is for the runner; the stage picture draws each kind as the matching surface.
enum class EdgeKind { Wall, Floor, Stair, Slope, Track, Obstacle, Portal };

// One line figure: consecutive points joined by one-pixel lines in the collision picture.
struct GroundLine {
    std::string name;
    EdgeKind kind;
    std::vector<GPoint> points;
};

// Every solid line of the stage, in stage pixels (y grows downwards).
const std::vector<GroundLine>& StageGround();

// The line with this name; aborts if there is none (the names are fixed in ground.cpp).
const GroundLine& GroundByName(std::string_view name);

// The pixels of the segment a-b as the collision picture has them (Bresenham, both ends included).
std::vector<GPoint> SegmentPixels(GPoint a, GPoint b);

// Where things stand, for the picture and for the checks.
struct StageLayout {
    GPoint playerStart{20, 180};
    GPoint goalPos{2933, 623};
    GPoint goalSize{18, 32};
    int topFloorY = 215;
    int streetY = 478;
    int goalPathY = 655;     // the hollow in the path under the goal: its feet stand on it
    int hollowFrom = 2920;   // the hollow dips from here ...
    int hollowTo = 2965;     // ... and is back up at the tunnel's level here
    int tunnelPathY = 646;   // the path from the hollow into the tunnel
    int outerWallEnd = 455;  // the stairwell's outer wall; its street door spans the rows below, to 476
    int tunnelLintelY = 505;
    int tunnelEndX = 3124;
};
const StageLayout& Layout();

// One of the three cyclists riding up the ramp at the start of the path's last piece. Their backs, helmets and
// arms are a ground line; their bicycles stand on the ramp.
struct Cyclist {
    int x;            // the bicycle's left column: the rear wheel's rim
    int helmetTop;    // the top row of the helmet
    double rearHubY;  // the wheels' centres, rims of radius 8 standing on the ramp
    double frontHubY;
};
const std::vector<Cyclist>& Cyclists();

}  // namespace qvart
