// objects_test.cpp -- DCs, bitmaps, pens and stock objects: formats, defaults, selection and deletion rules,
// and the per-process object count.
#include "gdi_fixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace gdit;

namespace {

// Checks the return value as well as filling the structure: GetObjectA returns the number of bytes
// written, so anything but the full size fails the calling test.
BITMAP Describe(HGDIOBJ b) {
    BITMAP bm = {};
    EXPECT_EQ(GetObjectA(b, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
    return bm;
}

TEST(GdiObjects, NewMemoryDcHoldsTheOneByOneMonochromeStockBitmap) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    HBITMAP mine = ColourBitmap(4, 4);
    // SelectObject returns what was selected before, which is how the test gets hold of the bitmap
    // a new DC starts with.
    HGDIOBJ initial = SelectObject(dc, mine);
    ASSERT_NE(initial, nullptr);
    const BITMAP bm = Describe(initial);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmPlanes, 1);
    // One pixel needs one bit, yet the row is padded to 16 bits and so takes 2 bytes.
    EXPECT_EQ(bm.bmWidthBytes, 2);
    // The stock bitmap may sit in many DCs at once, and deleting it does nothing.
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, initial), initial);
    EXPECT_TRUE(DeleteObject(initial));
    EXPECT_EQ(Describe(initial).bmWidth, 1);
    // Puts the stock bitmap back so that mine is in no DC when it is deleted.
    SelectObject(dc, initial);
    DeleteObject(mine);
    DeleteDC(other);
    DeleteDC(dc);
}

// The DC passed in decides the format: the window's DC gives colour, while a memory DC gives the
// format of whatever bitmap it holds at that moment. The order of the calls below therefore
// matters, as fresh is used both before and after colour is selected into it.
TEST(GdiObjects, CompatibleBitmapFormatFollowsTheReferenceDc) {
    HWND w = OpenWindow(64, 48);
    PAINTSTRUCT ps;
    HDC paint = BeginPaint(w, &ps);
    HDC fresh = CreateCompatibleDC(paint);

    HBITMAP mono = CreateCompatibleBitmap(fresh, 3200, 720);  // a fresh memory DC holds a monochrome bitmap
    HBITMAP colour = CreateCompatibleBitmap(paint, 640, 480);
    HGDIOBJ old = SelectObject(fresh, colour);
    HBITMAP colourToo = CreateCompatibleBitmap(fresh, 17, 3);  // now it holds a colour one
    HBITMAP empty = CreateCompatibleBitmap(paint, 0, 10);      // zero gives 1 x 1 monochrome
    HDC another = CreateCompatibleDC(nullptr);
    HBITMAP odd = CreateCompatibleBitmap(another, 17, 2);
    DeleteDC(another);

    // Row sizes follow from the format: 3200 one-bit pixels are 400 bytes, 640 and 17 pixels at 4
    // bytes are 2560 and 68, and 17 one-bit pixels need 3 bytes, padded to 4.
    struct Case {
        HBITMAP b;
        LONG w, h, widthBytes;
        WORD bits;
    } cases[] = {
        {mono, 3200, 720, 400, 1}, {colour, 640, 480, 2560, 32}, {colourToo, 17, 3, 68, 32},
        {empty, 1, 1, 2, 1},       {odd, 17, 2, 4, 1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.b, nullptr);
        const BITMAP bm = Describe(c.b);
        EXPECT_EQ(bm.bmType, 0);
        EXPECT_EQ(bm.bmWidth, c.w);
        EXPECT_EQ(bm.bmHeight, c.h);
        EXPECT_EQ(bm.bmWidthBytes, c.widthBytes);
        EXPECT_EQ(bm.bmBitsPixel, c.bits);
        EXPECT_EQ(bm.bmPlanes, 1);
        EXPECT_EQ(bm.bmBits, nullptr);
    }
    // The product is 2^40 pixels, which wraps to 0 in 32 bits. The size has to be worked out in a
    // wider type, or a tiny store would pass for a huge bitmap.
    EXPECT_EQ(CreateCompatibleBitmap(paint, 1 << 20, 1 << 20), nullptr) << "too large to allocate";
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 5, 5), nullptr);

    // fresh still holds colour, so the old bitmap goes back in before the loop deletes all five.
    SelectObject(fresh, old);
    for (const Case& c : cases) DeleteObject(c.b);
    DeleteDC(fresh);
    EndPaint(w, &ps);
}

