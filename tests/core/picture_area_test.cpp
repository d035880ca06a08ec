// picture_area_test.cpp -- where the picture sits under each scale, on clients of every shape and size, and
// which scale a window and fullscreen have without --scale.
#include <gtest/gtest.h>

#include "picture_area.h"

#include <string>

namespace {

using core::AreaRect;
using core::PictureArea;
using core::Scale;

struct Case {
    Scale scale;
    int w, h;
    AreaRect want;
};

std::string Name(const Case& c) {
    static const char* const kNames[] = {"default", "stretch", "aspect", "integer"};
    return std::string(kNames[static_cast<int>(c.scale)]) + " " + std::to_string(c.w) + "x" + std::to_string(c.h);
}

TEST(PictureArea, EachScaleFitsThePictureAsItsRuleSays) {
    const Scale S = Scale::Stretch, A = Scale::Aspect, I = Scale::Integer;
    const Case cases[] = {
        // stretch: the whole client, whatever its shape
        {S, 1920, 1080, {0, 0, 1920, 1080}},
        {S, 1, 16384, {0, 0, 1, 16384}},
        {Scale::Default, 1000, 700, {0, 0, 1000, 700}},  // a scale not yet resolved reads as stretch
        // aspect: the largest centred 4:3 rectangle
        {A, 1920, 1080, {240, 0, 1440, 1080}},  // 16:9: bars left and right
        {A, 1366, 768, {171, 0, 1024, 768}},    // an odd bar width: the extra pixel goes right
        {A, 2560, 1080, {560, 0, 1440, 1080}},  // 21:9
        {A, 1280, 1024, {0, 32, 1280, 960}},    // 5:4: bars above and below
        {A, 1080, 1920, {0, 555, 1080, 810}},   // a portrait screen
        {A, 1024, 768, {0, 0, 1024, 768}},      // 4:3 exactly: no bars
        {A, 1001, 751, {0, 0, 1001, 750}},      // a side rounded down, never past the client
        {A, 3, 4, {0, 1, 3, 2}},
        {A, 7680, 4320, {960, 0, 5760, 4320}},
        // integer: the largest whole multiple of 640 x 480 that fits, centred
        {I, 1920, 1080, {320, 60, 1280, 960}},  // 1080p: 2x, not the 2.25x of aspect
        {I, 1280, 960, {0, 0, 1280, 960}},      // an exact multiple: no bars
        {I, 1279, 960, {319, 240, 640, 480}},   // a pixel short of 2x is 1x
        {I, 1367, 769, {363, 144, 640, 480}},   // odd remainders: the extra pixel goes right and below
        {I, 641, 481, {0, 0, 640, 480}},        // a lone pixel of bar, on the right and below
        {I, 640, 480, {0, 0, 640, 480}},
        {I, 2560, 1440, {320, 0, 1920, 1440}},      // height decides: 3x
        {I, 3840, 2160, {640, 120, 2560, 1920}},    // 4K: the height allows 4x, the width 6x
        {I, 1080, 1920, {220, 720, 640, 480}},      // portrait: width decides, 1x
        {I, 16384, 8192, {2752, 16, 10880, 8160}},  // 17x, on the largest client a window may have
        // integer on a client smaller than the picture: aspect, as no whole multiple fits
        {I, 639, 480, {0, 0, 639, 479}},
        {I, 800, 479, {81, 0, 638, 479}},
        {I, 320, 240, {0, 0, 320, 240}},
        {I, 1, 1, {0, 0, 1, 0}},
        // an empty client, as a minimised window's, under every scale
        {S, 0, 0, {0, 0, 0, 0}},
        {A, 0, 0, {0, 0, 0, 0}},
        {I, 0, 0, {0, 0, 0, 0}},
        {I, 1920, 0, {0, 0, 0, 0}},
        {S, -5, 100, {0, 0, 0, 0}},
        {I, -640, 480, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c));
        const AreaRect a = PictureArea(c.scale, c.w, c.h);
        EXPECT_EQ(a.x, c.want.x);
        EXPECT_EQ(a.y, c.want.y);
        EXPECT_EQ(a.width, c.want.width);
        EXPECT_EQ(a.height, c.want.height);
    }
}

TEST(PictureArea, ApartFromEmptyClientsEveryAreaLiesWithinItsClientAndIntegerIsAWholeMultiple) {
    for (int w = 1; w <= 2000; w += 37) {
        for (int h = 1; h <= 2000; h += 41) {
            for (Scale s : {Scale::Stretch, Scale::Aspect, Scale::Integer}) {
                const AreaRect a = PictureArea(s, w, h);
                SCOPED_TRACE(Name({s, w, h, a}));
                ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= w && a.y + a.height <= h);
                // Centred: the bars on either side differ by a pixel at most, the extra one right and below.
                ASSERT_TRUE(w - a.width - 2 * a.x == 0 || w - a.width - 2 * a.x == 1);
                ASSERT_TRUE(h - a.height - 2 * a.y == 0 || h - a.height - 2 * a.y == 1);
                if (s == Scale::Integer && w >= 640 && h >= 480) {
                    ASSERT_EQ(a.width % 640, 0);
                    ASSERT_EQ(a.width / 640 * 480, a.height);
                    ASSERT_TRUE(a.width + 640 > w || a.height + 480 > h) << "a larger multiple fits";
                }
            }
        }
    }
}

TEST(ScaleInEffect, WithoutAChoiceAWindowStretchesAndFullscreenKeepsTheShape) {
    EXPECT_EQ(core::ScaleInEffect(Scale::Default, false), Scale::Stretch);
    EXPECT_EQ(core::ScaleInEffect(Scale::Default, true), Scale::Aspect);
    for (Scale s : {Scale::Stretch, Scale::Aspect, Scale::Integer}) {
        EXPECT_EQ(core::ScaleInEffect(s, false), s) << "a choice holds in the window";
        EXPECT_EQ(core::ScaleInEffect(s, true), s) << "and in fullscreen";
    }
}

}  // namespace
