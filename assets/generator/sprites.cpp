// sprites.cpp -- the player's stick-figure sheet and the goal's person, drawn pose by pose in exact colours.
#include "palette.h"
#include "pi.h"
#include "pictures.h"

#include <cmath>

namespace qvart {
namespace {

constexpr double kFoot = 30.6;  // foot joints sit here so the feet fill the cell's bottom row

// A stick figure: head centre, neck, hip, and elbow/hand, knee/foot for the far and the near side.
struct Pose {
    Vec head, neck, hip;
    Vec farElbow, farHand, nearElbow, nearHand;
    Vec farKnee, farFoot, nearKnee, nearFoot;
    double facing = 1;  // +1 right, -1 left, 0 to the front (two eyes)
};

void Limb(Canvas& c, Vec a, Vec b, Vec d, double width = 2.3) {
    FillShape(c, Stroke({a, b, d}, width), kPlayerLimb, Fill::Exact);
}

void DrawStickFigure(Canvas& c, const Pose& p) {
    Vec shoulder = Lerp(p.neck, p.hip, 0.16);
    Limb(c, shoulder, p.farElbow, p.farHand);
    Limb(c, p.hip, p.farKnee, p.farFoot);
    FillShape(c, Stroke({p.neck, p.hip}, 2.5), kPlayerLimb, Fill::Exact);
    Limb(c, p.hip, p.nearKnee, p.nearFoot);
    Limb(c, shoulder, p.nearElbow, p.nearHand);
    // The oval head with a dark red rim and the eyes showing where it looks.
    double tilt = std::atan2(p.head.x - p.neck.x, p.neck.y - p.head.y);
    FillShape(c, Shape(EllipsePath(p.head, 5.3, 6.1, tilt, 24)), kPlayerLimb, Fill::Exact);
    FillShape(c, Shape(EllipsePath(p.head, 4.2, 5.0, tilt, 24)), kPlayerHead, Fill::Exact);
    auto eye = [&](double dx, double dy) {
        c.Set(static_cast<int>(std::floor(p.head.x + dx)), static_cast<int>(std::floor(p.head.y + dy)), kPlayerLimb);
        c.Set(static_cast<int>(std::floor(p.head.x + dx)), static_cast<int>(std::floor(p.head.y + dy + 1)),
              kPlayerLimb);
    };
    if (p.facing == 0) {
        eye(-2, -1.5);
        eye(1.2, -1.5);
    } else {
        eye(p.facing > 0 ? 1.6 : -2.4, -1.5);
    }
}

// A spiky yellow burst centred at (cx, cy): `spikes` points between radii r0 and r1.
void Burst(Canvas& c, Vec ctr, double r0, double r1, int spikes, double turn, Colour colour, double squash = 1) {
    Path p;
    for (int i = 0; i < spikes * 2; ++i) {
        double a = turn + kPi * i / spikes;
        double r = i % 2 == 0 ? r1 : r0;
        p.push_back({ctr.x + r * std::cos(a), ctr.y + r * std::sin(a) * squash});
    }
    FillShape(c, Shape(p), colour, Fill::Exact);
}

// A small four-point star of white sparks.
void Spark(Canvas& c, int x, int y, int size) {
    for (int k = -size; k <= size; ++k) {
        c.Set(x + k, y, kWhite);
        c.Set(x, y + k, kWhite);
    }
    if (size >= 2) {
        c.Set(x - 1, y - 1, kWhite);
        c.Set(x + 1, y + 1, kWhite);
        c.Set(x + 1, y - 1, kWhite);
        c.Set(x - 1, y + 1, kWhite);
    }
}

Pose Standing(int bob, int arm) {
    Pose p;
    p.head = {16, 6.2 + bob};
    p.neck = {16, 11.8 + bob};
    p.hip = {16, 20.8};
    p.farElbow = {21.5, 15.0 + bob};
    p.farHand = {26.2, 16.6 + arm};
    p.nearElbow = {10.5, 15.0 + bob};
    p.nearHand = {5.8, 16.6 + arm};
    p.farKnee = {20.5, 25.6};
    p.farFoot = {24.5, kFoot};
    p.nearKnee = {11.5, 25.6};
    p.nearFoot = {7.5, kFoot};
    p.facing = 0;
    return p;
}

// Four frames of running to the right: stride, passing, stride on the other leg, passing.
Pose Running(int frame) {
    Pose p;
    bool passing = frame % 2 == 1;
    double lift = passing ? -1.2 : 0;
    p.hip = {14.5, 19.8 + lift};
    p.neck = {18.8, 11.6 + lift};
    p.head = {21.2, 6.4 + lift};
    // Leg and arm positions as (knee, foot) and (elbow, hand) pairs.
    Vec reachK{21.0, 24.6}, reachF{26.0, kFoot};
    Vec pushK{10.0, 25.0}, pushF{5.0, 27.0};
    Vec supportK{15.2, 25.2}, supportF{13.5, kFoot};
    Vec swingK{21.8, 21.2}, swingF{21.5, 27.2};
    Vec fwdE{22.5, 14.2}, fwdH{25.0, 10.5};
    Vec backE{13.5, 15.8}, backH{9.0, 18.5};
    Vec halfFwdE{21.0, 16.0}, halfFwdH{24.0, 14.0};
    Vec halfBackE{15.0, 16.6}, halfBackH{11.5, 19.5};
    bool nearLeads = frame < 2;
    if (!passing) {
        (nearLeads ? p.nearKnee : p.farKnee) = reachK;
        (nearLeads ? p.nearFoot : p.farFoot) = reachF;
        (nearLeads ? p.farKnee : p.nearKnee) = pushK;
        (nearLeads ? p.farFoot : p.nearFoot) = pushF;
        (nearLeads ? p.nearElbow : p.farElbow) = backE;
        (nearLeads ? p.nearHand : p.farHand) = backH;
        (nearLeads ? p.farElbow : p.nearElbow) = fwdE;
        (nearLeads ? p.farHand : p.nearHand) = fwdH;
    } else {
        (nearLeads ? p.nearKnee : p.farKnee) = supportK;
        (nearLeads ? p.nearFoot : p.farFoot) = supportF;
        (nearLeads ? p.farKnee : p.nearKnee) = swingK;
        (nearLeads ? p.farFoot : p.nearFoot) = swingF;
        (nearLeads ? p.nearElbow : p.farElbow) = halfFwdE;
        (nearLeads ? p.nearHand : p.farHand) = halfFwdH;
        (nearLeads ? p.farElbow : p.nearElbow) = halfBackE;
        (nearLeads ? p.farHand : p.nearHand) = halfBackH;
    }
    p.facing = 1;
    return p;
}

// Gathered for the take-off: knees bent wide, body low and forward, one arm swung back, one forward.
Pose Crouch(double depth) {
    Pose p;
    p.hip = {15.0, 21.0 + 2.8 * depth};
    p.neck = {18.0, 13.6 + 3.2 * depth};
    p.head = {19.8, 8.2 + 3.2 * depth};
    p.farKnee = {21.5, 24.5 + depth};
    p.farFoot = {22.0, kFoot};
    p.nearKnee = {9.5, 25.0 + depth};
    p.nearFoot = {9.5, kFoot};
    p.farElbow = {12.0, 17.5 + 2 * depth};
    p.farHand = {7.5, 19.0 + 2 * depth};
    p.nearElbow = {21.5, 18.0 + 2 * depth};
    p.nearHand = {24.5, 20.5 + 2 * depth};
    p.facing = 1;
    return p;
}

Pose Airborne() {
    Pose p;
    p.hip = {15.0, 18.5};
    p.neck = {17.5, 10.4};
    p.head = {19.0, 5.2};
    p.nearKnee = {21.5, 20.5};
    p.nearFoot = {24.0, 26.5};
    p.farKnee = {11.0, 24.5};
    p.farFoot = {7.5, kFoot};
    p.nearElbow = {22.0, 9.5};
    p.nearHand = {25.5, 4.2};  // a fist thrown up and forward
    p.farElbow = {12.0, 15.0};
    p.farHand = {8.0, 12.5};
    p.facing = 1;
    return p;
}

// Struck from the front: the head snaps back, the knees give, the body goes down backwards.
Pose Hit(int stage) {
    Pose p;
    p.facing = 1;
    switch (stage) {
        case 0:
            p.head = {13.0, 7.0}, p.neck = {15.0, 12.4}, p.hip = {17.0, 21.0};
            p.nearElbow = {21.5, 12.0}, p.nearHand = {25.0, 8.5}, p.farElbow = {11.0, 14.5}, p.farHand = {7.5, 11.0};
            p.nearKnee = {20.0, 25.8}, p.nearFoot = {22.0, kFoot}, p.farKnee = {14.0, 26.0}, p.farFoot = {10.5, kFoot};
            break;
        case 1:
            p.head = {9.5, 11.0}, p.neck = {12.5, 15.4}, p.hip = {17.5, 22.5};
            p.nearElbow = {18.5, 13.0}, p.nearHand = {22.5, 10.0}, p.farElbow = {8.5, 17.5}, p.farHand = {5.0, 14.0};
            p.nearKnee = {22.5, 25.0}, p.nearFoot = {24.5, kFoot}, p.farKnee = {20.0, 27.0}, p.farFoot = {16.0, kFoot};
            break;
        case 2:
            p.head = {6.5, 17.0}, p.neck = {10.0, 20.4}, p.hip = {17.0, 26.0};
            p.nearElbow = {13.5, 15.5}, p.nearHand = {16.5, 12.0}, p.farElbow = {6.0, 23.5}, p.farHand = {3.0, 21.0};
            p.nearKnee = {22.0, 22.5}, p.nearFoot = {27.5, 25.0}, p.farKnee = {22.5, 27.5}, p.farFoot = {26.5, kFoot};
            break;
        default:
            p.head = {5.5, 23.5}, p.neck = {9.5, 26.0}, p.hip = {17.5, 28.5};
            p.nearElbow = {12.5, 22.0}, p.nearHand = {15.5, 19.5}, p.farElbow = {6.5, 29.0}, p.farHand = {3.0, kFoot};
            p.nearKnee = {23.0, 23.5}, p.nearFoot = {28.0, 27.0}, p.farKnee = {23.5, 27.5}, p.farFoot = {29.0, kFoot};
            break;
    }
    return p;
}

Pose Lying() {
    Pose p;
    p.facing = 0;
    p.head = {5.8, 25.5};
    p.neck = {10.5, 28.6};
    p.hip = {20.0, 29.4};
    p.nearElbow = {14.0, 25.5}, p.nearHand = {17.5, 24.5};
    p.farElbow = {8.5, kFoot}, p.farHand = {3.0, kFoot};
    p.nearKnee = {24.5, 27.0}, p.nearFoot = {29.5, 28.5};
    p.farKnee = {25.0, kFoot}, p.farFoot = {30.0, kFoot};
    return p;
}

Canvas Cell() { return Canvas(32, 32, kMagenta); }

void PutCell(Canvas& sheet, const Canvas& cell, int index, bool mirror = false) {
    sheet.Blit(cell, 0, 0, 32, 32, (index % 8) * 32, (index / 8) * 32, mirror);
}

}  // namespace

Canvas PlayerSheet() {
    Canvas sheet(256, 256, kMagenta);
    const int bob[4] = {0, 1, 1, 0};
    const int arm[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        Canvas cell = Cell();
        DrawStickFigure(cell, Standing(bob[i], arm[i]));
        PutCell(sheet, cell, i);
        if (i == 0) PutCell(sheet, cell, 16);  // the spare copy of the first standing frame
    }
    {
        Canvas cell = Cell();
        DrawStickFigure(cell, Airborne());
        PutCell(sheet, cell, 8);
    }
    {
        Canvas cell = Cell();
        Burst(cell, {16, 31.5}, 3.0, 8.5, 8, 0.2, kPlayerBurst, 0.75);
        DrawStickFigure(cell, Crouch(0.5));
        PutCell(sheet, cell, 9);
    }
    {
        Canvas cell = Cell();
        Burst(cell, {16, 31.5}, 6.5, 15.5, 11, 0.35, kPlayerBurst, 0.8);
        DrawStickFigure(cell, Crouch(1.0));
        PutCell(sheet, cell, 10);
    }
    for (int i = 0; i < 4; ++i) {
        Canvas cell = Cell();
        DrawStickFigure(cell, Running(i));
        PutCell(sheet, cell, 17 + i);
        PutCell(sheet, cell, 24 + i, true);  // running left is the mirror image
    }
    const int sparks[4][3][3] = {
        {{6, 3, 2}, {20, 2, 2}, {5, 11, 1}},
        {{3, 6, 2}, {15, 5, 2}, {2, 14, 1}},
        {{2, 11, 2}, {12, 10, 1}, {10, 14, 1}},
        {{2, 18, 1}, {10, 19, 1}, {2, 15, 1}},
    };
    for (int i = 0; i < 4; ++i) {
        Canvas cell = Cell();
        DrawStickFigure(cell, Hit(i));
        for (const auto& s : sparks[i]) Spark(cell, s[0], s[1], s[2]);
        PutCell(sheet, cell, 32 + i);
    }
    {
        Canvas cell = Cell();
        DrawStickFigure(cell, Lying());
        PutCell(sheet, cell, 36);
    }
    return sheet;
}

// ---- the goal: a person in a white shirt and dark trousers, 18 x 32 ----

namespace {

struct Person {
    double lean = 0;  // radians, positive folds the upper body to the left (towards the runner)
    double drop = 0;  // how far the upper body sinks (breathing, doubling over)
    double hipX = 9;  // doubling over pushes the hips back
    bool bentOver = false;
    Vec headOffset{0, 0};
};

void Pix(Canvas& c, Vec v, Colour col) {
    c.Set(static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)), col);
}

