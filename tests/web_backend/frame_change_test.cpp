// frame_change_test.cpp -- the part of a frame that the page puts: every changed pixel inside it, and nothing
// put for a frame that is the last one again.
#include "frame_change.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kW = 9;  // odd, so that the two-pixel steps leave a last pixel alone
constexpr int kH = 5;
constexpr int kPitch = 12;

struct Change {
    const char* name;
    std::vector<std::pair<int, int>> pixels;  // (x, y) that differ
    int left, top, right, bottom;
};

class FrameChange : public ::testing::TestWithParam<Change> {};

TEST_P(FrameChange, RectangleHoldsEveryChangedPixelAndNoMore) {
    const Change& c = GetParam();
    std::vector<uint32_t> kept(kW * kH);
    for (size_t i = 0; i < kept.size(); ++i) kept[i] = 0x102030u + static_cast<uint32_t>(i);
    // The new frame in a wider surface, its pitch beyond its width, the pixels past the width different.
    std::vector<uint32_t> frame(kPitch * kH, 0xABCDEFu);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) frame[y * kPitch + x] = kept[y * kW + x];
    for (auto [x, y] : c.pixels) frame[y * kPitch + x] ^= 0x000100u;

    int left = -1, top = -1, right = -1, bottom = -1;
    const bool changed = web::ChangedPart(frame.data(), kW, kH, kPitch, kept.data(), &left, &top, &right, &bottom);
    ASSERT_EQ(changed, !c.pixels.empty());
    if (!changed) return;
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(bottom, c.bottom);
}

const Change kChanges[] = {
    {"Nothing", {}, 0, 0, 0, 0},
    {"FirstPixel", {{0, 0}}, 0, 0, 1, 1},
    {"LastPixel", {{kW - 1, kH - 1}}, kW - 1, kH - 1, kW, kH},
    {"SecondOfAPair", {{3, 2}}, 3, 2, 4, 3},
    {"TwoRowsApart", {{5, 1}, {2, 3}}, 2, 1, 6, 4},
    {"WholeRow", {{0, 4}, {kW - 1, 4}}, 0, 4, kW, 5},
    {"Corners", {{0, 0}, {kW - 1, kH - 1}}, 0, 0, kW, kH},
};
INSTANTIATE_TEST_SUITE_P(Frames, FrameChange, ::testing::ValuesIn(kChanges), qvtest::CaseName());

}  // namespace
