// pictures_test.cpp -- the bitmaps as linked: sizes, depths, stored format, sheet cells, colour rules, layouts.
#include "asset_access.h"
#include "palette.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

using namespace assetcheck;

namespace {

// What a bitmap must be: its size and depth.
struct BitmapShape {
    unsigned id;
    const char* name;
    int width, height, bpp;
};

// Both the decoded check and the stored-format check walk this table. The depth also decides the
// palette size and row length that the stored-format check expects.
const BitmapShape kBitmaps[] = {
    {IDB_GOAL, "goal faces", 128, 64, 24},    {IDB_PLAYER, "player", 256, 256, 24},
    {IDB_STAGE1, "stage", 3200, 720, 24},     {IDB_STAGE1C, "collision", 3200, 720, 8},
    {IDB_TITLEBG, "title", 640, 480, 24},     {IDB_RESULTBG, "result panel", 640, 480, 24},
    {IDB_GOAL1, "goal sheet", 72, 64, 24},    {IDB_TITLEFLAME, "flame", 110, 600, 4},
    {IDB_START, "start button", 195, 94, 24},
};

// Decoded pixels are compared as 0xRRGGBB colours and not as palette indices, so the same key also
// fits the 4-bit flame, whose palette entry 13 is this colour.
constexpr uint32_t kKey = 0xFF00FF;

// ASSERT_TRUE needs a function returning void, so a failed decode is only recorded here and the
// calling test goes on with the image as it stands.
DecodedImage Load(unsigned id) {
    DecodedImage img;
    EXPECT_TRUE(Decode(id, &img)) << "bitmap " << id;
    return img;
}

// Every pixel of a w x h cell.
std::vector<uint32_t> Cell(const DecodedImage& img, int index, int w, int h, int perRow) {
    std::vector<uint32_t> px;
    // Cells count left to right, then down. Player cell 17, with 32 x 32 cells and 8 per row,
    // starts at x = 1 * 32 = 32 and y = 2 * 32 = 64.
    int x0 = (index % perRow) * w, y0 = (index / perRow) * h;
    // The pixels are listed row by row from the top, so the last w entries are the cell's bottom
    // row. The test for standing figures relies on this order.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) px.push_back(At(img, x, y));
    return px;
}

bool AllKey(const std::vector<uint32_t>& px) {
    return std::all_of(px.begin(), px.end(), [](uint32_t p) { return p == kKey; });
}

size_t Count(const std::vector<uint32_t>& px, uint32_t colour) {
    return static_cast<size_t>(std::count(px.begin(), px.end(), colour));
}

}  // namespace

TEST(Pictures, EveryBitmapLoadsWithItsSizeAndDepth) {
    for (const BitmapShape& s : kBitmaps) {
        DecodedImage img;
        ASSERT_TRUE(Decode(s.id, &img)) << s.name;
        EXPECT_EQ(img.width, s.width) << s.name;
        EXPECT_EQ(img.height, s.height) << s.name;
        EXPECT_EQ(img.bitsPerPixel, s.bpp) << s.name;
    }
}

// This test reads the raw resource bytes, because row order, compression and palette size no
// longer show in a decoded image.
TEST(Pictures, StoredAsHeaderlessBottomUpUncompressedDibs) {
    for (const BitmapShape& s : kBitmaps) {
        std::vector<uint8_t> b = BitmapResource(s.id);
        ASSERT_GE(b.size(), 40u) << s.name;
        InfoHeader h = ReadInfoHeader(b);
        EXPECT_EQ(h.size, 40u) << s.name;  // no BITMAPFILEHEADER in front: the resource starts with the info header
        EXPECT_GT(h.height, 0) << s.name;  // bottom-up
        EXPECT_EQ(h.planes, 1u) << s.name;
        EXPECT_EQ(h.compression, 0u) << s.name;
        // A colour count of zero stands for a full palette, 2 to the power of the depth: the flame
        // stores 0 and has 16 entries. 24-bit pictures have no table.
        size_t table = s.bpp <= 8 ? (h.clrUsed ? h.clrUsed : 1u << s.bpp) : 0;
        if (s.bpp > 8) {
            EXPECT_EQ(h.clrUsed, 0u) << s.name;
        }
        // Rows are padded to a multiple of four bytes. The start button needs 195 * 3 = 585 bytes
        // and takes 588; a flame row needs 55 and takes 56.
        size_t stride = (size_t(s.width) * s.bpp + 31) / 32 * 4;
        // The size must match exactly, so neither missing rows nor trailing bytes pass. For the
        // flame that is 40 + 4 * 16 + 56 * 600 = 33704 bytes.
        EXPECT_EQ(b.size(), 40 + 4 * table + stride * s.height) << s.name;
        // The collision picture alone states its resolution and its colour count; in the others
        // these header fields must be zero.
        if (s.id == IDB_STAGE1C) {
            EXPECT_EQ(h.clrUsed, 256u);
            EXPECT_EQ(h.xppm, 3780u);
            EXPECT_EQ(h.yppm, 3780u);
            EXPECT_EQ(PaletteEntry(b, 0), 0x000000u);
            EXPECT_EQ(PaletteEntry(b, 1), 0xFFFFFFu);
        } else {
            EXPECT_EQ(h.xppm, 0u) << s.name;
            EXPECT_EQ(h.yppm, 0u) << s.name;
            EXPECT_EQ(h.clrUsed, 0u) << s.name;
        }
        if (s.id == IDB_TITLEFLAME) {
            std::vector<qvart::Colour> vga = qvart::Vga16Palette();
            for (size_t i = 0; i < 16; ++i) EXPECT_EQ(PaletteEntry(b, i), vga[i]) << "flame colour " << i;
            // These entries are also checked against literal values, so a change to the shared
            // palette function cannot pass merely because the picture changed along with it.
            EXPECT_EQ(PaletteEntry(b, 9), 0xFF0000u);
            EXPECT_EQ(PaletteEntry(b, 11), 0xFFFF00u);
            EXPECT_EQ(PaletteEntry(b, 13), 0xFF00FFu);
        }
    }
}

