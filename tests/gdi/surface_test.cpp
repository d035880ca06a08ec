// surface_test.cpp -- a surface drawing in lent pixels (the window's framebuffer): a snapshot of it, as a copy
// within one picture takes, holds the pixels as they were, not the lent ones that the copy goes on to change.
#include "gdi/surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(GdiSurface, ASnapshotOfLentPixelsKeepsThemAsTheyWere) {
    gdi::Surface s;
    ASSERT_TRUE(s.Allocate(4, 2, false));
    std::vector<uint32_t> lent(8, 0x112233);
    s.Lend(lent.data());
    gdi::Surface before = s.Snapshot();
    s.Write(1, 1, 2, 2).RgbRow(1)[1] = 0xABCDEF;
    EXPECT_EQ(lent[5], 0xABCDEFu);
    EXPECT_EQ(s.Read().RgbRow(1)[1], 0xABCDEFu);
    EXPECT_EQ(before.Read().RgbRow(1)[1], 0x112233u);
    EXPECT_EQ(before.Read().RgbRow(0)[0], 0x112233u);
}