TEST(GdiObjects, NewDcHasTheDocumentedDefaults) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
    EXPECT_EQ(GetTextColor(dc), 0x000000u);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_TOP | TA_LEFT));
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    // There is no call here that just reads the current pen, so each default is found by selecting
    // something else and looking at what comes back.
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT));
    DeleteDC(dc);
}

TEST(GdiObjects, AttributeSettersReturnThePreviousValue) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetTextAlign(dc, TA_BOTTOM | TA_RIGHT), static_cast<UINT>(TA_TOP | TA_LEFT));
    EXPECT_EQ(SetTextAlign(dc, TA_BASELINE | TA_CENTER), static_cast<UINT>(TA_BOTTOM | TA_RIGHT));
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_BASELINE | TA_CENTER));

    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    // 3 is neither TRANSPARENT nor OPAQUE. The call reports 0 and changes nothing, which the next
    // line proves by getting TRANSPARENT back as the previous mode.
    EXPECT_EQ(SetBkMode(dc, 3), 0);
    EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);

    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), 0u);
    EXPECT_EQ(SetTextColor(dc, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(dc, RGB(9, 8, 7)), 0xFFFFFFu);
    EXPECT_EQ(GetBkColor(dc), RGB(9, 8, 7));

    EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
    DeleteDC(dc);

    // A deleted DC is no DC.
    EXPECT_EQ(SetBkMode(dc, OPAQUE), 0);
    EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
    EXPECT_EQ(SetTextAlign(dc, 0), static_cast<UINT>(GDI_ERROR));
}

// Follows one bitmap through two DCs. A refused selection returns null and leaves the bitmap where
// it was, so selecting it again into a still returns bmp itself.
TEST(GdiObjects, ABitmapSitsInOneDcAtATime) {
    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(nullptr);
    HBITMAP bmp = ColourBitmap(8, 8);  // a colour bitmap goes into a screen-compatible memory DC
    HGDIOBJ oldA = SelectObject(a, bmp);
    ASSERT_NE(oldA, nullptr);
    EXPECT_EQ(SelectObject(b, bmp), nullptr) << "already selected into a";
    EXPECT_EQ(SelectObject(a, bmp), bmp) << "reselecting into its own DC returns it";
    EXPECT_EQ(SelectObject(a, oldA), bmp);
    EXPECT_NE(SelectObject(b, bmp), nullptr) << "free again once a let go";

    EXPECT_EQ(SelectObject(a, nullptr), nullptr);
    EXPECT_EQ(SelectObject(nullptr, bmp), nullptr);
    EXPECT_EQ(SelectObject(a, a), nullptr) << "a DC is not selectable";
    DeleteDC(b);  // releases bmp
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_EQ(SelectObject(a, bmp), nullptr) << "deleted";
    DeleteDC(a);
}