TEST(Pictures, CollisionPictureUsesOnlyItsFirstTwoPaletteEntries) {
    std::vector<uint8_t> b = BitmapResource(IDB_STAGE1C);
    ASSERT_FALSE(b.empty());
    // Pixels start after the header and 256 four-byte palette entries, at byte 1064. A row of 3200
    // one-byte pixels needs no padding, so every byte from there on is a pixel index.
    size_t pixels = 40 + 256 * 4;
    std::set<uint8_t> used(b.begin() + static_cast<long>(pixels), b.end());
    // Equality works both ways: a third index fails, and so does a picture filled with just one of
    // the two.
    EXPECT_EQ(used, (std::set<uint8_t>{0, 1}));
}

TEST(Sheets, CellsNoMotionUsesAreKeyColourExceptPlayerCell16) {
    DecodedImage player = Load(IDB_PLAYER);
    // Cell 16 is in the set because it is drawn, though no motion plays it; the check after the
    // loop requires it to equal cell 0.
    const std::set<int> used{0, 1, 2, 3, 8, 9, 10, 16, 17, 18, 19, 20, 24, 25, 26, 27, 32, 33, 34, 35, 36};
    for (int i = 0; i < 64; ++i) {
        std::vector<uint32_t> px = Cell(player, i, 32, 32, 8);
        // A listed cell must hold at least one pixel that is not key, and an unlisted one must
        // hold nothing else, so both a lost drawing and a stray pixel fail.
        EXPECT_EQ(AllKey(px), used.count(i) == 0) << "player cell " << i;
    }
    EXPECT_EQ(Cell(player, 16, 32, 32, 8), Cell(player, 0, 32, 32, 8));

    DecodedImage goal = Load(IDB_GOAL1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(AllKey(Cell(goal, i, 18, 32, 4)), i == 2 || i == 3) << "goal cell " << i;

    DecodedImage faces = Load(IDB_GOAL);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(AllKey(Cell(faces, i, 32, 32, 4)), i >= 6) << "face cell " << i;
}

TEST(Sheets, MirroredCellsAreMirrorImages) {
    // Column x of cell a is compared with column w - 1 - x of cell b in the same row, so for
    // 32-pixel cells column 0 meets column 31.
    auto mirrored = [](const DecodedImage& img, int a, int b, int w, int h, int perRow) {
        int ax = (a % perRow) * w, ay = (a / perRow) * h, bx = (b % perRow) * w, by = (b / perRow) * h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (At(img, ax + x, ay + y) != At(img, bx + w - 1 - x, by + y)) return false;
        return true;
    };
    DecodedImage player = Load(IDB_PLAYER);
    // Cells 17 to 20 pair with 24 to 27 in the same order: each frame is flipped on its own, and
    // the sequence is not reversed.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(mirrored(player, 17 + i, 24 + i, 32, 32, 8)) << "run cell " << 17 + i;
    DecodedImage goal = Load(IDB_GOAL1);
    EXPECT_TRUE(mirrored(goal, 4, 5, 18, 32, 4));
    EXPECT_TRUE(mirrored(goal, 6, 7, 18, 32, 4));
}

TEST(Sheets, FiguresStandOnTheBottomRowOfTheirCells) {
    DecodedImage player = Load(IDB_PLAYER);
    for (int i : {0, 1, 2, 3, 8, 9, 10, 17, 18, 19, 20, 24, 25, 26, 27, 32, 33, 34, 35, 36}) {
        std::vector<uint32_t> px = Cell(player, i, 32, 32, 8);
        // The last 32 entries are the cell's bottom row; one pixel there that is not key is
        // enough.
        std::vector<uint32_t> bottom(px.end() - 32, px.end());
        EXPECT_FALSE(AllKey(bottom)) << "player cell " << i;
    }
    DecodedImage goal = Load(IDB_GOAL1);
    for (int i : {0, 1, 4, 5, 6, 7}) {
        std::vector<uint32_t> px = Cell(goal, i, 18, 32, 4);
        std::vector<uint32_t> bottom(px.end() - 18, px.end());
        EXPECT_FALSE(AllKey(bottom)) << "goal cell " << i;
    }
}

TEST(Sheets, EachSheetKeepsToItsColours) {
    struct Case {
        unsigned id;
        std::vector<qvart::Colour> allowed;
    };
    const Case cases[] = {{IDB_PLAYER, qvart::PlayerColours()},
                          {IDB_GOAL1, qvart::GoalColours()},
                          {IDB_GOAL, qvart::FaceColours()},
                          {IDB_TITLEFLAME, qvart::FlameColours()}};
    for (const Case& c : cases) {
        DecodedImage img = Load(c.id);
        // The check runs one way: a listed colour may go unused, but a colour outside the list
        // fails. Blank cells are part of the picture, so the player's and goal's lists must
        // include the key.
        std::set<uint32_t> allowed(c.allowed.begin(), c.allowed.end());
        std::set<uint32_t> seen(img.pixels.begin(), img.pixels.end());
        for (uint32_t p : seen) EXPECT_TRUE(allowed.count(p)) << "bitmap " << c.id << " uses " << std::hex << p;
    }
    // The player's colours, exactly as its figure is described.
    EXPECT_EQ(qvart::kPlayerLimb, 0x880015u);
    EXPECT_EQ(qvart::kPlayerBurst, 0xFFF200u);
}

TEST(Sheets, TakeOffBurstsAreYellowAndTheLargeOneIsLarger) {
    DecodedImage player = Load(IDB_PLAYER);
    size_t small = Count(Cell(player, 9, 32, 32, 8), qvart::kPlayerBurst);
    size_t large = Count(Cell(player, 10, 32, 32, 8), qvart::kPlayerBurst);
    EXPECT_GT(small, 10u);
    // The division is in integers: with 11 burst pixels in the small cell, the large one needs
    // more than 16.
    EXPECT_GT(large, small * 3 / 2);
    // Cell 16 and the mirrored cells 24 to 27 are left out, since the tests above tie them to
    // cells 0 and 17 to 20.
    for (int i : {0, 1, 2, 3, 8, 17, 18, 19, 20, 32, 33, 34, 35, 36})
        EXPECT_EQ(Count(Cell(player, i, 32, 32, 8), qvart::kPlayerBurst), 0u) << "player cell " << i;
    // The hit frames carry white sparks besides the white head; the lying frame has only the head.
    size_t lying = Count(Cell(player, 36, 32, 32, 8), 0xFFFFFF);
    for (int i = 32; i <= 35; ++i) EXPECT_GT(Count(Cell(player, i, 32, 32, 8), 0xFFFFFF), lying) << "hit cell " << i;
}

TEST(Sheets, FlameFramesBurnExceptTheThird) {
    DecodedImage flame = Load(IDB_TITLEFLAME);
    for (int f = 0; f < 4; ++f) {
        // The four frames are stacked in one column, 4 * 150 = 600 rows, hence one cell per row.
        std::vector<uint32_t> px = Cell(flame, f, 110, 150, 1);
        if (f == 2) {
            EXPECT_TRUE(AllKey(px));
            continue;
        }
        EXPECT_GT(Count(px, 0xFF0000), 500u) << "frame " << f;
        EXPECT_GT(Count(px, 0xFFFF00), 300u) << "frame " << f;
    }
    // The frames differ, so the flame flickers.
    EXPECT_NE(Cell(flame, 0, 110, 150, 1), Cell(flame, 1, 110, 150, 1));
    EXPECT_NE(Cell(flame, 1, 110, 150, 1), Cell(flame, 3, 110, 150, 1));
}

TEST(Pictures, ResultPanelIsKeyedLeftOfColumn224AndGreyToTheRight) {
    DecodedImage panel = Load(IDB_RESULTBG);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint32_t want = x < 224 ? kKey : 0xC3C3C3;
            if (At(panel, x, y) != want) {
                ADD_FAILURE() << "pixel " << x << "," << y;
                // Stopping at the first wrong pixel keeps a bad panel from reporting up to 307200
                // failures.
                return;
            }
        }
}

