// picture_test.cpp -- Image, Sprite, Animation and ImageAccess: loading, clip grids, motions and playback.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "graphic.h"
#include "pictures.h"
#include "memory_dc.h"

using qvtest::BmpFile;
using qvtest::MemoryDC;
using qvtest::PixelGrid;

namespace {

// Pictures are written to temporary files, loaded through Image or Sprite, drawn on memory
// surfaces and checked pixel by pixel. Many tests use a file that doesn't exist on purpose,
// because clip grids and motions work without a loaded picture. For playback, Animation stores
// motions as clip and wait pairs, while an ImageAccess cursor keeps its own place in them:
// Set_Motion chooses a motion, Next advances it by steps and Sprite gives the clip to show. The
// cursor refers to the Animation by pointer, so the Animation has to outlive it.
const COLORREF kMagenta = 0xFF00FF;

TEST(ImageTest, LoadsAFileWithItsSize) {
    // Width and height differ, so swapping them in Size would be noticed.
    BmpFile file(PixelGrid(37, 21, 0x123456));
    Image img(file.path());
    EXPECT_EQ(img.src, Image::SRC_FILE);
    EXPECT_STREQ(img.dir, file.path());
    EXPECT_TRUE(img.is_bitmap_load);
    EXPECT_EQ(img.Size().x, 37);
    EXPECT_EQ(img.Size().y, 21);
    EXPECT_NE(img.Bitmap(), nullptr);
}

TEST(ImageTest, MissingFileIsNotLoadedHasNoSizeAndDrawsNothing) {
    Image img("no/such/picture.bmp");
    EXPECT_FALSE(img.is_bitmap_load);
    // Asking again for a picture that failed to load reports failure again and leaves the size at
    // zero.
    EXPECT_EQ(img.Load_Bitmap(), FALSE);
    EXPECT_EQ(img.Size().x, 0);
    EXPECT_EQ(img.Size().y, 0);
    EXPECT_EQ(img.Get_Image_Size().x, 0);

    MemoryDC s(16, 16, 0x00FF00);
    ASSERT_TRUE(s.ok());
    // All three ways of drawing must do nothing without a bitmap, even when a 16 x 16 part is
    // asked for explicitly.
    img.Draw_Image(s.dc(), Coord2{0, 0});
    img.Draw_Image(s.dc(), Coord2{0, 0}, Coord2{0, 0}, Coord2{16, 16});
    img.Draw_Image_TP(s.dc(), Coord2{0, 0}, Coord2{0, 0}, Coord2{16, 16});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(s.At(x, y), 0x00FF00u) << x << "," << y;
}

TEST(ImageTest, MissingResourceIsNotLoaded) {
    // An integer argument selects loading from a resource, and src and res record the request even
    // though the load fails.
    Image img(9999);
    EXPECT_EQ(img.src, Image::SRC_RESOURCE);
    EXPECT_EQ(img.res, 9999);
    EXPECT_FALSE(img.is_bitmap_load);
    EXPECT_EQ(img.Size().x, 0);
}

TEST(ImageTest, PathsKeepAtMost255CharactersAndStayTerminated) {
    struct Case {
        size_t length;
        size_t stored;
    };
    // The lengths sit on both sides of the limit: 255 still fits whole, while 256 and 1000 are
    // both stored as 255 characters plus the terminator. The empty path is accepted and simply
    // loads nothing.
    for (Case c : {Case{0, 0}, Case{254, 254}, Case{255, 255}, Case{256, 255}, Case{1000, 255}}) {
        const std::string path(c.length, 'p');
        Image img(path.c_str());
        EXPECT_EQ(std::strlen(img.dir), c.stored) << c.length;
        EXPECT_EQ(std::string(img.dir), path.substr(0, c.stored));
        EXPECT_FALSE(img.is_bitmap_load);
    }
}

TEST(ImageTest, DrawsWholeOpaqueAndPartsWithOrWithoutTheKey) {
    PixelGrid pic(4, 2, 0x0000AA);
    pic.Set(1, 0, kMagenta);
    pic.Set(2, 1, 0x00BB00);
    BmpFile file(pic);
    Image img(file.path());

    MemoryDC whole(8, 8, 0xFFFFFF);
    // Drawn at (3, 2), source pixel (1, 0) lands on (4, 2) and (2, 1) on (5, 3); the picture ends
    // before column 7 and row 4.
    img.Draw_Image(whole.dc(), Coord2{3, 2});
    EXPECT_EQ(whole.At(4, 2), kMagenta) << "opaque copies keep magenta";
    EXPECT_EQ(whole.At(5, 3), 0x00BB00u);
    EXPECT_EQ(whole.At(7, 3), 0xFFFFFFu) << "nothing beyond the picture";
    EXPECT_EQ(whole.At(3, 4), 0xFFFFFFu);

    MemoryDC keyed(8, 8, 0xFFFFFF);
    // The part starts at source (1, 0), so the magenta pixel falls on (0, 0) and is skipped, and
    // source (2, 1) lands on (1, 1).
    img.Draw_Image_TP(keyed.dc(), Coord2{0, 0}, Coord2{1, 0}, Coord2{2, 2});
    EXPECT_EQ(keyed.At(0, 0), 0xFFFFFFu) << "the key is left out";
    EXPECT_EQ(keyed.At(1, 0), 0x0000AAu);
    EXPECT_EQ(keyed.At(1, 1), 0x00BB00u);
    EXPECT_EQ(keyed.At(2, 0), 0xFFFFFFu) << "no scaling: only the 2 x 2 part";
}

TEST(SpriteTest, UncutSheetDrawsTheWholePictureAsClipZero) {
    PixelGrid pic(5, 3, 0x0000AA);
    pic.Set(4, 2, kMagenta);
    BmpFile file(pic);
    Sprite sheet(file.path());
    EXPECT_EQ(sheet.imgClip[0].pos.x, 0);
    EXPECT_EQ(sheet.imgClip[0].size.x, 5);
    EXPECT_EQ(sheet.imgClip[0].size.y, 3);

    MemoryDC s(10, 10, 0xFFFFFF);
    // Sprites are drawn with the key: source (4, 2) is magenta and would land on (6, 4), which
    // therefore stays white.
    sheet.Draw_Sprite(s.dc(), 0, Coord2{2, 2});
    EXPECT_EQ(s.At(2, 2), 0x0000AAu);
    EXPECT_EQ(s.At(5, 4), 0x0000AAu);
    EXPECT_EQ(s.At(6, 4), 0xFFFFFFu) << "magenta pixel left out";
    EXPECT_EQ(s.At(7, 2), 0xFFFFFFu);
}

TEST(SpriteTest, MissingSheetHasAnEmptyClipZeroAndDrawsNothingWhenCut) {
    Sprite sheet("missing-sheet.bmp");
    EXPECT_EQ(sheet.imgClip[0].size.x, 0);
    EXPECT_EQ(sheet.imgClip[0].size.y, 0);
    // Cutting gives clip 1 a real 4 x 4 size, so drawing nothing has to come from the missing
    // bitmap and not from an empty clip.
    sheet.Cut_Size(4, 4, 2);
    MemoryDC s(8, 8, 0x00FF00);
    sheet.Draw_Sprite(s.dc(), 1, Coord2{0, 0});
    EXPECT_EQ(s.At(0, 0), 0x00FF00u);
}

TEST(SpriteTest, CutSizeLaysTheGridRowByRow) {
    Sprite sheet("unused.bmp");
    struct Case {
        int sizeX, sizeY, perRow, clip, x, y;
    };
    // Clip n sits at column n % perRow and row n / perRow. Clip 17 with 8 per row is column 1, row
    // 2, so 32 x 32 cells put it at (32, 64). The y of 38250 is more than a signed 16-bit value
    // can hold.
    const Case cases[] = {
        {32, 32, 8, 17, 32, 64},      {32, 32, 8, 36, 128, 128}, {32, 32, 8, 63, 224, 224},
        {32, 32, 8, 255, 224, 992},   {110, 150, 1, 0, 0, 0},    {110, 150, 1, 3, 0, 450},
        {110, 150, 1, 255, 0, 38250}, {18, 32, 4, 7, 54, 32},    {10, 20, 3, 255, 0, 1700},  // row 85, column 0
        {10, 20, 3, 254, 20, 1680},
    };
    for (const Case& c : cases) {
        // The same sheet is cut again for each case, so a new grid has to replace the previous
        // one.
        sheet.Cut_Size(c.sizeX, c.sizeY, c.perRow);
        const SpriteClip& clip = sheet.imgClip[c.clip];
        EXPECT_EQ(clip.pos.x, c.x) << c.perRow << " per row, clip " << c.clip;
        EXPECT_EQ(clip.pos.y, c.y) << c.perRow << " per row, clip " << c.clip;
        EXPECT_EQ(clip.size.x, c.sizeX);
        EXPECT_EQ(clip.size.y, c.sizeY);
    }
}

TEST(SpriteTest, CutSizeWithoutCellsPerRowChangesNothing) {
    BmpFile file(PixelGrid(6, 4, 0));
    Sprite sheet(file.path());
    // Zero cells per row can't be used as a divisor, so the call is ignored as a whole, size
    // included, and clip 0 keeps the full picture.
    sheet.Cut_Size(0, 0, 0);
    sheet.Cut_Size(2, 2, -3);
    EXPECT_EQ(sheet.imgClip[0].size.x, 6);
    EXPECT_EQ(sheet.imgClip[0].size.y, 4);
}

TEST(SpriteTest, DrawsACutClipAtItsOwnSizeWithTheKey) {
    PixelGrid pic(4, 2, kMagenta);
    pic.Set(2, 0, 0x111111);  // clip 1 of a 2 x 2 grid, its top-left pixel
    pic.Set(3, 1, 0x222222);
    BmpFile file(pic);
    Sprite sheet(file.path());
    sheet.Cut_Size(2, 2, 2);
    MemoryDC s(6, 6, 0xFFFFFF);
    // Clip 1 begins at source x = 2, so its two coloured pixels land on (1, 1) and (2, 2), while
    // the magenta at source (3, 0) leaves (2, 1) white.
    sheet.Draw_Sprite(s.dc(), 1, Coord2{1, 1});
    EXPECT_EQ(s.At(1, 1), 0x111111u);
    EXPECT_EQ(s.At(2, 2), 0x222222u);
    EXPECT_EQ(s.At(2, 1), 0xFFFFFFu);
    EXPECT_EQ(s.At(3, 1), 0xFFFFFFu);
    // With 252 cells per row, clip 255 is in row 255 / 252 = 1 and column 255 % 252 = 3.
    sheet.Cut_Size(1, 1, 252);  // the last of the 256 clips, 255, is pixel (3, 1)
    sheet.Draw_Sprite(s.dc(), 255, Coord2{5, 5});
    EXPECT_EQ(s.At(5, 5), 0x222222u);
    sheet.Draw_Sprite(s.dc(), 256, Coord2{0, 0});  // no such clip: nothing
    sheet.Draw_Sprite(s.dc(), -1, Coord2{0, 0});
    EXPECT_EQ(s.At(0, 0), 0xFFFFFFu);
}

// Animation and ImageAccess need no picture: a sheet that did not load keeps its motions.
std::unique_ptr<Animation> WithMotions(const std::vector<std::vector<int>>& motions) {
    std::unique_ptr<Animation> ani(new Animation("no-picture.bmp"));
    // A motion's index is the order in which it was added, starting at 0, and an empty list still
    // uses one up.
    for (const std::vector<int>& m : motions) ani->Add_Motion(m.data(), static_cast<int>(m.size()));
    return ani;
}

TEST(AnimationTest, PlaybackTable) {
    struct Case {
        const char* name;
        std::vector<int> motion;
        std::vector<int> clips;  // the clip shown after 0, 1, 2, ... single steps
    };
    // Each motion alternates clip and wait. In the first case four waits of 5 make 20 steps, so
    // the entry after 20 steps is clip 0 again.
    const Case cases[] = {
        {"four frames of wait 5 loop every 20 steps", {0, 5, 1, 5, 2, 5, 3, 5}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2,
                                                                                 2, 2, 2, 2, 3, 3, 3, 3, 3, 0, 0}},
        {"a last frame of wait 0 holds for good", {10, 3, 9, 3, 8, 0}, {10, 10, 10, 9, 9, 9, 8, 8, 8, 8, 8, 8}},
        {"a single held frame", {36, 0}, {36, 36, 36, 36}},
        {"wait 1 advances every step", {4, 1, 5, 1, 6, 1}, {4, 5, 6, 4, 5}},
        {"an empty motion shows clip 0", {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Animation> ani = WithMotions({c.motion});
        ImageAccess cursor(ani.get());
        // A new cursor already reports motion number 0, so the restart flag is passed to make it
        // really start motion 0.
        cursor.Set_Motion(0, true);
        for (size_t step = 0; step < c.clips.size(); ++step) {
            // The clip is read before stepping, so entry 0 is what shows straight after
            // Set_Motion.
            EXPECT_EQ(cursor.Sprite(), c.clips[step]) << c.name << ", after " << step << " steps";
            cursor.Next(1);
        }
    }
}

TEST(AnimationTest, NextTakesSeveralStepsAtOnceAndNothingBelowOne) {
    std::unique_ptr<Animation> ani = WithMotions({{4, 1, 5, 1, 6, 1, 7, 1}});
    ImageAccess cursor(ani.get());
    cursor.Set_Motion(0, true);
    // Three waits of 1 lead to frame 3, the last one; a single further step would wrap to clip 4,
    // so the calls with 0 and -5 can't hide a step.
    cursor.Next(3);
    EXPECT_EQ(cursor.Sprite(), 7);
    cursor.Next(0);
    cursor.Next(-5);
    EXPECT_EQ(cursor.Sprite(), 7);
    EXPECT_EQ(cursor.motion_frame, 3);
}

TEST(AnimationTest, SetMotionRestartRules) {
    std::unique_ptr<Animation> ani = WithMotions({{0, 5}, {1, 5}, {20, 2, 21, 2, 22, 2}});
    ImageAccess cursor(ani.get());
    cursor.Set_Motion(2, true);
    // Two steps use up clip 20's wait, and the third is the first step spent on clip 21, hence a
    // sprite_wait of 1.
    cursor.Next(3);
    ASSERT_EQ(cursor.Sprite(), 21);
    ASSERT_EQ(cursor.sprite_wait, 1);

    cursor.Set_Motion(2, false);  // already playing: goes on
    EXPECT_EQ(cursor.Sprite(), 21);
    EXPECT_EQ(cursor.motion_frame, 1);
    EXPECT_EQ(cursor.sprite_wait, 1);

    cursor.Set_Motion(2, true);  // restart from frame 0
    EXPECT_EQ(cursor.Sprite(), 20);
    EXPECT_EQ(cursor.motion_frame, 0);
    EXPECT_EQ(cursor.sprite_wait, 0);
    EXPECT_EQ(cursor.maxframe, 3);
    EXPECT_EQ(cursor.maxwait, 2);

    // Moves off frame 0 again, so that the restart below can be seen.
    cursor.Next(3);
    cursor.Set_Motion(258, false);  // kept to 8 bits (2), but compared as 258: starts again
    EXPECT_EQ(cursor.motion_num, 2);
    EXPECT_EQ(cursor.Sprite(), 20);
    EXPECT_EQ(cursor.motion_frame, 0);

    cursor.Set_Motion(1, false);  // another motion always starts at frame 0
    EXPECT_EQ(cursor.Sprite(), 1);
}

TEST(AnimationTest, MotionsNeverAddedOrBeyondTheTableReadAsEmpty) {
    std::unique_ptr<Animation> ani = WithMotions({{7, 3, 8, 3}});
    ImageAccess cursor(ani.get());
    // Index 1 was never added, 31 is the last slot of the table, and 32 and above lie beyond it.
    for (int m : {1, 31, 32, 100, 255}) {
        cursor.Set_Motion(0, true);
        // Clip 7 lasts three steps, so four reach clip 8; each round thus leaves a frame other
        // than 0 before switching to the empty motion.
        cursor.Next(4);
        ASSERT_EQ(cursor.Sprite(), 8);
        cursor.Set_Motion(m, false);
        EXPECT_EQ(cursor.Sprite(), 0) << m;
        EXPECT_EQ(cursor.maxframe, 0) << m;
        cursor.Next(50);
        EXPECT_EQ(cursor.Sprite(), 0) << m;
        EXPECT_EQ(cursor.motion_frame, 0) << m;
    }
    // The Animation's own readers also answer 0 for a motion or frame outside the table, including
    // a negative frame.
    EXPECT_EQ(ani->MotionFrame(200), 0);
    EXPECT_EQ(ani->MotionSprite(200, 0), 0);
    EXPECT_EQ(ani->MotionSpritewait(0, 40), 0);
    EXPECT_EQ(ani->MotionSprite(0, -1), 0);
}

TEST(AnimationTest, FreshCursorHoldsClipZeroUntilItsFirstMotion) {
    std::unique_ptr<Animation> ani = WithMotions({{5, 1, 6, 1}});
    ImageAccess cursor(ani.get());
    EXPECT_EQ(cursor.animation, ani.get());
    EXPECT_EQ(cursor.motion_num, 0);
    EXPECT_EQ(cursor.maxframe, 0);
    EXPECT_EQ(cursor.maxwait, 0);
    // Motion 0 has two frames of wait 1, but the cursor has maxframe 0 until Set_Motion is called,
    // so ten steps move nothing.
    cursor.Next(10);
    EXPECT_EQ(cursor.Sprite(), 0);
}

TEST(AnimationTest, CursorsOverOneAnimationKeepTheirOwnPlace) {
    std::unique_ptr<Animation> ani = WithMotions({{0, 2, 1, 2, 2, 2}});
    ImageAccess a(ani.get());
    ImageAccess b(ani.get());
    a.Set_Motion(0, true);
    b.Set_Motion(0, true);
    // Four steps at wait 2 bring one cursor to the third frame; the other stays at the first
    // because the position isn't kept in the Animation.
    a.Next(4);
    EXPECT_EQ(a.Sprite(), 2);
    EXPECT_EQ(b.Sprite(), 0);
}

TEST(AnimationTest, AddMotionCopiesPairsAndCutsBeyondTheLimits) {
    std::unique_ptr<Animation> ani(new Animation("no-picture.bmp"));
    std::vector<int> values(70);
    // Frame f takes values 2f and 2f + 1, so frame 31, the last one kept, reads 1062 and 1063.
    for (int i = 0; i < 70; ++i) values[i] = 1000 + i;
    ani->Add_Motion(values.data(), 70);  // 35 pairs: cut to 32 frames
    EXPECT_EQ(ani->MotionFrame(0), 32);
    EXPECT_EQ(ani->MotionSprite(0, 31), 1062);
    EXPECT_EQ(ani->MotionSpritewait(0, 31), 1063);

    const int odd[] = {3, 4, 5, 6, 7};
    // Five values give 5 / 2 = 2 frames, (3, 4) and (5, 6); the 7 is dropped.
    ani->Add_Motion(odd, 5);  // a lone trailing value is no frame
    EXPECT_EQ(ani->MotionFrame(1), 2);
    EXPECT_EQ(ani->MotionSprite(1, 1), 5);

    ani->Add_Motion(nullptr, 0);  // an empty motion still takes its index
    EXPECT_EQ(ani->num_of_motion, 3);
    EXPECT_EQ(ani->MotionFrame(2), 0);

    {
        std::vector<int> temporary = {9, 1};
        ani->Add_Motion(temporary.data(), 2);
    }  // the caller's array may go
    // The vector is gone by now, so the value can only come from a copy made by Add_Motion.
    EXPECT_EQ(ani->MotionSprite(3, 0), 9);

    const int one[] = {42, 7};
    while (ani->num_of_motion < 32) ani->Add_Motion(one, 2);
    // With all 32 slots taken the call changes nothing: the count stays and the last motion keeps
    // clip 42.
    ani->Add_Motion(odd, 4);  // a 33rd motion is not added
    EXPECT_EQ(ani->num_of_motion, 32);
    EXPECT_EQ(ani->MotionSprite(31, 0), 42);
}

}  // namespace
