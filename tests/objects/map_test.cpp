// map_test.cpp -- Map_Bit: the monochrome mask rule, camera limits, drawing the visible window, ownership.
#include <gtest/gtest.h>

#include <memory>

#include "gameclass.h"
#include "pictures.h"
#include "memory_dc.h"

using qvtest::BmpFile;
using qvtest::MemoryDC;
using qvtest::PixelGrid;

namespace {

// Checks Map_Bit, which pairs a stage picture with a black and white collision mask, limits a
// camera to the stage and draws the window the camera sees. Pattern gives each pixel of a test
// stage a colour worked out from its own coordinates, so a drawn pixel tells which source pixel it
// came from: (2560, 240) becomes RGB(0, 240, 160). The full-size cases share one pair of pictures,
// while the small and failing cases build their own. The pictures have to exist before the map
// that uses them.
COLORREF Pattern(int x, int y) { return RGB(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)); }

PixelGrid PatternGrid(int w, int h) {
    PixelGrid c(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.Set(x, y, Pattern(x, y));
    return c;
}

// The stage picture and a collision picture, loaded as the stage loader does.
struct Pictures {
    // Both BmpFile objects end with this constructor, so the images have to be loaded inside it.
    Pictures(const PixelGrid& stage, const PixelGrid& collision) {
        BmpFile a(stage);
        BmpFile b(collision);
        picture.reset(new Image(a.path()));
        mask.reset(new Image(b.path()));
    }
    std::unique_ptr<Image> picture;
    std::unique_ptr<Image> mask;
};

TEST(MapBitTest, OnlyExactWhiteIsFreeAndOutsideReadsInvalid) {
    PixelGrid col(8, 2, 0xFFFFFF);
    // Three of these miss white by a single step in one channel, so a brightness threshold would
    // wrongly free them; all six must come out as 0.
    const COLORREF solid[] = {0x000000, 0xFEFFFF, 0xFFFEFF, 0xFFFFFE, 0x808080, 0xFF00FF};
    for (int i = 0; i < 6; ++i) col.Set(i, 0, solid[i]);
    Pictures p(PixelGrid(8, 2, 0x123456), col);
    Map_Bit map(p.picture.get(), p.mask.get());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GetPixel(map.colmap(), i, 0), 0u) << std::hex << solid[i];
    EXPECT_EQ(GetPixel(map.colmap(), 6, 0), 0xFFFFFFu);
    EXPECT_EQ(GetPixel(map.colmap(), 7, 1), 0xFFFFFFu);
    // The mask is 8 x 2, so x runs from 0 to 7 and y from 0 to 1; each point here lies one step
    // beyond one side. CLR_INVALID equals neither black nor white, so a reader of the mask has to
    // handle it as a third result.
    for (const auto& out : {Coord2{-1, 0}, Coord2{8, 0}, Coord2{0, 2}, Coord2{0, -1}}) {
        EXPECT_EQ(GetPixel(map.colmap(), out.x, out.y), CLR_INVALID) << out.x << "," << out.y;
    }
}

class FullStageTest : public ::testing::Test {
protected:
    // The tests of this suite share the pair, so none may change or delete it; each puts its own
    // Map_Bit on top, which must leave both pictures alive when it ends.
    static void SetUpTestSuite() {
        const PixelGrid stage = PatternGrid(3200, 720);
        PixelGrid col(3200, 720, 0xFFFFFF);
        // A solid row at y 215: the size test probes (20, 215) on it and (20, 214) just above.
        col.HLine(16, 259, 215);
        pictures_ = new Pictures(stage, col);
    }
    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
    }
    static Pictures* pictures_;
};
Pictures* FullStageTest::pictures_ = nullptr;

TEST_F(FullStageTest, SizeAndMaskComeFromThePictures) {
    Map_Bit map(pictures_->picture.get(), pictures_->mask.get());
    EXPECT_EQ(map.x(), 3200);
    EXPECT_EQ(map.y(), 720);
    EXPECT_EQ(map.img, pictures_->picture.get());
    EXPECT_EQ(map.map, pictures_->mask->Bitmap());
    const HDC mask = map.colmap();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(map.colmap(), mask);
    EXPECT_EQ(GetPixel(mask, 20, 215), 0u);
    EXPECT_EQ(GetPixel(mask, 20, 214), 0xFFFFFFu);
    EXPECT_EQ(GetPixel(mask, 3199, 719), 0xFFFFFFu);
    EXPECT_EQ(GetPixel(mask, 3200, 719), CLR_INVALID);
    EXPECT_EQ(map.colmap(), mask) << "the same context for the map's life";
}

