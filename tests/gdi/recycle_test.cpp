// recycle_test.cpp -- a new bitmap is black wherever nothing has been drawn on it yet, also when its pixel store
// is one that a deleted bitmap of the same shape drew on.
#include "gdi_fixture.h"

using namespace gdit;

namespace {

// Draws over a whole canvas of that shape and deletes it, so that the next one of the shape may get its store.
void Scribble(int w, int h, Format format) {
    MemoryDC old(w, h, format);
    old.Fill(format == Format::Mono ? kWhite : RGB(200, 100, 50));
}

COLORREF AllBlack(int, int) { return kBlack; }

struct RecycleCase {
    const char* name;
    Format format;
    // What is drawn on the new canvas before it is read; the expected picture then.
    std::function<void(const MemoryDC&, const MemoryDC&)> draw;
    std::function<COLORREF(int, int)> expect;
};

TEST(GdiRecycledBitmap, ReadsBlackWhereverNothingWasDrawnSince) {
    MemoryDC sprite(9, 6);
    FillPattern(sprite);
    sprite.Set(1, 1, kKey);
    auto spriteOrBlack = [](int x, int y) { return x == 1 && y == 1 ? kBlack : Pattern(x, y); };
    const RecycleCase cases[] = {
        {"nothing drawn", Format::Colour, [](const MemoryDC&, const MemoryDC&) {}, AllBlack},
        {"a mask, nothing drawn", Format::Mono, [](const MemoryDC&, const MemoryDC&) {}, AllBlack},
        {"a keyed sprite in a corner", Format::Colour,
         [](const MemoryDC& c, const MemoryDC& s) { TransparentBlt(c.dc(), 0, 0, 4, 3, s.dc(), 0, 0, 4, 3, kKey); },
         [&](int x, int y) { return x < 4 && y < 3 ? spriteOrBlack(x, y) : kBlack; }},
        {"a keyed sprite over the whole bitmap", Format::Colour,
         [](const MemoryDC& c, const MemoryDC& s) { TransparentBlt(c.dc(), 0, 0, 9, 6, s.dc(), 0, 0, 9, 6, kKey); },
         spriteOrBlack},
        {"a keyed sprite stretched over the whole bitmap", Format::Colour,
         [](const MemoryDC& c, const MemoryDC& s) { TransparentBlt(c.dc(), 0, 0, 9, 6, s.dc(), 0, 0, 3, 2, kKey); },
         [&](int x, int y) { return spriteOrBlack(x / 3, y / 3); }},
        {"an opaque copy over part of it", Format::Colour,
         [](const MemoryDC& c, const MemoryDC& s) { BitBlt(c.dc(), 2, 1, 4, 3, s.dc(), 0, 0, SRCCOPY); },
         [](int x, int y) {
             if (x < 2 || x >= 6 || y < 1 || y >= 4) return kBlack;
             return x - 2 == 1 && y - 1 == 1 ? kKey : Pattern(x - 2, y - 1);
         }},
        {"one pixel", Format::Colour, [](const MemoryDC& c, const MemoryDC&) { c.Set(8, 5, kWhite); },
         [](int x, int y) { return x == 8 && y == 5 ? kWhite : kBlack; }},
    };
    for (const RecycleCase& c : cases) {
        Scribble(9, 6, c.format);
        MemoryDC fresh(9, 6, c.format);
        c.draw(fresh, sprite);
        EXPECT_EQ(Differences(fresh, c.expect), "") << c.name;
    }
}

TEST(GdiRecycledBitmap, StoreRecycledTwiceForgetsNeitherOwnersDrawing) {
    {
        MemoryDC first(9, 6);
        first.Set(8, 5, kWhite);
    }
    {
        MemoryDC second(9, 6);  // never reads the corner the first one drew on
        second.Set(0, 0, kWhite);
    }
    MemoryDC third(9, 6);
    EXPECT_EQ(Differences(third, AllBlack), "");
}

TEST(GdiRecycledBitmap, CopiesOutOfItCarryBlackToo) {
    Scribble(9, 6, Format::Colour);
    MemoryDC fresh(9, 6), target(9, 6);
    target.Fill(kWhite);
    BitBlt(target.dc(), 0, 0, 9, 6, fresh.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(Differences(target, AllBlack), "");
    Scribble(9, 6, Format::Mono);
    MemoryDC mask(9, 6, Format::Mono);
    target.Fill(kWhite);
    SetTextColor(target.dc(), kBlack);
    SetBkColor(target.dc(), kWhite);
    BitBlt(target.dc(), 0, 0, 9, 6, mask.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(Differences(target, AllBlack), "") << "from a mask";
}

}  // namespace
