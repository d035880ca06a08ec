// panels.cpp -- the start button, the result panel, the cursor picture and the sheet of yellow faces.
#include "palette.h"
#include "pi.h"
#include "pictures.h"
#include "text.h"

#include <cmath>

namespace qvart {

// Draws four small pictures, each in a function that creates its own canvas, paints it and returns
// it, so they share no state and can be called in any order. Pixels that nothing paints keep the
// colour the canvas was created with. The faces share one helper that paints from back to front at
// a given cell corner, so the order of its fills decides what stays visible.
Canvas StartButton() {
    Canvas c(195, 94, kStartBlue);
    TextStyle style;
    style.family = "NanumSquare";
    style.style = "ExtraBold";
    style.pixelSize = 40;
    style.tracking = 1;
    TextMask label = RenderText("게임 시작", style);
    // Centring goes by the ink's bounds, not by the size of the whole text mask. Halving is in
    // whole pixels: ink 150 wide leaves 45 over, which gives a start of 22.
    int w = label.inkRight - label.inkLeft, h = label.inkBottom - label.inkTop;
    DrawText(c, label, (c.Width() - w) / 2, (c.Height() - h) / 2, kWhite);
    return c;
}

Canvas ResultPanel() {
    Canvas c(640, 480, kPanelGrey);
    // The left 224 columns turn magenta over the full height, which leaves 640 - 224 = 416 columns
    // grey.
    c.FillRect(0, 0, 224, 480, kMagenta);
    return c;
}

Canvas CursorPicture() {
    // A pointer arrow, black outline and white inside, tip at the top-left pixel (the mouse point).
    static const char* const rows[16] = {
        "X...............", "XX..............", "XWX.............", "XWWX............",
        "XWWWX...........", "XWWWWX..........", "XWWWWWX.........", "XWWWWWWX........",
        "XWWWWWWWX.......", "XWWWWWWWWX......", "XWWWWWXXXXX.....", "XWWXWWX.........",
        "XWX.XWWX........", "XX..XWWX........", "X....XWWX.......", ".....XXXX.......",
    };
    Canvas c(16, 16, kMagenta);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // A dot matches neither test and so leaves the magenta ground. Every row string needs
            // its 16 characters, since x runs over all of them.
            if (rows[y][x] == 'X') c.Set(x, y, kBlack);
            if (rows[y][x] == 'W') c.Set(x, y, kWhite);
        }
    return c;
}