TEST(Pictures, OpaquePicturesCarryNoKeyColour) {
    for (unsigned id : {IDB_TITLEBG, IDB_STAGE1, IDB_START}) {
        DecodedImage img = Load(id);
        EXPECT_EQ(std::count(img.pixels.begin(), img.pixels.end(), kKey), 0) << "bitmap " << id;
    }
}

TEST(Pictures, StartButtonIsFlatBlueWithACentredWhiteLabel) {
    DecodedImage b = Load(IDB_START);
    EXPECT_GT(Count(b.pixels, 0x00A2E8), b.pixels.size() * 3 / 4);
    // The starting values lie outside the picture, so the first white pixel replaces all four, and
    // maxX stays -1 when there is none.
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (At(b, x, y) == 0xFFFFFF) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "no white lettering";
    // The middle of the lettering's bounding box may lie up to 4 pixels from the button's middle
    // at 97.5; white from column 20 to 174 gives 97.
    EXPECT_NEAR((minX + maxX) / 2.0, b.width / 2.0, 4);
    EXPECT_NEAR((minY + maxY) / 2.0, b.height / 2.0, 4);
    EXPECT_GT(maxX - minX, b.width / 2);  // a bold label across most of the button
}

TEST(Pictures, TitleLeavesRoomForTheButtonAndLettersTheUpperHalf) {
    DecodedImage t = Load(IDB_TITLEBG);
    // Dark means that the three channels add up to less than 200: 0x404040 gives 192 and counts,
    // 0x505050 gives 240 and does not.
    auto dark = [](uint32_t p) { return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) < 200; };
    // The start button's place and everything right of the figure below the lettering are blank white.
    for (int y = 240; y < 480; ++y)
        for (int x = 210; x < 640; ++x)
            if (At(t, x, y) != 0xFFFFFF) {
                ADD_FAILURE() << "not blank at " << x << "," << y;
                return;
            }
    // The lettering: dark ink across the band, none outside it in the upper half.
    int inkMinX = 999, inkMaxX = -1;
    size_t ink = 0, stray = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x)
            if (dark(At(t, x, y))) {
                ++ink;
                inkMinX = std::min(inkMinX, x), inkMaxX = std::max(inkMaxX, x);
                // The band's edges belong to it: ink may lie in columns 37 to 602 and rows 19 to
                // 235.
                if (x < 37 || x > 602 || y < 19 || y > 235) ++stray;
            }
    EXPECT_EQ(stray, 0u);
    EXPECT_GT(ink, 8000u);
    // Together these two bounds make the lettering span more than 400 columns, so a narrow block
    // of ink fails even if it has enough pixels.
    EXPECT_LT(inkMinX, 120);
    EXPECT_GT(inkMaxX, 520);
    // The figure: a pale yellow face in the lower-left, and the fist under the flame is drawn (not blank).
    size_t face = 0, fist = 0;
    for (int y = 291; y < 480; ++y)
        for (int x = 0; x < 197; ++x) {
            // Only the exact face colour counts, so blended edge pixels add nothing to the total.
            if (At(t, x, y) == 0xFFECA0) ++face;
            if (x >= 141 && y >= 418 && At(t, x, y) != 0xFFFFFF) ++fist;
        }
    EXPECT_GT(face, 3000u);
    // The fist's area is columns 141 to 196 and rows 418 to 479, 3472 pixels; more than 1677 of
    // them, nearly half, must be other than white.
    EXPECT_GT(fist, 55u * 61 / 2);
}

TEST(Pictures, CursorPictureBesideTheGameIsASmallKeyedArrow) {
    std::ifstream in(QV_CURSOR_PICTURE, std::ios::binary);
    ASSERT_TRUE(in) << QV_CURSOR_PICTURE;
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DecodedImage img;
    // This picture is a file on disk and not a linked resource, so its bytes go to the file
    // decoder directly.
    ASSERT_TRUE(dib::DecodeFile(file.data(), file.size(), &img));
    EXPECT_EQ(img.width, 16);
    EXPECT_EQ(img.height, 16);
    EXPECT_EQ(At(img, 0, 0), 0x000000u);  // the tip is the mouse point
    EXPECT_EQ(At(img, 15, 15), kKey);
    EXPECT_GT(Count(img.pixels, 0xFFFFFF), 20u);
    // The picture has 256 pixels, so more than half of it must be key colour.
    EXPECT_GT(Count(img.pixels, kKey), 128u);
}