// Faces left, towards where the runner comes from. Returns where the head ended up.
Vec DrawPerson(Canvas& c, const Person& p) {
    auto fill = [&](const Path& path, Colour col) { FillShape(c, Shape(path), col, Fill::Exact); };
    auto line = [&](const Path& path, double w, Colour col) { FillShape(c, Stroke(path, w), col, Fill::Exact); };
    // Legs from the hips to the shoes, which stay planted.
    double hx = p.hipX - 9;
    fill({{5.0 + hx, 19.0},
          {13.0 + hx, 19.0},
          {12.8, 29.6},
          {9.6, 29.6},
          {9.2 + hx * 0.5, 22.5},
          {8.6, 29.6},
          {5.3, 29.6}},
         kGoalOutline);
    fill({{6.0 + hx, 19.5},
          {12.0 + hx, 19.5},
          {11.9, 29.2},
          {10.4, 29.2},
          {9.2 + hx * 0.5, 21.5},
          {7.8, 29.2},
          {6.3, 29.2}},
         kGoalTrousers);
    fill({{3.5, 29.0}, {9.0, 29.0}, {9.0, 32.0}, {3.0, 32.0}}, kGoalOutline);
    fill({{9.5, 29.0}, {14.0, 29.0}, {14.5, 32.0}, {9.5, 32.0}}, kGoalOutline);

    // Upper body: a white shirt turned about the hips.
    double s = std::sin(p.lean), k = std::cos(p.lean);
    Vec hip{p.hipX, 19.5};
    auto turn = [&](double x, double y) {  // x, y relative to the hip, upright
        return Vec{hip.x + x * k + y * s, hip.y + p.drop - x * s + y * k};
    };
    double top = p.bentOver ? -9.0 : -10.8;
    fill(
        {turn(-4.6, 0.5), turn(4.6, 0.5), turn(4.4, top + 1.2), turn(2.0, top), turn(-2.0, top), turn(-4.4, top + 1.2)},
        kGoalOutline);
    fill({turn(-3.6, -0.2), turn(3.6, -0.2), turn(3.4, top + 1.8), turn(1.6, top + 0.9), turn(-1.6, top + 0.9),
          turn(-3.4, top + 1.8)},
         kGoalShirt);
    if (p.bentOver) {
        // Both arms wrapped round the stomach.
        line({turn(-3.4, top + 2.0), turn(-4.4, -3.0), turn(-0.5, -1.6)}, 1.6, kGoalOutline);
        Pix(c, turn(0.2, -1.6), kGoalSkin);
    } else {
        line({turn(-4.2, top + 2.2), turn(-5.2, -3.4), turn(-4.8, -1.2)}, 1.6, kGoalOutline);
        line({turn(4.2, top + 2.2), turn(5.2, -3.4), turn(4.8, -1.2)}, 1.6, kGoalOutline);
        Pix(c, turn(-4.8, -1.0), kGoalSkin);
        Pix(c, turn(4.8, -1.0), kGoalSkin);
    }
    // Head: outline, skin, hair on top and at the back (the right), an eye, a blush.
    Vec h = turn(-0.4, top - 3.4) + p.headOffset;
    fill(EllipsePath(h, 4.6, 5.0, 0, 20), kGoalOutline);
    fill(EllipsePath(h, 3.6, 4.0, 0, 20), kGoalSkin);
    fill({{h.x - 4.2, h.y - 1.5},
          {h.x - 3.0, h.y - 4.4},
          {h.x, h.y - 5.3},
          {h.x + 3.4, h.y - 4.4},
          {h.x + 4.5, h.y - 1.0},
          {h.x + 4.0, h.y + 2.5},
          {h.x + 2.2, h.y + 1.0},
          {h.x + 1.0, h.y - 2.4},
          {h.x - 2.5, h.y - 2.6}},
         kGoalHair);
    if (p.bentOver) {
        // Eyes squeezed shut.
        Pix(c, h + Vec{-2.6, 0.2}, kGoalOutline);
        Pix(c, h + Vec{-1.6, 0.6}, kGoalOutline);
    } else {
        Pix(c, h + Vec{-2.2, -0.6}, kGoalOutline);
        Pix(c, h + Vec{-2.2, 0.4}, kGoalOutline);
    }
    Pix(c, h + Vec{-1.0, 1.8}, kGoalBlush);
    return h;
}

