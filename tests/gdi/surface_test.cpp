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

// A view of the pixels (what a DC's handle keeps for GetPixel) holds while the epoch is its own: every change
// that moves a surface's pixels or makes them stale starts a new epoch, and writing to them does not.
TEST(GdiSurface, AViewStopsHoldingWhenThePixelsMoveOrGoStale) {
    struct Change {
        const char* name;
        void (*apply)(gdi::Surface&, std::vector<uint32_t>&);
        bool holds;
    } const changes[] = {
        {"a write", [](gdi::Surface& s, std::vector<uint32_t>&) { s.Write(0, 0, 1, 1).RgbRow(0)[0] = 7; }, true},
        {"the same shape again", [](gdi::Surface& s, std::vector<uint32_t>&) { s.Allocate(4, 2, false); }, true},
        {"a new shape", [](gdi::Surface& s, std::vector<uint32_t>&) { s.Allocate(5, 2, false); }, false},
        {"a mask of the shape", [](gdi::Surface& s, std::vector<uint32_t>&) { s.Allocate(4, 2, true); }, false},
        {"lent pixels", [](gdi::Surface& s, std::vector<uint32_t>& lent) { s.Lend(lent.data()); }, false},
        {"recycled after a write",
         [](gdi::Surface& s, std::vector<uint32_t>&) {
             s.FillRect(0, 0, 1, 1, 5);
             s.Recycle();
         },
         false},
    };
    for (const Change& c : changes) {
        gdi::Surface s;
        ASSERT_TRUE(s.Allocate(4, 2, false));
        std::vector<uint32_t> lent(8, 0x112233);
        const gdi::Surface::View before = s.ViewOf();
        ASSERT_EQ(before.Epoch(), gdi::Surface::Epoch());
        c.apply(s, lent);
        EXPECT_EQ(before.Epoch() == gdi::Surface::Epoch(), c.holds) << c.name;
    }
    // Stale pixels give no view until a read has cleared them.
    gdi::Surface s;
    ASSERT_TRUE(s.Allocate(4, 2, false));
    s.FillRect(0, 0, 4, 2, 5);
    s.Recycle();
    EXPECT_NE(s.ViewOf().Epoch(), gdi::Surface::Epoch());
    s.Read();
    EXPECT_EQ(s.ViewOf().Epoch(), gdi::Surface::Epoch());
    EXPECT_EQ(s.ViewOf().RgbGet(3, 1), 0u);
}
