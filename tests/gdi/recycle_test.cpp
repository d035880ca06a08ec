// recycle_test.cpp -- a new bitmap is black wherever nothing has been drawn on it yet, also when its pixel store
// is one that a deleted bitmap of the same shape drew on.
#include "gdi_fixture.h"

#include <functional>
#include <string>

using namespace gdit;

namespace {

// Draws over a whole canvas of that shape and deletes it, so that the next one of the shape may get its store.
void Scribble(int w, int h, bool mono) {
    BitmapDC old(w, h, mono);
    old.Fill(mono ? kWhite : RGB(200, 100, 50));
}

// The first pixel of c that is not what expect says, or "".
std::string Mismatch(const BitmapDC& c, const std::function<COLORREF(int, int)>& expect) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.At(x, y) != expect(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

struct RecycleCase {
    const char* name;
    bool mono;
    // What is drawn on the new canvas before it is read; the expected picture then.
    std::function<void(const BitmapDC&, const BitmapDC&)> draw;
    std::function<COLORREF(int, int)> expect;
};

TEST(GdiRecycledBitmap, ReadsBlackWhereverNothingWasDrawnSince) {
    OpenWindow(64, 48);
    BitmapDC sprite(9, 6);
    FillPattern(sprite);
    sprite.Set(1, 1, kKey);
    auto spriteOrBlack = [](int x, int y) { return x == 1 && y == 1 ? kBlack : Pattern(x, y); };
    const RecycleCase cases[] = {
        {"nothing drawn", false, [](const BitmapDC&, const BitmapDC&) {}, [](int, int) { return kBlack; }},
        {"a mask, nothing drawn", true, [](const BitmapDC&, const BitmapDC&) {}, [](int, int) { return kBlack; }},
        {"a keyed sprite in a corner", false,
         [](const BitmapDC& c, const BitmapDC& s) { TransparentBlt(c.dc(), 0, 0, 4, 3, s.dc(), 0, 0, 4, 3, kKey); },
         [&](int x, int y) { return x < 4 && y < 3 ? spriteOrBlack(x, y) : kBlack; }},
        {"a keyed sprite over the whole bitmap", false,
         [](const BitmapDC& c, const BitmapDC& s) { TransparentBlt(c.dc(), 0, 0, 9, 6, s.dc(), 0, 0, 9, 6, kKey); },
         spriteOrBlack},
        {"a keyed sprite stretched over the whole bitmap", false,
         [](const BitmapDC& c, const BitmapDC& s) { TransparentBlt(c.dc(), 0, 0, 9, 6, s.dc(), 0, 0, 3, 2, kKey); },
         [&](int x, int y) { return spriteOrBlack(x / 3, y / 3); }},
        {"an opaque copy over part of it", false,
         [](const BitmapDC& c, const BitmapDC& s) { BitBlt(c.dc(), 2, 1, 4, 3, s.dc(), 0, 0, SRCCOPY); },
         [](int x, int y) {
             if (x < 2 || x >= 6 || y < 1 || y >= 4) return kBlack;
             return x - 2 == 1 && y - 1 == 1 ? kKey : Pattern(x - 2, y - 1);
         }},
        {"one pixel", false, [](const BitmapDC& c, const BitmapDC&) { c.Set(8, 5, kWhite); },
         [](int x, int y) { return x == 8 && y == 5 ? kWhite : kBlack; }},
    };
    for (const RecycleCase& c : cases) {
        Scribble(9, 6, c.mono);
        BitmapDC fresh(9, 6, c.mono);
        c.draw(fresh, sprite);
        EXPECT_EQ(Mismatch(fresh, c.expect), "") << c.name;
    }
}

TEST(GdiRecycledBitmap, StoreRecycledTwiceForgetsNeitherOwnersDrawing) {
    OpenWindow(64, 48);
    {
        BitmapDC first(9, 6);
        first.Set(8, 5, kWhite);
    }
    {
        BitmapDC second(9, 6);  // never reads the corner the first one drew on
        second.Set(0, 0, kWhite);
    }
    BitmapDC third(9, 6);
    EXPECT_EQ(Mismatch(third, [](int, int) { return kBlack; }), "");
}

TEST(GdiRecycledBitmap, CopiesOutOfItCarryBlackToo) {
    OpenWindow(64, 48);
    Scribble(9, 6, false);
    BitmapDC fresh(9, 6), target(9, 6);
    target.Fill(kWhite);
    BitBlt(target.dc(), 0, 0, 9, 6, fresh.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(Mismatch(target, [](int, int) { return kBlack; }), "");
    Scribble(9, 6, true);
    BitmapDC mask(9, 6, true);
    target.Fill(kWhite);
    SetTextColor(target.dc(), kBlack);
    SetBkColor(target.dc(), kWhite);
    BitBlt(target.dc(), 0, 0, 9, 6, mask.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(Mismatch(target, [](int, int) { return kBlack; }), "") << "from a mask";
}

}  // namespace