Canvas GoalCell() { return Canvas(18, 32, kMagenta); }

void PutGoalCell(Canvas& sheet, const Canvas& cell, int index, bool mirror = false) {
    sheet.Blit(cell, 0, 0, 18, 32, (index % 4) * 18, (index / 4) * 32, mirror);
}

// White shock marks: short strokes fanning out from the head on its left.
void ShockMarks(Canvas& c, Vec head) {
    const double marks[4][4] = {
        {-5.5, -4.0, -8.5, -6.5}, {-6.2, -0.5, -9.8, -0.8}, {-5.5, 3.0, -8.5, 5.5}, {-2.5, -6.5, -3.8, -9.5}};
    for (const auto& m : marks)
        PixelLine(c, static_cast<int>(head.x + m[0]), static_cast<int>(head.y + m[1]), static_cast<int>(head.x + m[2]),
                  static_cast<int>(head.y + m[3]), kWhite);
}

}  // namespace

Canvas GoalSheet() {
    Canvas sheet(72, 64, kMagenta);
    for (int i = 0; i < 2; ++i) {
        Canvas cell = GoalCell();
        Person p;
        p.drop = i;  // breathing: the upper body sinks a pixel and rises again
        DrawPerson(cell, p);
        PutGoalCell(sheet, cell, i);
    }
    {
        // Doubled over from a blow from the left, with the impact flash there.
        Canvas cell = GoalCell();
        Person p;
        p.lean = 0.6;
        p.drop = 1.5;
        p.hipX = 12.5;
        p.bentOver = true;
        DrawPerson(cell, p);
        Burst(cell, {3.4, 20.5}, 1.8, 5.0, 6, 0.3, kGoalBurst, 1.15);
        PutGoalCell(sheet, cell, 4);
        PutGoalCell(sheet, cell, 5, true);
    }
    {
        // Knocked back by a blow from the left: head thrown back, shock marks on that side.
        Canvas cell = GoalCell();
        Person p;
        p.lean = -0.2;
        p.headOffset = {0.6, 0.4};
        Vec head = DrawPerson(cell, p);
        ShockMarks(cell, head);
        PutGoalCell(sheet, cell, 6);
        PutGoalCell(sheet, cell, 7, true);
    }
    return sheet;
}

}  // namespace qvart