TEST_F(FullStageTest, CameraIsClampedToTheStage) {
    Map_Bit map(pictures_->picture.get(), pictures_->mask.get());
    struct Case {
        Coord2 in, out;
    };
    // The limits are 3200 - 640 = 2560 and 720 - 480 = 240, applied to each axis on its own:
    // (3000, -1) gives (2560, 0), and a value exactly on a limit stays.
    const Case cases[] = {{{-5, 300}, {0, 240}},      {{3000, -1}, {2560, 0}},    {{1000, 100}, {1000, 100}},
                          {{2560, 240}, {2560, 240}}, {{2561, 241}, {2560, 240}}, {{0, 0}, {0, 0}},
                          {{-9999, 9999}, {0, 240}}};
    for (const Case& c : cases) {
        Coord2 cam = c.in;
        map.camera_max(&cam);
        EXPECT_EQ(cam.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_EQ(cam.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

TEST_F(FullStageTest, DrawShowsTheWindowAtTheCamera) {
    Map_Bit map(pictures_->picture.get(), pictures_->mask.get());
    for (const Coord2& cam : {Coord2{2560, 240}, Coord2{0, 0}, Coord2{1234, 56}}) {
        MemoryDC s(640, 480, 0x00FF00);
        map.draw(s.dc(), cam);
        for (int y = 0; y < 480; y += 3)
            for (int x = 0; x < 640; x += 5)
                ASSERT_EQ(s.At(x, y), Pattern(cam.x + x, cam.y + y)) << cam.x << "," << cam.y << ": " << x << "," << y;
        // The steps of 5 and 3 end at (635, 477), so the last visible pixel is checked by itself.
        ASSERT_EQ(s.At(639, 479), Pattern(cam.x + 639, cam.y + 479));
    }
}

TEST(MapBitTest, StageSmallerThanTheScreenKeepsTheCameraAtZeroAndDrawsOnlyThePicture) {
    Pictures p(PatternGrid(300, 200), PixelGrid(300, 200, 0xFFFFFF));
    Map_Bit map(p.picture.get(), p.mask.get());
    // The far limit would be 300 - 640 = -340 here, so the floor of zero has to win over it, even
    // for x 400.
    for (const Coord2& in : {Coord2{50, 30}, Coord2{-5, -5}, Coord2{400, 0}}) {
        Coord2 cam = in;
        map.camera_max(&cam);
        EXPECT_EQ(cam.x, 0);
        EXPECT_EQ(cam.y, 0);
    }
    // The pattern's green stays below 200 on this stage, so 0x00FF00 can only be untouched
    // background.
    MemoryDC s(640, 480, 0x00FF00);
    map.draw(s.dc(), Coord2{0, 0});
    EXPECT_EQ(s.At(0, 0), Pattern(0, 0));
    EXPECT_EQ(s.At(299, 199), Pattern(299, 199));
    EXPECT_EQ(s.At(300, 0), 0x00FF00u);
    EXPECT_EQ(s.At(0, 200), 0x00FF00u);
    EXPECT_EQ(s.At(639, 479), 0x00FF00u);

    MemoryDC shifted(640, 480, 0x00FF00);
    map.draw(shifted.dc(), Coord2{100, 50});  // a camera nobody clamped still reads only the picture
    // 300 - 100 = 200 columns and 200 - 50 = 150 rows remain, so the last drawn pixel is (199,
    // 149) and background begins at column 200 and row 150.
    EXPECT_EQ(shifted.At(0, 0), Pattern(100, 50));
    EXPECT_EQ(shifted.At(199, 149), Pattern(299, 199));
    EXPECT_EQ(shifted.At(200, 0), 0x00FF00u);
    EXPECT_EQ(shifted.At(0, 150), 0x00FF00u);

    MemoryDC before(640, 480, 0x00FF00);
    map.draw(before.dc(), Coord2{-20, -10});  // above and left of the picture: it lands that far in
    // Source (0, 0) lands at (20, 10), and the last source pixel at 299 + 20 = 319, 199 + 10 =
    // 209.
    EXPECT_EQ(before.At(20, 10), Pattern(0, 0));
    EXPECT_EQ(before.At(319, 209), Pattern(299, 199));
    EXPECT_EQ(before.At(19, 10), 0x00FF00u);
    EXPECT_EQ(before.At(20, 9), 0x00FF00u);
}

TEST(MapBitTest, BuildingAndDeletingLeavesNoGdiObjects) {
    PixelGrid col(64, 48, 0xFFFFFF);
    col.HLine(0, 63, 40);
    // Counted before the first image exists, so pictures, map and drawing surface must all be
    // released again by the final comparison.
    const DWORD before = qvtest::GdiObjects();
    for (int i = 0; i < 3; ++i) {
        Image* picture;
        Image* collision;
        {
            BmpFile a(PatternGrid(64, 48));
            BmpFile b(col);
            picture = new Image(a.path());
            collision = new Image(b.path());
        }
        Map_Bit* map = new Map_Bit(picture, collision);
        EXPECT_EQ(GetPixel(map->colmap(), 5, 40), 0u);
        MemoryDC s(640, 480, 0);
        map->draw(s.dc(), Coord2{0, 0});
        delete collision;  // the mask is a copy: the collision picture may go first
        EXPECT_EQ(GetPixel(map->colmap(), 5, 40), 0u);
        // The map goes before the stage picture it points to, and leaves that picture for the
        // caller to delete.
        delete map;
        delete picture;
    }
    EXPECT_EQ(qvtest::GdiObjects(), before);
}

TEST(MapBitTest, PicturesThatDidNotLoadGiveAnEmptyStageWithoutFailing) {
    Image picture("missing-stage.bmp");
    Image collision("missing-collision.bmp");
    // Taken after the failed loads, so the balance covers only the map and the drawing surface.
    const DWORD before = qvtest::GdiObjects();
    {
        Map_Bit map(&picture, &collision);
        EXPECT_EQ(map.x(), 0);
        EXPECT_EQ(map.y(), 0);
        Coord2 cam = {10, 10};
        map.camera_max(&cam);
        // A width of 0 puts the far limit at -640, and zero wins as on any stage narrower than the
        // screen.
        EXPECT_EQ(cam.x, 0);
        MemoryDC s(640, 480, 0x00FF00);
        map.draw(s.dc(), cam);
        EXPECT_EQ(s.At(0, 0), 0x00FF00u);
    }
    EXPECT_EQ(qvtest::GdiObjects(), before);
}

}  // namespace