namespace {

// (cx0, cy0) is the top-left corner of a 32 x 32 cell and all positions are offsets from it. The
// outer radius of 14.5 round the centre at 16 keeps 1.5 pixels clear on each side, so neighbouring
// faces don't touch.
void Face(Canvas& c, int cx0, int cy0, int kind) {
    Vec ctr{cx0 + 16.0, cy0 + 16.0};
    FillShape(c, Shape(EllipsePath(ctr, 14.5, 14.5)), kFaceInk, Fill::Exact);
    // Painted over the larger ink disc, this leaves a ring 14.5 - 13.2 = 1.3 pixels wide as the
    // outline.
    FillShape(c, Shape(EllipsePath(ctr, 13.2, 13.2)), kFaceYellow, Fill::Exact);
    FillShape(c, Shape(EllipsePath(ctr + Vec{3, 4}, 10.5, 9.5)), kFaceYellow, Fill::Exact);
    // A crescent of shade on the lower right.
    Shape shade(EllipsePath(ctr, 13.2, 13.2));
    // Moving the hole up and left by about 2.8 pixels along the diagonal puts its lower right edge
    // near 9.8 from the centre, against 13.2 for the disc, so the crescent is about 3.4 wide
    // there.
    shade.AddHole(EllipsePath(ctr + Vec{-2, -2}, 12.6, 12.6));
    FillShape(c, shade, kFaceShade, Fill::Exact);
    auto eye = [&](double x, double y, double rx, double ry) {
        FillShape(c, Shape(EllipsePath({cx0 + x, cy0 + y}, rx, ry)), kFaceInk, Fill::Exact);
    };
    auto line = [&](const Path& p, double w, Colour col) { FillShape(c, Stroke(p, w), col, Fill::Exact); };
    switch (kind) {
        case 0:  // smile
            eye(11, 12, 1.8, 2.6);
            eye(21, 12, 1.8, 2.6);
            line(ArcPath({cx0 + 16.0, cy0 + 17.0}, 7, 6, 0.3, 2.84), 1.8, kFaceInk);
            break;
        case 1:  // big grin
            eye(11, 12, 1.8, 2.4);
            eye(21, 12, 1.8, 2.4);
            FillShape(c, Shape(ArcPath({cx0 + 16.0, cy0 + 18.0}, 8, 7, 0, kPi)), kFaceInk, Fill::Exact);
            FillShape(c, Shape(ArcPath({cx0 + 16.0, cy0 + 19.0}, 6, 4.5, 0.2, 2.94)), kFaceMouth, Fill::Exact);
            // Has to come after both mouth fills, as the white band lies across the top of them.
            FillShape(c, Shape(RectPath(cx0 + 10.5, cy0 + 18.5, cx0 + 21.5, cy0 + 20.5)), kWhite, Fill::Exact);
            break;
        case 2:  // surprised
            eye(11, 11, 2.2, 3.0);
            eye(21, 11, 2.2, 3.0);
            FillShape(c, Shape(EllipsePath({cx0 + 16.0, cy0 + 22.0}, 3.5, 4.2)), kFaceInk, Fill::Exact);
            FillShape(c, Shape(EllipsePath({cx0 + 16.0, cy0 + 22.5}, 2.0, 2.6)), kFaceMouth, Fill::Exact);
            break;
        case 3:  // cross
            line({{cx0 + 8.0, cy0 + 8.0}, {cx0 + 14.0, cy0 + 11.0}}, 1.8, kFaceInk);
            line({{cx0 + 24.0, cy0 + 8.0}, {cx0 + 18.0, cy0 + 11.0}}, 1.8, kFaceInk);
            eye(11, 14, 1.6, 2.0);
            eye(21, 14, 1.6, 2.0);
            line(ArcPath({cx0 + 16.0, cy0 + 27.0}, 6, 4, 3.6, 5.8), 1.8, kFaceInk);
            break;
        case 4:  // wink
            eye(11, 12, 1.8, 2.6);
            line({{cx0 + 18.0, cy0 + 12.0}, {cx0 + 21.0, cy0 + 10.5}, {cx0 + 24.0, cy0 + 12.0}}, 1.8, kFaceInk);
            line(ArcPath({cx0 + 16.0, cy0 + 17.0}, 7, 6, 0.4, 2.7), 1.8, kFaceInk);
            FillShape(c, Shape(EllipsePath({cx0 + 19.0, cy0 + 24.0}, 2.5, 2.0)), kFaceMouth, Fill::Exact);
            break;
        default:  // dizzy
            // s is -1, then 1, giving eye centres at 10.5 and 21.5, each crossed by two diagonals.
            for (int s = -1; s <= 1; s += 2) {
                double ex = 16 + 5.5 * s;
                line({{cx0 + ex - 2.5, cy0 + 9.5}, {cx0 + ex + 2.5, cy0 + 14.5}}, 1.6, kFaceInk);
                line({{cx0 + ex + 2.5, cy0 + 9.5}, {cx0 + ex - 2.5, cy0 + 14.5}}, 1.6, kFaceInk);
            }
            line(Wobble({{cx0 + 9.0, cy0 + 22.0}, {cx0 + 23.0, cy0 + 22.0}}, 1.5, 3, 4), 1.6, kFaceInk);
            break;
    }
}

}  // namespace

Canvas GoalFaces() {
    Canvas c(128, 64, kMagenta);
    // Four faces to a row: i = 3 lands at (96, 0) and i = 4 at (0, 32). Six faces leave the last
    // two cells magenta.
    for (int i = 0; i < 6; ++i) Face(c, (i % 4) * 32, (i / 4) * 32, i);
    return c;
}

}  // namespace qvart