// Neither object is swapped out first; DeleteDC has to release them, or the two deletes after it
// would be refused.
TEST(GdiObjects, DeletingADcLetsGoOfItsBitmapAndPen) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = ColourBitmap(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    SelectObject(dc, bmp);
    SelectObject(dc, pen);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST(GdiObjects, GetObjectDescribesBitmapsOnly) {
    HBITMAP bmp = ColourBitmap(5, 3);
    BITMAP bm;
    // With no buffer the call returns the size it would need; one byte less than that is refused
    // outright and not filled in part.
    EXPECT_EQ(GetObjectA(bmp, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(GetObjectA(bmp, sizeof(BITMAP) - 1, &bm), 0);
    EXPECT_EQ(GetObjectA(nullptr, sizeof(bm), &bm), 0);
    DeleteObject(bmp);
    EXPECT_EQ(GetObjectA(bmp, sizeof(bm), &bm), 0);
}

// One kind of object: how to make one, destroy it, and see its handle refused by every call tried on it.
struct ObjectKind {
    const char* kind;
    std::function<void*()> make;
    std::function<BOOL(void*)> destroy;
    std::function<bool(void*)> refused;  // every call on a stale handle fails
};

// The kinds a handle's slot can hold, the refusals tried through probe, a DC of the caller's.
std::vector<ObjectKind> ObjectKinds(HDC probe) {
    return {
        {"pen", [] { return static_cast<void*>(CreatePen(PS_SOLID, 1, RGB(1, 2, 3))); },
         [](void* h) { return DeleteObject(h); },
         [probe](void* h) { return SelectObject(probe, h) == nullptr && !DeleteObject(h); }},
        {"bitmap", [] { return static_cast<void*>(ColourBitmap(8, 8)); }, [](void* h) { return DeleteObject(h); },
         [probe](void* h) {
             BITMAP bm;
             return GetObjectA(h, sizeof(bm), &bm) == 0 && SelectObject(probe, h) == nullptr && !DeleteObject(h);
         }},
        {"DC", [] { return static_cast<void*>(CreateCompatibleDC(nullptr)); },
         [](void* h) { return DeleteDC(static_cast<HDC>(h)); },
         [](void* h) {
             HDC dc = static_cast<HDC>(h);
             return SetBkColor(dc, RGB(9, 9, 9)) == CLR_INVALID && GetPixel(dc, 0, 0) == CLR_INVALID && !DeleteDC(dc);
         }},
    };
}

// A deleted object's handle stays dead when the next object takes its place: the allocator hands the freed
// memory (and the table its slot) to the very next object of that size, and the old handle must not reach it.
TEST(GdiObjects, ADeletedHandleIsRefusedAfterItsPlaceIsReused) {
    HDC probe = CreateCompatibleDC(nullptr);
    for (const ObjectKind& c : ObjectKinds(probe)) {
        int followed = 0;
        for (int round = 0; round < 200; ++round) {
            void* old = c.make();
            ASSERT_NE(old, nullptr) << c.kind;
            ASSERT_TRUE(c.destroy(old)) << c.kind;
            void* next = c.make();
            ASSERT_NE(next, nullptr) << c.kind;
            if (!c.refused(old)) ++followed;
            // The new object is untouched by what was tried on the old handle.
            EXPECT_TRUE(c.destroy(next)) << c.kind << " round " << round;
        }
        EXPECT_EQ(followed, 0) << "a deleted " << c.kind << "'s handle reached the object made after it";
    }
    DeleteDC(probe);
}

// The same when an object of another kind takes the place: the old handle is refused as its own kind's calls
// see it, and the calls of the new object's kind do not reach the new object through it either.
TEST(GdiObjects, ADeletedHandleIsRefusedAfterAnotherKindTakesItsPlace) {
    HDC probe = CreateCompatibleDC(nullptr);
    const std::vector<ObjectKind> kinds = ObjectKinds(probe);
    for (const ObjectKind& before : kinds) {
        for (const ObjectKind& after : kinds) {
            if (&before == &after) continue;
            SCOPED_TRACE(std::string(before.kind) + " then " + after.kind);
            int followed = 0;
            for (int round = 0; round < 50; ++round) {
                void* old = before.make();
                ASSERT_NE(old, nullptr);
                ASSERT_TRUE(before.destroy(old));
                void* next = after.make();
                ASSERT_NE(next, nullptr);
                if (!before.refused(old) || !after.refused(old)) ++followed;
                EXPECT_TRUE(after.destroy(next)) << "round " << round << ": the new object was harmed";
            }
            EXPECT_EQ(followed, 0) << "a deleted handle reached the object of another kind made after it";
        }
    }
    DeleteDC(probe);
}

}  // namespace
